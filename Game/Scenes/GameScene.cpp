#include "Game/Scenes/GameScene.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Platform/JsonReader.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scenes/BoardScene.h"
#include "Game/Scenes/BoardState.h"
#include "Game/Scenes/CheatScene.h"
#include "Game/Scenes/GameScreens.h"
#include "Game/Scenes/GameState.h"
#include "Game/Scenes/HudState.h"
#include "Game/Scenes/ManagerObjects.h"
#include "Game/Scenes/RoadScene.h"
#include "Game/Scenes/ScreensScene.h"
#include "Game/Scenes/WorldScene.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/MovesTracker.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Levels/ContentError.h"
#include "Game/Scripts/Levels/LevelTemplate.h"
#include "Game/Scripts/Palettes/PaletteHolder.h"
#include "Game/Scripts/Palettes/PaletteSetter.h"
#include "Game/Scripts/Palettes/SkyTint.h"
#include "Game/Scripts/UI/KeyboardNavigator.h"
#include "Game/Scripts/UI/QuitPrompt.h"
#include "Game/Scripts/UI/Settings/SettingsWindow.h"
#include "Game/Scripts/UI/Tutorial.h"
#include "Game/Scripts/UI/UIMovesTracker.h"
#include "Game/Scripts/Visuals/VisualMaterials.h"

using Engine::GameObject;
using Engine::JsonReader;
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
    WorldScene::Settings world;
    int coinsAddByLvl = 0;
    // The shared materials that palettes recolour, in palette order.
    std::vector<std::string> paletteMaterials;
    std::optional<CheatScene::Capture> capture;
};

namespace {

// The most coins a won level can give.
constexpr int kMaxCoinsByLevel = 1000000;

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

// Every palette recolours the scene's materials in the order the scene data lists them.
void CheckPalette(const PaletteHolder* palette, const GameScene::Content& content) {
    if (!palette) return;
    const auto& names = content.paletteMaterials;
    for (size_t i = 0; i < names.size(); ++i)
        if (i >= palette->PaletteMats().size() || palette->PaletteMats()[i]->name != names[i])
            throw ContentError(palette->name(), "$.materials[" + std::to_string(i) + "]",
                               "expected the material '" + names[i] + "' (as in " + content.sceneFile +
                                   " paletteMaterials)");
}

int WidestBoard(const LevelCatalogue& catalogue) {
    int widest = 1;
    for (const auto* list : {&catalogue.tutorials, &catalogue.levels})
        for (const auto& f : *list) widest = std::max(widest, f->columns);
    return widest;
}

// The shared materials that palettes recolour, and the setter that recolours
// them. The scenery that palettes recolour starts in its own colours, so
// nothing shows up white before the first palette is applied.
PaletteSetter* BuildPaletteSetter(Engine::Scene& scene, const GameScene::Content& content) {
    const WorldScene::Look& look = content.world.look;
    VisualMaterials::Surface("BoardBase", look.boardBase, look.boardBaseShininess);
    VisualMaterials::Surface("Sky", look.sky, 0, Engine::Material::kUnlit);
    GameObject* paletteNode = scene.CreateGameObject("Palette Setter");
    PaletteSetter* setter = paletteNode->AddComponent<PaletteSetter>();
    for (const std::string& name : content.paletteMaterials) setter->_setMats.push_back(Engine::Material::Shared(name));
    return setter;
}

// The level catalogue as level templates, each staged over the world's board.
LevelsContainer* BuildLevels(Engine::Scene& scene, const GameScene::Content& content,
                             const WorldScene::Parts& world, PaletteSetter* setter) {
    GameObject* levelsNode = scene.CreateGameObject("Levels Container");
    LevelsContainer* levels = levelsNode->AddComponent<LevelsContainer>();
    levels->_trophyRoadStartValue = content.catalogue.trophyRoadStartValue;
    levels->_visualizedLoopsAmount = content.catalogue.visualizedLoopsAmount;
    levels->_defaultPalette = content.catalogue.defaultPalette;
    levels->_paletteSetter = setter;
    for (const auto& g : content.catalogue.paletteGroups) levels->_paletteGroups.push_back({g.startFrom, g.palette});
    const WorldScene::Camera& cam = content.world.camera;
    const BoardLayout& layout = content.layout;
    LevelTemplate::Stage stage;
    stage.centreBoard = true;
    stage.keepInView = world.keepInView;
    stage.fieldOfView = static_cast<float>(cam.levelFOV);
    stage.playEuler = cam.playEuler;
    stage.initBackOff = cam.initBackOff;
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
    SkyTint* sky = setter->gameObject().AddComponent<SkyTint>();
    sky->_sky = Engine::Material::FindShared("Sky");
    sky->_camera = world.camera;
    sky->Apply();
    return levels;
}

// The managers of play, once everything they point at exists.
void BuildPlayManagers(Engine::Scene& scene, const GameScene::Content& content, LevelsContainer* levels,
                       const WorldScene::Parts& world) {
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
                           gm->_coinsAddByLvl = content.coinsAddByLvl;
                           gm->_lightTransform = world.light;
                           gm->_mmLightTarget = world.menuLight;
                       }});
}

}  // namespace

