#include "Game/Scenes/GameScene.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Platform/JsonReader.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/App/StateDump.h"
#include "Game/Scenes/BoardScene.h"
#include "Game/Scenes/BoardState.h"
#include "Game/Scenes/BoardSurroundings.h"
#include "Game/Scenes/CheatScene.h"
#include "Game/Scenes/GameScreens.h"
#include "Game/Scenes/HudState.h"
#include "Game/Scenes/ManagerObjects.h"
#include "Game/Scenes/RoadScene.h"
#include "Game/Scenes/ScreenLayout.h"
#include "Game/Scripts/Core/CameraController.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/LevelTransitionController.h"
#include "Game/Scripts/Core/LevelTransitionEventCaptor.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/MovesTracker.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/TrayCell.h"
#include "Game/Scripts/Juice/Bending/BendControllerRadial.h"
#include "Game/Scripts/Juice/Splines/RoadController.h"
#include "Game/Scripts/Juice/Splines/SplineFollowerController.h"
#include "Game/Scripts/Juice/Splines/SplineNodeRenderer.h"
#include "Game/Scripts/Levels/ContentError.h"
#include "Game/Scripts/Levels/LevelFileSource.h"
#include "Game/Scripts/Levels/LevelTemplate.h"
#include "Game/Scripts/Palettes/PaletteHolder.h"
#include "Game/Scripts/Palettes/PaletteSetter.h"
#include "Game/Scripts/Palettes/SkyTint.h"
#include "Game/Scripts/UI/KeyboardNavigator.h"
#include "Game/Scripts/UI/QuitPrompt.h"
#include "Game/Scripts/UI/Settings/SettingsWindow.h"
#include "Game/Scripts/UI/Tutorial.h"
#include "Game/Scripts/UI/UIMovesTracker.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/BoardDecor.h"
#include "Game/Scripts/Visuals/ColorSymbolBadge.h"
#include "Game/Scripts/Visuals/VisualMaterials.h"
#include "Game/Scripts/Visuals/WinConfetti.h"

using Engine::GameObject;
using Engine::JsonReader;
using Engine::Quaternion;
using Engine::Vector3;
using nlohmann::json;

