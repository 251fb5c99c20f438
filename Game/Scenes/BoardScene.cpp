/*
 * Builds a playable board in the active scene from a level file and the loaded assets. Build first
 * places the light, tray, player, road, camera and input blocker at positions worked out from the
 * column count, row count and tray layout, and then instantiates the level among them. The
 * player's fields are filled in along the way, so they are set before the level exists.
 * CellOnScreen later maps a cell of that level to a window pixel through the main camera. Broken
 * asset files surface as ContentError from the loading step.
 */
#include "Game/Scenes/BoardScene.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Platform/JsonText.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scenes/BoardState.h"
#include "Game/Scenes/BoardSurroundings.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/TrayCell.h"
#include "Game/Scripts/Levels/ContentError.h"
#include "Game/Scripts/Levels/LevelBuilder.h"
#include "Game/Scripts/Levels/LevelTemplate.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/BoardDecor.h"
#include "Game/Scripts/Visuals/TrayVisual.h"

using Engine::GameObject;
using Engine::Vector3;

namespace Commute {

namespace {

// The level from the latest Build, which CellOnScreen falls back on while Level::Instance is
// unset.
Engine::Ref<GameObject> gLevel;

// Backs the camera off along its view until every corner fits on screen.
void Frame(Engine::Camera& camera, Vector3 lo, Vector3 hi) {
    // Reads the camera's rotation and projects through its lens, so both must be set before this
    // is called.
    Engine::Transform& t = camera.transform();
    const Vector3 centre = (lo + hi) * 0.5f;
    const Vector3 forward = t.forward();
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // The distance grows by 3% a step and the first one that fits is kept, so the view ends within
    // one step of the tightest. If nothing fits below 200, the camera stays at the last distance
    // tried.
    for (float d = 4.0f; d < 200.0f; d *= 1.03f) {
        t.SetPosition(centre - forward * d);
        bool fits = true;
        for (int i = 0; i < 8 && fits; ++i) {
            // The bits of i pick the low or high bound on each axis: i = 5 (binary 101) gives
            // hi.x, lo.y, hi.z.
            Vector3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
            Vector3 s = camera.WorldToScreenPoint(corner);
            // A corner behind the camera can still project to a point inside the window, hence the
            // depth test. The margin is 4% a side: a window 1000 pixels wide accepts x from 40 to
            // 960.
            fits = s.z > 0 && s.x >= w * 0.04f && s.x <= w * 0.96f && s.y >= h * 0.04f && s.y <= h * 0.96f;
        }
        if (fits) return;
    }
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> BoardScene::LoadStates(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "$", "expected a readable animation file");
    std::stringstream text;
    text << in.rdbuf();
    Engine::JsonText::Failure failure;
    std::optional<nlohmann::json> doc = Engine::JsonText::Parse(text.str(), failure);
    if (!doc) throw ContentError(file.string(), failure.path, failure.message);
    try {
        return std::make_shared<Engine::AnimatorController>(Engine::AnimatorController::FromJson(*doc));
    } catch (const std::runtime_error& e) {
        // The animation reader names the path and the expectation already.
        std::string m = e.what();
        size_t colon = m.find(": ");
        // "$.states: expected a list" splits into the path "$.states" and the text "expected a
        // list". Without a separator, colon is npos and the whole message serves as both.
        throw ContentError(file.string(), m.substr(0, colon), colon == std::string::npos ? m : m.substr(colon + 2));
    }
}

BoardScene::Assets BoardScene::Assets::Load(const std::filesystem::path& dir) {
    Assets a;
    a.models = VehicleModels::Load(dir / "Vehicles.json");
    a.vehicleStates = LoadStates(dir / "Animations" / "Vehicle.json");
    a.passengerStates.piece = LoadStates(dir / "Animations" / "PassengerPiece.json");
    a.passengerStates.figure = LoadStates(dir / "Animations" / "PassengerFigure.json");
    a.layout = BoardLayout::Load(dir / "Scenes" / "Game.json");
    return a;
}

BoardScene::Parts BoardScene::Build(const LevelFile& file, const std::filesystem::path& assetsDir) {
    return Build(file, Assets::Load(assetsDir));
}

BoardScene::Parts BoardScene::Build(const LevelFile& file, const Assets& assets) {
    Parts parts;
    const BoardLayout& layout = assets.layout;
    // Cell centres lie at x = 0 to columns - 1, so 5 columns are centred on 2.
    const float cx = (static_cast<float>(file.columns) - 1.0f) * 0.5f;
    const int bases = static_cast<int>(layout.tray.bases.size());
    // Half the width of the row of bases: 6 bases spaced 1.5 apart give 4.5.
    const float halfRow = static_cast<float>(bases) * 0.5f * layout.tray.baseSpacing;

    Engine::RenderSettings::ambientSkyColor = Engine::Color::Hex(0x9aa7c2);
    Engine::RenderSettings::ambientGroundColor = Engine::Color::Hex(0x6f6a70);
    GameObject* lightNode = GameObject::Create("Light");
    lightNode->transform().SetEulerAngles({58, -28, 0});
    auto* light = lightNode->AddComponent<Engine::Light>();
    light->color = Engine::Color::Hex(0xfff4e6);
    light->intensity = 0.62f;
    light->shadowStrength = 0.42f;

    GameObject* board = GameObject::Create("Board");
    BoardDecor::Ground(board->transform(), 120);
    // With no columns the right edge would be -1, left of the left edge at 0, so an empty board
    // gets no base.
    if (file.columns > 0 && file.rowCount > 0)
        BoardDecor::BoardBase(board->transform(), {0, -static_cast<float>(file.rowCount - 1)},
                              {static_cast<float>(file.columns - 1), 0});

    // The tray above the board, its bases in one row centred over the board.
    BaseTray* tray = BoardSurroundings::BuildTray(board->transform(), cx, layout.tray);

    GameObject* playerNode = GameObject::Create("Player");
    Player* player = playerNode->AddComponent<Player>();
    player->baseTray = tray;
    player->_gameParent = board;
    player->_pointerTaken = &EzCheats::HoldsPointer;
    player->_lineUpdateSpeed = layout.queues.advanceTime;
    // The road: left along the board's top edge, up past the tray, then
    // right above the bases.
    const float roadX = std::min(-1.5f, cx - halfRow - 1.0f);
    // The road stays at least 1.5 left of the first column and 1 left of the bases. With cx = 2
    // and halfRow = 4.5 it runs at x = -3.5. The entry points are added lower first, then upper.
    const Vector3 lower{roadX, 0, kRoadZ}, upper{roadX, 0, kUpperRoadZ};
    for (Vector3 p : {lower, upper}) {
        GameObject* e = GameObject::Create("Road", &board->transform());
        e->transform().SetPosition(p);
        player->_entryPoints.emplace_back(e);
    }
    BoardSurroundings::Road strip;
    strip.x = roadX;
    strip.lowerZ = kRoadZ;
    strip.upperZ = kUpperRoadZ;
    strip.lowerFromX = static_cast<float>(file.columns) - 0.5f;
    strip.upperToX = cx + halfRow + 0.5f;
    strip.exitsFromX = 0;
    strip.exitsToX = static_cast<float>(file.columns - 1);
    BoardSurroundings::BuildRoad(board->transform(), strip);

    GameObject* camNode = GameObject::Create("Main Camera");
    camNode->transform().SetEulerAngles({72, 0, 0});
    auto* camera = camNode->AddComponent<Engine::Camera>();
    camera->isMain = true;
    camera->fieldOfView = 40.0f;
    camera->backgroundColor = BlockPalette::kSky;
    // Finds the far end of the longest-reaching queue, so that the camera can show it. A queue at
    // z = 7 with spacing 0.5 and length 5 ends at 7 + 0.5 * 4 = 9. Starting from the layout's z
    // keeps that row in view even when the level has no queues.
    float queueEnd = layout.queues.z;
    for (const auto& q : file.queues)
        queueEnd = std::max(queueEnd, (q.position ? q.position->z : layout.queues.z) +
                                          q.spacing.value_or(layout.queues.spacing) * static_cast<float>(q.length - 1));
    // The box reaches from half a cell beyond the last row, at negative z, to just past the
    // queues, and sideways from the road to the wider of the board and the bases.
    Frame(*camera, {std::min(roadX, -0.5f) - 0.5f, 0, -static_cast<float>(file.rowCount) + 0.5f},
          {std::max(static_cast<float>(file.columns) - 0.5f, cx + halfRow), 0.6f, queueEnd + 0.4f});
    // In front of everything the camera sees, off until input is locked.
    GameObject* blockerNode = GameObject::Create("Input Blocker", &camNode->transform());
    // A position local to the camera node, so it holds whatever distance Frame settled on; the
    // offset puts it just beyond the near plane, where it is not clipped.
    blockerNode->transform().SetLocalPosition({0, 0, camera->nearClipPlane + 0.2f});
    auto* blocker = blockerNode->AddComponent<Engine::BoxCollider>();
    blocker->size = {500, 500, 0.01f};
    blocker->SetEnabled(false);
    player->_inputBlocker = blocker;

    // The level sets the board up itself before its first frame.
    auto content = std::make_shared<LevelTemplate::Content>();
    // The file and the models are copied into shared ownership, so the content does not depend on
    // the caller's objects outliving this call.
    content->file = std::make_shared<const LevelFile>(file);
    content->models = std::make_shared<const VehicleModels>(assets.models);
    content->vehicleStates = assets.vehicleStates;
    content->passengerStates = assets.passengerStates;
    // The road, board base and camera above were placed for a first column at x = 0.
    content->stage.centreBoard = false;
    content->stage.queues.at = {cx, 0, layout.queues.z};
    content->stage.queues.gap = layout.queues.gap;
    content->stage.queues.spacing = layout.queues.spacing;
    content->stage.queues.walkTime = layout.queues.walkTime;
    GameObject* level = Engine::Instantiate(LevelTemplate::Make(content), &board->transform());
    gLevel = level;

    // Building again is harmless here: registering under the same names replaces the earlier
    // sections.
    BoardState::Register();
    parts.player = player;
    parts.tray = tray;
    parts.camera = camera;
    parts.level = level;
    return parts;
}

bool BoardScene::CellOnScreen(LevelFile::At at, Engine::Vector2& pixel) {
    Engine::Camera* camera = Engine::Camera::main();
    // The level in play, wherever it was built.
    GameObject* level = Level::Instance ? &Level::Instance->gameObject() : gLevel.Get();
    GridCell* cell = level ? LevelBuilder::FindCell(*level, at) : nullptr;
    if (!camera || !cell) return false;
    Vector3 s = camera->WorldToScreenPoint(cell->transform().position());
    // Written before the bounds test, so an off-screen cell still yields its position along with
    // false. When the camera or the cell is missing, pixel is left untouched.
    pixel = {s.x, s.y};
    return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x < Engine::Screen::width() && s.y < Engine::Screen::height();
}

}  // namespace Commute
