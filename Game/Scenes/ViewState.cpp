/*
 * Works out where the main camera sees the vehicles on the board and returns it as JSON. Register
 * hands the state dump a callback that captures nothing and runs Describe afresh on each call, so
 * the result follows the camera and the board of that moment. Describe only reads the game's
 * state.
 */
#include "Game/Scenes/ViewState.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Game/App/StateDump.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Levels/LevelBuilder.h"

using nlohmann::json;

namespace Commute {

json ViewState::Describe() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return nullptr;
    json vehicles = json::array();
    // Without a player the vehicle list is still written, as an empty array.
    if (const Player* player = Player::Instance.Get()) {
        for (const auto& cref : player->_playingCells) {
            const GridCell* cell = cref.Get();
            const GamePiece* p = cell ? cell->_placedPiece.Get() : nullptr;
            // Passes over empty cells, removed pieces and pieces that have moved to a base.
            if (!p || p->removed || p->onBase) continue;
            // The middle of the vehicle's body, where its paint shows.
            Engine::Vector3 middle = p->transform().position();
            // The collider's centre is in local space and has to be brought into the world;
            // without a collider the vehicle's own position serves.
            if (const auto* body = p->gameObject().GetComponent<Engine::BoxCollider>())
                middle = p->transform().TransformPoint(body->center);
            // Nothing here drops a vehicle that falls outside the screen, so a reader has to
            // compare the pixel with the "screen" size.
            const Engine::Vector3 s = camera->WorldToScreenPoint(middle);
            const LevelFile::At at = LevelBuilder::CellCoordinates(*cell);
            vehicles.push_back({{"cell", json::array({at.x, at.y})},
                                {"type", VehicleTypeName(p->vehicleType)},
                                {"color", BlockColorName(p->thisColor)},
                                {"second", p->_twoColors ? json(BlockColorName(p->secondColor)) : json(nullptr)},
                                {"hidden", p->_hidden},
                                {"pixel", json::array({s.x, s.y})},
                                {"depth", s.z}});
        }
    }
    return {{"screen", json::array({Engine::Screen::width(), Engine::Screen::height()})},
            {"vehicles", std::move(vehicles)}};
}

void ViewState::Register() { StateDump::Register("view", [] { return Describe(); }); }

}  // namespace Commute
