/*
 * Fills the cheat menu once at start and connects its controls to the game. Start collects the
 * level names first, because the level dropdown is built from them, then builds the static page
 * and the General page, and last subscribes to the General page's notification so that the
 * dropdown follows the level in play. The callbacks look up the objects they need when they run
 * and do nothing if one is absent. The window holds the two dropdowns weakly, so each use locks
 * the handle first.
 */
#include "Game/Scripts/Cheats/EzCheatsWindow.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Cheats/CheatHandCursor.h"
#include "Game/Scripts/Cheats/CheatHandCursorV2.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Cheats/UIFps.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/Sound/MusicPlayer.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/UI/Boosters/UIBoosters.h"
#include "Game/TapticFeedback/HapticTypes.h"

namespace {

// A name's position is the number later cast to HapticTypes: row 3, "Failure", plays the type
// whose value is 3. Inserting or reordering names changes what the rows play.
const std::vector<std::string>& HapticNames() {
    static const std::vector<std::string> names{"Selection",   "Success",      "Warning",    "Failure",
                                                "LightImpact", "MediumImpact", "HeavyImpact"};
    return names;
}

void TopUp(int amount) {
    if (GameManager* gm = GameManager::Instance.Get()) gm->TopUpWithUIRefresh(amount);
}

void AddBoosters(BoosterType type) {
    if (UIBoosters* boosters = UIBoosters::Instance.Get()) boosters->AddBooster(type, 10);
}

// Gives an empty string when there is no game manager or no current level; RefreshGeneralTab then
// leaves the selection as it is.
std::string CurrentLevelName() {
    GameManager* gm = GameManager::Instance.Get();
    Level* level = gm ? gm->CurLevel() : nullptr;
    return level ? level->gameObject().name() : std::string();
}

}  // namespace

void EzCheatsWindow::Start() {
    EzCheats* cheats = _ezCheats.Get();
    if (!cheats) return;
    _levelNames.clear();
    if (GameManager* gm = GameManager::Instance.Get())
        if (LevelsContainer* levels = gm->GetLevelsContainer()) {
            // Tutorials go in first, so with 2 tutorials and 3 levels row 2 is the first regular
            // level. Launch passes the row number to StartByIndex, so this order has to agree with
            // the one it counts in.
            for (const auto& t : levels->Tutorials()) _levelNames.push_back(t.name);
            for (const auto& l : levels->Levels()) _levelNames.push_back(l.name);
        }
    ConfigureStaticTag(*cheats);
    ConfigureGeneralTab(*cheats);
    // _generalTab is empty until ConfigureGeneralTab hands it to AddTab, so the subscription has
    // to come after that call.
    _shownToken = _generalTab->Shown.Subscribe([this] { RefreshGeneralTab(); });
}

void EzCheatsWindow::OnDestroy() {
    // The subscribed callback captures this, so it must be dropped before the window goes. The tab
    // is null if Start found no menu, and then nothing was subscribed.
    if (_generalTab) _generalTab->Shown.Unsubscribe(_shownToken);
}

void EzCheatsWindow::ConfigureStaticTag(EzCheats& cheats) {
    cheats.AddStaticTab().Button("Restart", [] {
        if (GameManager* gm = GameManager::Instance.Get()) gm->Restart();
    });
}

void EzCheatsWindow::ConfigureGeneralTab(EzCheats& cheats) {
    EzCheatsBuildContext tab = cheats.AddTab(_generalTab, kGeneralTab);
    // The toggle callbacks outlive this call, so they capture this checked reference instead of
    // the cheats parameter.
    Engine::Ref<EzCheats> root = &cheats;

    tab.XLayout().Label("Level Selection");
    std::shared_ptr<EzCheatsControl> levels;
    tab.XLayout().Dropdown(levels, _levelNames, CurrentLevelName()).Button("Launch", [this] {
        auto dropdown = _levelSelectionDropdown.lock();
        if (GameManager* gm = GameManager::Instance.Get(); gm && dropdown) gm->StartByIndex(dropdown->selected());
    });
    // Setting the handle after the button is built works because the Launch callback reads the
    // member at click time.
    _levelSelectionDropdown = levels;

    tab.XLayout()
        .Button("+50$", [] { TopUp(50); })
        .Button("+250$", [] { TopUp(250); })
        .Button("+1000$", [] { TopUp(1000); });
    tab.XLayout()
        .Button("B1 + 1", [] { AddBoosters(BoosterType::Booster_1); })
        .Button("B2 + 1", [] { AddBoosters(BoosterType::Booster_2); })
        .Button("B3 + 1", [] { AddBoosters(BoosterType::Booster_3); });
    tab.XLayout().Toggle("Unlimited Moves", cheats.UnlimitedMoves(), [root](bool on) {
        if (EzCheats* c = root.Get()) c->SetUnlimitedMoves(on);
    });
    tab.XLayout().Button("Reset Saves", [] {
        if (GameManager* gm = GameManager::Instance.Get()) gm->ResetSaves();
    });
    tab.XLayout().Toggle("Switch Cheat Hand", false, [this](bool) {
        if (CheatHandCursor* hand = _cheatHandCursor.Get()) hand->SwitchVisibility();
    });
    tab.XLayout().Toggle("Switch Cheat Hand V2", false, [this](bool) {
        if (CheatHandCursorV2* hand = _cheatHandCursorV2.Get()) hand->SwitchVisibility();
    });
    tab.XLayout().Toggle("Switch UI Visibility", true, [](bool) {
        if (UIManager* ui = UIManager::Instance.Get()) ui->SwitchUIVisibility();
    });
    tab.XLayout().Toggle("Switch Level Transition", cheats.SmoothLevelTransition(), [root](bool on) {
        if (EzCheats* c = root.Get()) c->SetSmoothLevelTransition(on);
    });
    // Brings both buttons in line with the toggle below, which starts as true.
    for (const auto& button : {_winButton, _loseButton})
        if (Engine::GameObject* b = button.Get()) b->SetActive(true);
    tab.XLayout().Toggle("Switch Win/Lose Buttons", true, [this](bool on) {
        for (const auto& button : {_winButton, _loseButton})
            if (Engine::GameObject* b = button.Get()) b->SetActive(on);
    });
    // The counter is hidden here to agree with the FPS toggle's starting value of false.
    if (UIFps* fps = _fpsUi.Get()) fps->gameObject().SetActive(false);
    tab.XLayout()
        .Toggle("FPS", false,
                [this](bool on) {
                    if (UIFps* fps = _fpsUi.Get()) fps->gameObject().SetActive(on);
                })
        .Button("Next song", [] {
            if (MusicPlayer* music = MusicPlayer::Instance.Get()) music->PlayNext();
        });
    std::shared_ptr<EzCheatsControl> haptics;
    tab.XLayout().Dropdown(haptics, HapticNames(), HapticNames().front()).Button("Play Haptic", [this] {
        if (auto dropdown = _hapticSelectionDropdown.lock()) HapticManager::Play(static_cast<HapticTypes>(dropdown->selected()));
    });
    _hapticSelectionDropdown = haptics;
}

void EzCheatsWindow::RefreshGeneralTab() {
    const std::string current = CurrentLevelName();
    auto dropdown = _levelSelectionDropdown.lock();
    if (current.empty() || !dropdown) return;
    for (size_t i = 0; i < _levelNames.size(); ++i)
        if (_levelNames[i] == current) {
            // Stops at the first match, so if rows 0 and 2 share a name, row 0 is selected.
            dropdown->Select(static_cast<int>(i));
            return;
        }
}