namespace Commute {

struct GameScene::Content {
    json scene;
    std::string sceneFile;
    json screens;
    std::string screensFile;
    LevelCatalogue catalogue;
    bool singleLevel = false;
    std::shared_ptr<const VehicleModels> models;
    std::shared_ptr<const Engine::AnimatorController> vehicleStates;
    QueueBuilder::States passengerStates;
    BoardLayout layout;
    std::shared_ptr<const Engine::AnimatorController> transition;
    RoadScene::Settings road;
};

namespace {

// Presses play once the scene has started, for a level given on the command line.
class LevelLauncher : public Engine::Component {
protected:
    void Start() override {
        if (GameManager* gm = GameManager::Instance.Get()) gm->OnLevelStarted();
    }
};

std::shared_ptr<const Engine::AnimatorController> LoadStates(std::string_view resourcePath) {
    const std::filesystem::path file = Engine::Resources::Path(resourcePath, ".json");
    return BoardScene::LoadStates(file);
}

json LoadScreenFile(std::string_view resourcePath, std::string& fileName) {
    fileName = Engine::Resources::Path(resourcePath, ".json").string();
    return Engine::Resources::LoadJson(resourcePath);
}

}  // namespace

std::shared_ptr<const GameScene::Content> GameScene::Prepare(const std::filesystem::path& assetsDir,
                                                            const std::filesystem::path& singleLevel) {
    auto c = std::make_shared<Content>();
    try {
        c->scene = LoadScreenFile(kSceneData, c->sceneFile);
        JsonReader scene(c->scene, c->sceneFile);
        scene.ExpectObject();
        c->screens = LoadScreenFile(scene["screens"].String(), c->screensFile);
        c->transition = LoadStates(scene["transition"].String());
        c->road = RoadScene::Read(scene["levelRoad"]);
        const std::filesystem::path catalogueFile = assetsDir / scene["catalogue"].String();
        if (singleLevel.empty()) {
            c->catalogue = LevelCatalogue::Load(catalogueFile);
        } else {
            // The level the designer asked for, coloured like the shipped game.
            auto level = std::make_shared<const LevelFile>(LevelFile::Load(singleLevel));
            const LevelCatalogue shipped = LevelCatalogue::Load(catalogueFile);
            c->catalogue = LevelCatalogue::Single(level, shipped.defaultPalette);
            // Numbered like the first regular level of the shipped game.
            c->catalogue.trophyRoadStartValue = shipped.trophyRoadStartValue;
            c->singleLevel = true;
        }
    } catch (const Engine::ResourceError& e) {
        // Already "FILE: path: expected ..."; split at the file for one shape of message.
        const std::string m = e.what();
        const size_t colon = m.find(": ");
        throw ContentError(m.substr(0, colon), "", colon == std::string::npos ? m : m.substr(colon + 2));
    }
    c->models = std::make_shared<const VehicleModels>(VehicleModels::Load(assetsDir / "Vehicles.json"));
    c->vehicleStates = BoardScene::LoadStates(assetsDir / "Animations" / "Vehicle.json");
    c->passengerStates.piece = BoardScene::LoadStates(assetsDir / "Animations" / "PassengerPiece.json");
    c->passengerStates.figure = BoardScene::LoadStates(assetsDir / "Animations" / "PassengerFigure.json");
    c->layout = BoardLayout::FromJson(c->scene, c->sceneFile);
    return c;
}

void GameScene::Build(Engine::Scene& scene, const Content& content) {
    GameScreens::Register();
    const JsonReader data(content.scene, content.sceneFile);
    ManagerObjects::Build(scene);
    // The saved colour-blind switch counts from the first frame of play.
    SettingsWindow::ApplyColorBlindMode();

    // The light, and the pose it takes on the start screen.
    const JsonReader light = data["light"];
    GameObject* lightNode = scene.CreateGameObject("Directional Light");
    lightNode->transform().SetEulerAngles(light["euler"].Vec3());
    // A soft warm sun over a pale sky: a full-strength light would burn the
    // bright paints (pink, yellow, light blue) to white on their lit faces.
    auto* sun = lightNode->AddComponent<Engine::Light>();
    sun->color = Engine::Color::Hex(0xfff4e6);
    sun->intensity = light.Float("intensity", 0.62f);
    sun->shadowStrength = light.Float("shadowStrength", 0.42f);
    Engine::RenderSettings::ambientSkyColor = Engine::Color::Hex(0x9aa7c2);
    Engine::RenderSettings::ambientGroundColor = Engine::Color::Hex(0x6f6a70);
    Engine::RenderSettings::fogColor = BlockPalette::kSky;
    GameObject* menuLight = scene.CreateGameObject("Menu Light Target");
    menuLight->transform().SetEulerAngles(light["menuEuler"].Vec3());

    // The tray and the road beside the board; boards sit centred on x = 0.
    const BoardLayout& layout = content.layout;
    const int baseCount = static_cast<int>(layout.tray.bases.size());
    const float halfRow = static_cast<float>(baseCount) * 0.5f * layout.tray.baseSpacing;
    int widest = 1;
    for (const auto* list : {&content.catalogue.tutorials, &content.catalogue.levels})
        for (const auto& f : *list) widest = std::max(widest, f->columns);
    const JsonReader road = data["road"];
    const float roadX = -std::max(static_cast<float>(widest) * 0.5f, halfRow) - road["margin"].Float();
    const Vector3 roadPoints[] = {{roadX, 0, road["z"].Float()}, {roadX, 0, road["upperZ"].Float()}};

    GameObject* board = scene.CreateGameObject("Board");
    BoardDecor::Ground(board->transform(), 160);
    BaseTray* baseTray = BoardSurroundings::BuildTray(board->transform(), 0, layout.tray);
    std::vector<Vector3> keepInView(std::begin(roadPoints), std::end(roadPoints));
    for (const auto& base : baseTray->_allBases) {
        const Vector3 at = base->transform().position();
        for (float dx : {-0.5f, 0.5f})
            for (float dz : {-0.5f, 0.5f}) keepInView.push_back(at + Vector3{dx, 0, dz});
    }
    BoardSurroundings::Road strip;
    strip.x = roadX;
    strip.lowerZ = roadPoints[0].z;
    strip.upperZ = roadPoints[1].z;
    strip.lowerFromX = static_cast<float>(widest) * 0.5f;
    strip.upperToX = halfRow + 0.5f;
    // Boards of every width share the road: no stretches up from the columns.
    strip.exitsFromX = 1;
    strip.exitsToX = 0;
    BoardSurroundings::BuildRoad(board->transform(), strip);

    // The camera rig: a pivot carrying the camera, starting at the road pose.
    const JsonReader cam = data["camera"];
    GameObject* roadPose = scene.CreateGameObject("Road Camera Position");
    roadPose->transform().SetLocalPosition(cam["roadPosition"].Vec3());
    roadPose->transform().SetLocalEulerAngles(cam["roadEuler"].Vec3());
    Engine::Ref<Engine::BoxCollider> blocker;
    Engine::Ref<Engine::Camera> mainCamera;
    GameObject* cameraRig = scene.Instantiate({"Camera Rig", [&](GameObject& root) {
                           GameObject* pivot = GameObject::Create("Pivot", &root.transform());
                           pivot->transform().SetLocalPosition(roadPose->transform().localPosition());
                           pivot->transform().SetLocalRotation(roadPose->transform().localRotation());
                           GameObject* camNode = GameObject::Create("Main Camera", &pivot->transform());
                           auto* camera = camNode->AddComponent<Engine::Camera>();
                           camera->isMain = true;
                           camera->backgroundColor = BlockPalette::kSky;
                           camera->fieldOfView = static_cast<float>(cam["roadFOV"].Int());
                           mainCamera = camera;
                           GameObject* blockerNode = GameObject::Create("Input Blocker", &camNode->transform());
                           blockerNode->transform().SetLocalPosition({0, 0, camera->nearClipPlane + 0.2f});
                           auto* box = blockerNode->AddComponent<Engine::BoxCollider>();
                           box->size = {500, 500, 0.01f};
                           box->SetEnabled(false);
                           blocker = box;
                           GameObject* blast = WinConfetti::Build(pivot->transform());
                           GameObject* confetti = GameObject::Create("Confetti", &pivot->transform());
                           confetti->SetActive(false);
                           auto* rig = root.AddComponent<CameraController>();
                           rig->_camera = camera;
                           rig->_pivot = pivot;
                           rig->_roadPosition = roadPose;
                           rig->_winConfettiBlast = blast;
                           rig->_confettiVfx = confetti;
                           rig->_zoomDistance = cam["zoomDistance"].Float();
                           rig->_zoomInTime = cam["zoomInTime"].Float();
                           rig->_zoomOutTime = cam["zoomOutTime"].Float();
                           rig->_roadFOV = cam["roadFOV"].Int();
                           rig->_levelFOV = cam["levelFOV"].Int();
                           rig->_levelZoomDistance = cam.Int("levelZoomDistance", 0);
                       }});

    // The start screen's curved world, bending away from the camera.
    const JsonReader bendData = data["bend"];
    scene.Instantiate({"World Bend", [&](GameObject& root) {
                           auto* bend = root.AddComponent<BendControllerRadial>();
                           // The world bends away along the road: the bend object keeps the world's axes.
                           bend->m_referenceDirection = &root;
                           bend->m_curvature = bendData["curvature"].Float();
                           bend->m_xScale = bendData.Float("xScale", 1);
                           bend->m_zScale = bendData.Float("zScale", 1);
                           bend->m_flatMargin = bendData.Float("flatMargin", 0);
                           bend->m_horizonWaves = bendData.Bool("horizonWaves", false);
                           bend->m_horizonWaveFrequency = bendData.Float("waveFrequency", 0);
                       }});

    GameObject* playerNode = scene.CreateGameObject("Player");
    Player* player = playerNode->AddComponent<Player>();
    player->baseTray = baseTray;
    player->_gameParent = board;
    player->_inputBlocker = blocker;
    player->_lineUpdateSpeed = layout.queues.advanceTime;
    for (Vector3 p : roadPoints) {
        GameObject* e = scene.CreateGameObject("Road", &board->transform());
        e->transform().SetPosition(p);
        player->_entryPoints.emplace_back(e);
    }

    // The shared materials that palettes recolour, in palette order.
    // The scenery that palettes recolour starts in its own colours, so nothing
    // shows up white before the first palette is applied.
    VisualMaterials::Surface("BoardBase", BlockPalette::kBoardBase, 8);
    VisualMaterials::Surface("Sky", BlockPalette::kSky, 0, Engine::Material::kUnlit);
    GameObject* paletteNode = scene.CreateGameObject("Palette Setter");
    PaletteSetter* setter = paletteNode->AddComponent<PaletteSetter>();
    const JsonReader mats = data["paletteMaterials"];
    mats.ExpectArray();
    for (size_t i = 0; i < mats.Size(); ++i) setter->_setMats.push_back(Engine::Material::Shared(mats[i].String()));
    auto checkPalette = [&](const PaletteHolder* p) {
        if (!p) return;
        for (size_t i = 0; i < setter->_setMats.size(); ++i)
            if (i >= p->PaletteMats().size() || p->PaletteMats()[i]->name != setter->_setMats[i]->name)
                throw ContentError(p->name(), "$.materials[" + std::to_string(i) + "]",
                                   "expected the material '" + setter->_setMats[i]->name + "' (as in " +
                                       content.sceneFile + " paletteMaterials)");
    };
    checkPalette(content.catalogue.defaultPalette.get());
    for (const auto& g : content.catalogue.paletteGroups) checkPalette(g.palette.get());

    GameObject* levelsNode = scene.CreateGameObject("Levels Container");
    LevelsContainer* levels = levelsNode->AddComponent<LevelsContainer>();
    levels->_trophyRoadStartValue = content.catalogue.trophyRoadStartValue;
    levels->_visualizedLoopsAmount = content.catalogue.visualizedLoopsAmount;
    levels->_defaultPalette = content.catalogue.defaultPalette;
    levels->_paletteSetter = setter;
    for (const auto& g : content.catalogue.paletteGroups) levels->_paletteGroups.push_back({g.startFrom, g.palette});
    LevelTemplate::Stage stage;
    stage.centreBoard = true;
    stage.keepInView = keepInView;
    stage.fieldOfView = static_cast<float>(cam["levelFOV"].Int());
    stage.playEuler = cam["playEuler"].Vec3();
    stage.initBackOff = cam.Float("initBackOff", 0);
    stage.queues.at = {0, 0, layout.queues.z};
    stage.queues.gap = layout.queues.gap;
    stage.queues.spacing = layout.queues.spacing;
    stage.queues.walkTime = layout.queues.walkTime;
    auto templateOf = [&](const std::shared_ptr<const LevelFile>& f) {
        auto c = std::make_shared<LevelTemplate::Content>();
        c->file = f;
        c->models = content.models;
        c->vehicleStates = content.vehicleStates;
        c->passengerStates = content.passengerStates;
        c->stage = stage;
        return LevelTemplate::Make(c);
    };
    for (const auto& f : content.catalogue.tutorials) levels->_listTutors.push_back(templateOf(f));
    for (const auto& f : content.catalogue.levels) {
        levels->_listLevels.push_back(templateOf(f));
        levels->_levelTypes.push_back(f->type);
    }
    // The start screen already wears the colours of the level it leads to.
    levels->SetStartPalette(PlayerPrefsManager::LevelIndex());
    SkyTint* sky = paletteNode->AddComponent<SkyTint>();
    sky->_sky = Engine::Material::FindShared("Sky");
    sky->_camera = mainCamera;
    sky->Apply();

    // The screens, on one canvas, and the state machine over them.
    const JsonReader screens(content.screens, content.screensFile);
    screens.ExpectObject();
    GameObject* canvasRoot = nullptr;
    scene.Instantiate({"Screens", [&](GameObject& root) {
                           canvasRoot = &root;
                           root.AddComponent<Engine::UI::RectTransform>();
                           auto* canvas = root.AddComponent<Engine::UI::Canvas>();
                           if (auto c = screens.Optional("canvas")) {
                               if (auto r = c->Optional("referenceResolution")) {
                                   Vector3 v{(*r)[size_t{0}].Float(), (*r)[size_t{1}].Float(), 0};
                                   canvas->referenceResolution = {v.x, v.y};
                               }
                               canvas->matchWidthOrHeight = c->Float("match", 0);
                           }
                           const JsonReader list = screens["screens"];
                           list.ExpectArray();
                           for (size_t i = 0; i < list.Size(); ++i) ScreenLayout::BuildNode(list[i], &root.transform());
                       }});
    scene.Instantiate({"UIManager", [&](GameObject& root) {
                           auto* ui = root.AddComponent<UIManager>();
                           const JsonReader states = screens["states"];
                           states.ExpectArray();
                           for (size_t i = 0; i < states.Size(); ++i) {
                               const JsonReader v = states[i];
                               UIStateViewData view;
                               const std::string name = v["state"].String();
                               bool known = false;
                               for (int s = 0; s <= static_cast<int>(UIState::LoadingScreen); ++s)
                                   if (name == UIStateName(static_cast<UIState>(s))) {
                                       view.uIState = static_cast<UIState>(s);
                                       known = true;
                                   }
                               if (!known) v["state"].Fail("Start, ActionPhase, Lose, Finish or LoadingScreen");
                               view.title = name;
                               const JsonReader elements = v["elements"];
                               elements.ExpectArray();
                               for (size_t e = 0; e < elements.Size(); ++e) {
                                   GameObject& part = ScreenLayout::Part(*canvasRoot, elements[e].String(), elements[e]);
                                   UIElement* element = part.GetComponent<UIElement>();
                                   if (!element) elements[e].Fail("an object with a screen element");
                                   view.activeElements.emplace_back(element);
                               }
                               ui->_stateViews.push_back(std::move(view));
                           }
                           if (auto menu = screens.Optional("mainMenu"))
                               ui->_mainMenuCanvasGroup =
                                   ScreenLayout::Part(*canvasRoot, menu->String(), *menu).GetComponent<Engine::UI::CanvasGroup>();
                       }});

    // The level transition: a cover over everything, driven by its animation.
    scene.Instantiate({"Level Transition", [&](GameObject& root) {
                           root.AddComponent<Engine::UI::RectTransform>();
                           auto* canvas = root.AddComponent<Engine::UI::Canvas>();
                           canvas->sortOrder = 100;
                           GameObject* cover = ScreenLayout::BuildNode(screens["transition"], &root.transform());
                           auto* group = cover->GetComponent<Engine::UI::CanvasGroup>();
                           if (!group) group = cover->AddComponent<Engine::UI::CanvasGroup>();
                           auto* anim = cover->AddComponent<Engine::Animator>();
                           anim->SetController(content.transition);
                           Engine::Ref<Engine::UI::CanvasGroup> g = group;
                           // While any of the cover shows it also takes the pointer.
                           anim->BindChannel("alpha", [g](float a) {
                               if (Engine::UI::CanvasGroup* cg = g.Get()) {
                                   cg->alpha = a;
                                   cg->blocksRaycasts = a > 0.001f;
                               }
                           });
                           group->alpha = 1;
                           auto* captor = cover->AddComponent<LevelTransitionEventCaptor>();
                           Engine::Ref<LevelTransitionEventCaptor> cap = captor;
                           anim->onEvent.Subscribe([cap](const std::string& name) {
                               if (name == "ShowWithoutLogoComplete")
                                   if (LevelTransitionEventCaptor* c = cap.Get()) c->ShowWithoutLogoComplete();
                           });
                           auto* transition = root.AddComponent<LevelTransitionController>();
                           transition->_screenAnimator = anim;
                           transition->_eventCaptor = captor;
                       }});

    // The managers of play, once everything they point at exists.
    scene.Instantiate({"MovesTracker", [&](GameObject& root) {
                           auto* moves = root.AddComponent<MovesTracker>();
                           moves->_uiMovesTracker = scene.FindObjectOfType<UIMovesTracker>(true);
                       }});
    // The tutorial's stage overlays draw over the screens, under the transition.
    scene.Instantiate({"Tutorial", [](GameObject& root) {
                           root.AddComponent<Engine::UI::RectTransform>();
                           auto* canvas = root.AddComponent<Engine::UI::Canvas>();
                           canvas->sortOrder = 50;
                           root.AddComponent<Tutorial>();
                       }});
    scene.Instantiate({"GameManager", [&](GameObject& root) {
                           auto* gm = root.AddComponent<GameManager>();
                           gm->_levelsContainer = levels;
                           gm->_coinsAddByLvl = data["coinsAddByLvl"].Int();
                           gm->_lightTransform = lightNode;
                           gm->_mmLightTarget = menuLight;
                       }});
    // The level road of the start screen, one node per regular level. It
    // comes after the flow controller: a launch into a tutorial switches the
    // road off before the road has set itself up, so it does that the first
    // time it is shown.
    std::vector<LevelType> roadLevels;
    for (const auto& f : content.catalogue.levels) roadLevels.push_back(f->type);
    RoadScene::Build(scene, content.road, levels, roadLevels, cameraRig);
    if (content.singleLevel) scene.CreateGameObject("Level Launcher")->AddComponent<LevelLauncher>();
    CheatScene::Build(scene, data.Optional("capture"));
    // Desktop play: the keyboard and game controller highlight, and the
    // question Escape asks on the start screen.
    QuitPrompt::Build();
    KeyboardNavigator::Build();
}

void GameScene::RegisterDumpSections() {
    BoardState::Register();
    HudState::Register();
    StateDump::Register("uiState", []() -> json {
        UIManager* ui = UIManager::Instance.Get();
        return ui ? json(UIStateName(ui->CurrentState())) : json(nullptr);
    });
    StateDump::Register("boosters", [] {
        json held = json::array();
        for (int b = 1; b <= 4; ++b) held.push_back(PlayerPrefsManager::BoosterUses(b));
        return held;
    });
    StateDump::Register("road", []() -> json {
        RoadController* road = RoadController::Instance.Get();
        SplineFollowerController* follower = SplineFollowerController::Instance.Get();
        if (!road || !follower) return nullptr;
        json marked = json::array();
        for (int i = 0; i < road->pointCount(); ++i)
            if (SplineNodeRenderer* node = road->NodeRenderer(i); node && node->reached()) marked.push_back(i);
        return {{"shown", road->gameObject().activeInHierarchy()},
                {"point", follower->CurrentPoint()},
                {"percent", follower->CurrentPercent()},
                {"marked", marked},
                {"moving", follower->IsMoving()}};
    });
    StateDump::Register("settings", []() -> json {
        Engine::Scene* scene = Engine::Scene::ActiveOrNull();
        SettingsWindow* window = scene ? scene->FindObjectOfType<SettingsWindow>(true) : nullptr;
        // Symbols drawn right now on vehicle sides and passengers.
        int symbols = 0;
        if (scene)
            for (ColorSymbolBadge* badge : scene->FindObjectsOfType<ColorSymbolBadge>())
                for (Engine::MeshRenderer* r : {badge->left.Get(), badge->right.Get()})
                    symbols += r && r->enabled() ? 1 : 0;
        return {{"open", window && window->IsShown()},
                {"sound", PlayerPrefsManager::SoundEnabled()},
                {"haptic", PlayerPrefsManager::HapticEnabled()},
                {"colorBlind", PlayerPrefsManager::ColorBlindMode()},
                {"vibrationNote", window && window->_hapticDetail ? json(window->_hapticDetail->text) : json(nullptr)},
                {"symbols", symbols}};
    });
    StateDump::Register("desktop", []() -> json {
        const KeyboardNavigator* navigator = KeyboardNavigator::Instance.Get();
        const QuitPrompt* prompt = QuitPrompt::Instance.Get();
        return {{"highlight", navigator ? navigator->Describe() : json(nullptr)},
                {"quitPrompt", prompt && prompt->IsShown()},
                {"fullscreen", PlayerPrefsManager::Fullscreen()}};
    });
    StateDump::Register("level", []() -> json {
        Level* level = Level::Instance.Get();
        if (!level) return nullptr;
        auto* source = level->GetComponent<LevelFileSource>();
        MovesTracker* moves = MovesTracker::Instance.Get();
        return {{"name", level->gameObject().name()},
                {"file", source && source->file ? json(source->file->file) : json(nullptr)},
                {"type", LevelTypeName(level->GetLevelType())},
                {"ended", level->_levelEnded},
                {"completeWithVictory", level->CompleteWithVictory()},
                {"movesLeft", moves ? json(moves->MovesLeft()) : json(nullptr)}};
    });
}

}  // namespace Commute