std::shared_ptr<const GameScene::Content> GameScene::Prepare(const std::filesystem::path& assetsDir,
                                                            const std::filesystem::path& singleLevel) {
    auto c = std::make_shared<Content>();
    try {
        c->scene = LoadScreenFile(kSceneData, c->sceneFile);
        JsonReader scene(c->scene, c->sceneFile, "$");
        scene.ExpectObject();
        c->screens = LoadScreenFile(scene["screens"].String(), c->screensFile);
        c->transition = LoadStates(scene["transition"].String());
        c->road = RoadScene::Read(scene["levelRoad"]);
        c->world = WorldScene::Read(scene);
        c->coinsAddByLvl = scene["coinsAddByLvl"].IntIn(0, kMaxCoinsByLevel);
        const JsonReader mats = scene["paletteMaterials"];
        mats.ExpectArray();
        for (size_t i = 0; i < mats.Size(); ++i) c->paletteMaterials.push_back(mats[i].String());
        if (auto capture = scene.Optional("capture")) c->capture = CheatScene::ReadCapture(*capture);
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
        // Already "FILE: PATH: expected ..." (or "FILE: what went wrong"
        // about the whole file); split for one shape of message.
        const std::string m = e.what();
        const size_t fileEnd = m.find(": ");
        if (fileEnd == std::string::npos) throw ContentError(m, "$", "cannot be used");
        const size_t pathEnd = m.find(": ", fileEnd + 2);
        if (pathEnd == std::string::npos) throw ContentError(m.substr(0, fileEnd), "$", m.substr(fileEnd + 2));
        throw ContentError(m.substr(0, fileEnd), m.substr(fileEnd + 2, pathEnd - fileEnd - 2), m.substr(pathEnd + 2));
    }
    CheckPalette(c->catalogue.defaultPalette.get(), *c);
    for (const auto& g : c->catalogue.paletteGroups) CheckPalette(g.palette.get(), *c);
    c->models = std::make_shared<const VehicleModels>(VehicleModels::Load(assetsDir / "Vehicles.json"));
    c->vehicleStates = BoardScene::LoadStates(assetsDir / "Animations" / "Vehicle.json");
    c->passengerStates.piece = BoardScene::LoadStates(assetsDir / "Animations" / "PassengerPiece.json");
    c->passengerStates.figure = BoardScene::LoadStates(assetsDir / "Animations" / "PassengerFigure.json");
    c->layout = BoardLayout::FromJson(c->scene, c->sceneFile);
    return c;
}

void GameScene::Build(Engine::Scene& scene, const Content& content) {
    GameScreens::Register();
    ManagerObjects::Build(scene);
    // The saved colour-blind switch counts from the first frame of play.
    SettingsWindow::ApplyColorBlindMode();
    const WorldScene::Parts world =
        WorldScene::Build(scene, content.world, content.layout, WidestBoard(content.catalogue));
    PaletteSetter* palettes = BuildPaletteSetter(scene, content);
    LevelsContainer* levels = BuildLevels(scene, content, world, palettes);
    ScreensScene::Build(scene, JsonReader(content.screens, content.screensFile), content.transition);
    BuildPlayManagers(scene, content, levels, world);
    // The level road of the start screen, one node per regular level. It
    // comes after the flow controller: a launch into a tutorial switches the
    // road off before the road has set itself up, so it does that the first
    // time it is shown.
    std::vector<LevelType> roadLevels;
    for (const auto& f : content.catalogue.levels) roadLevels.push_back(f->type);
    RoadScene::Build(scene, content.road, levels, roadLevels, world.cameraRig);
    if (content.singleLevel) scene.CreateGameObject("Level Launcher")->AddComponent<LevelLauncher>();
    CheatScene::Build(scene, content.capture);
    // Desktop play: the keyboard and game controller highlight, and the
    // question Escape asks on the start screen.
    QuitPrompt::Build();
    KeyboardNavigator::Build();
}

void GameScene::RegisterDumpSections() {
    BoardState::Register();
    HudState::Register();
    GameState::Register();
}

}  // namespace Commute
