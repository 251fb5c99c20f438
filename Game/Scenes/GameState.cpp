/*
 * Gives the state dump six named sections, each as a function that builds its JSON when called.
 * The functions capture nothing: they look up the singletons, the active scene and the saved
 * preferences afresh on each call, so no section holds on to an object of an earlier scene.
 * Missing objects turn into null or false, which lets a dump be taken while there is no level,
 * road or navigator.
 */
#include "Game/Scenes/GameState.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Game/App/StateDump.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/MovesTracker.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Juice/Splines/RoadController.h"
#include "Game/Scripts/Juice/Splines/SplineFollowerController.h"
#include "Game/Scripts/Juice/Splines/SplineNodeRenderer.h"
#include "Game/Scripts/Levels/LevelFileSource.h"
#include "Game/Scripts/UI/KeyboardNavigator.h"
#include "Game/Scripts/UI/QuitPrompt.h"
#include "Game/Scripts/UI/Settings/SettingsWindow.h"
#include "Game/Scripts/Visuals/ColorSymbolBadge.h"

using nlohmann::json;

namespace Commute {

void GameState::Register() {
    StateDump::Register("uiState", []() -> json {
        UIManager* ui = UIManager::Instance.Get();
        // Both branches are wrapped in json, so the conditional has one type and a missing manager
        // becomes a JSON null.
        return ui ? json(UIStateName(ui->CurrentState())) : json(nullptr);
    });
    StateDump::Register("boosters", [] {
        json held = json::array();
        // Booster numbers start at 1 while the array starts at 0, so the uses of booster 3 are at
        // index 2.
        for (int b = 1; b <= 4; ++b) held.push_back(PlayerPrefsManager::BoosterUses(b));
        return held;
    });
    StateDump::Register("road", []() -> json {
        RoadController* road = RoadController::Instance.Get();
        SplineFollowerController* follower = SplineFollowerController::Instance.Get();
        // The road and its follower are reported together or not at all, as the values below read
        // from both.
        if (!road || !follower) return nullptr;
        // Holds 0-based point indexes: with the nodes of points 0 and 1 reached it is [0, 1].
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
        // Each side counts on its own, so a badge with both renderers enabled adds 2. Without a
        // scene the count stays 0 and the section is still written, since the switches come from
        // the preferences.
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
        // The file is null for a level that has no LevelFileSource or whose source has no file
        // set, and movesLeft is null without a tracker.
        return {{"name", level->gameObject().name()},
                {"file", source && source->file ? json(source->file->file) : json(nullptr)},
                {"type", LevelTypeName(level->GetLevelType())},
                {"ended", level->_levelEnded},
                {"completeWithVictory", level->CompleteWithVictory()},
                {"movesLeft", moves ? json(moves->MovesLeft()) : json(nullptr)}};
    });
}

}  // namespace Commute
