#include "Game/Scenes/BoardScene.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scenes/BoardState.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/Set_Cell_Neighbors.h"
#include "Game/Scripts/Gameplay/TrayCell.h"
#include "Game/Scripts/Levels/ContentError.h"
#include "Game/Scripts/Levels/LevelBuilder.h"
#include "Game/Scripts/Levels/LevelTemplate.h"

using Engine::GameObject;
using Engine::Vector3;

namespace Commute {

namespace {

Engine::Ref<GameObject> gLevel;

// Backs the camera off along its view until every corner fits on screen.
void Frame(Engine::Camera& camera, Vector3 lo, Vector3 hi) {
    Engine::Transform& t = camera.transform();
    const Vector3 centre = (lo + hi) * 0.5f;
    const Vector3 forward = t.forward();
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    for (float d = 4.0f; d < 200.0f; d *= 1.05f) {
        t.SetPosition(centre - forward * d);
        bool fits = true;
        for (int i = 0; i < 8 && fits; ++i) {
            Vector3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
            Vector3 s = camera.WorldToScreenPoint(corner);
            fits = s.z > 0 && s.x >= w * 0.05f && s.x <= w * 0.95f && s.y >= h * 0.05f && s.y <= h * 0.95f;
        }
        if (fits) return;
    }
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> BoardScene::LoadVehicleStates(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "$", "expected a readable animation file");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return std::make_shared<Engine::AnimatorController>(
            Engine::AnimatorController::FromJson(nlohmann::json::parse(text.str())));
    } catch (const nlohmann::json::parse_error&) {
        throw ContentError(file.string(), "$", "expected valid JSON");
    } catch (const std::runtime_error& e) {
        // The animation reader names the path and the expectation already.
        std::string m = e.what();
        size_t colon = m.find(": ");
        throw ContentError(file.string(), m.substr(0, colon), colon == std::string::npos ? m : m.substr(colon + 2));
    }
}

BoardScene::Parts BoardScene::Build(const LevelFile& file, const std::filesystem::path& assetsDir) {
    VehicleModels models = VehicleModels::Load(assetsDir / "Vehicles.json");
    return Build(file, models, LoadVehicleStates(assetsDir / "Animations" / "Vehicle.json"));
}

BoardScene::Parts BoardScene::Build(const LevelFile& file, const VehicleModels& models,
                                    std::shared_ptr<const Engine::AnimatorController> vehicleStates) {
    Parts parts;
    const float cx = (static_cast<float>(file.columns) - 1.0f) * 0.5f;
    const int bases = file.unlockedBases;
    const float firstBaseX = cx - (static_cast<float>(bases) - 1.0f) * 0.5f * kBaseSpacing;

    GameObject* lightNode = GameObject::Create("Light");
    lightNode->transform().SetEulerAngles({50, -30, 0});
    lightNode->AddComponent<Engine::Light>();

    GameObject* board = GameObject::Create("Board");

    // The tray above the board, and the road to it: left along the board's
    // top edge, up past the tray, then right above the bases.
    GameObject* trayNode = GameObject::Create("Tray", &board->transform());
    trayNode->transform().SetPosition({cx, 0, kTrayZ});
    BaseTray* tray = trayNode->AddComponent<BaseTray>();
    tray->_baseSpacing = kBaseSpacing;
    tray->_baseSize = 1.0f;
    auto baseMesh = std::make_shared<Engine::Mesh>(Engine::MeshBuilder::RoundedBox({1.0f, 0.1f, 1.0f}, 0.08f));
    auto basePaint = Engine::Material::Shared("Tray Base");
    for (int i = 0; i < bases; ++i) {
        GameObject* b = GameObject::Create("Base " + std::to_string(i), &trayNode->transform());
        b->transform().SetPosition({firstBaseX + static_cast<float>(i) * kBaseSpacing, 0, kTrayZ});
        TrayCell* base = b->AddComponent<TrayCell>();
        base->_meshRenderer = b->AddComponent<Engine::MeshRenderer>(baseMesh, basePaint);
        tray->_allBases.emplace_back(base);
        tray->baseContents.push_back({base, nullptr, false});
    }

    GameObject* playerNode = GameObject::Create("Player");
    Player* player = playerNode->AddComponent<Player>();
    player->baseTray = tray;
    player->_gameParent = board;
    const float roadX = std::min(-1.5f, firstBaseX - 1.5f);
    for (Vector3 p : {Vector3{roadX, 0, kRoadZ}, Vector3{roadX, 0, kUpperRoadZ}}) {
        GameObject* e = GameObject::Create("Road", &board->transform());
        e->transform().SetPosition(p);
        player->_entryPoints.emplace_back(e);
    }

    GameObject* camNode = GameObject::Create("Main Camera");
    camNode->transform().SetEulerAngles({80, 0, 0});
    auto* camera = camNode->AddComponent<Engine::Camera>();
    camera->isMain = true;
    camera->fieldOfView = 50.0f;
    Frame(*camera, {std::min(roadX, -0.5f) - 0.5f, 0, -static_cast<float>(file.rowCount) + 0.5f},
          {std::max(static_cast<float>(file.columns) - 0.5f, firstBaseX + bases * kBaseSpacing), 0.6f,
           kUpperRoadZ + 0.5f});
    // In front of everything the camera sees, off until input is locked.
    GameObject* blockerNode = GameObject::Create("Input Blocker", &camNode->transform());
    blockerNode->transform().SetLocalPosition({0, 0, camera->nearClipPlane + 0.2f});
    auto* blocker = blockerNode->AddComponent<Engine::BoxCollider>();
    blocker->size = {500, 500, 0.01f};
    blocker->SetEnabled(false);
    player->_inputBlocker = blocker;

    // The level sets the board up itself before its first frame.
    auto content = std::make_shared<LevelTemplate::Content>();
    content->file = std::make_shared<const LevelFile>(file);
    content->models = std::make_shared<const VehicleModels>(models);
    content->vehicleStates = std::move(vehicleStates);
    content->stage.centreBoard = false;
    GameObject* level = Engine::Instantiate(LevelTemplate::Make(content), &board->transform());
    gLevel = level;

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
    pixel = {s.x, s.y};
    return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x < Engine::Screen::width() && s.y < Engine::Screen::height();
}

}  // namespace Commute
