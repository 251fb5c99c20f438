/*
 * Runs the booster bar from button press to payment. SelectBooster uses the first two boosters on
 * the spot; for the others it blocks the board's taps, and Update then gathers target vehicles
 * from pointer releases. A use that goes through calls Charge and then ResetBoosters, in that
 * order. The selection, the two targets and the player's `_blockTaps` describe one pending use and
 * are cleared together by ResetBoosters, while held counts and coins live in PlayerPrefsManager.
 */
#include "Game/Scripts/UI/Boosters/UIBoosters.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiEventSystem.h"
#include "Game/Scripts/Boosters/BoosterButton.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/BoardSounds.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/UI/FlowListeners.h"
#include "Game/Scripts/UI/UICoins.h"

UIBoosters::UIBoosters() { FlowListeners::Attach(); }

namespace {
int Number(BoosterType type) { return static_cast<int>(type); }

// With no game manager or levels container this is 0, and Show then treats every level as past the
// tutorials.
int TutorialCount() {
    GameManager* game = GameManager::Instance.Get();
    LevelsContainer* levels = game ? game->GetLevelsContainer() : nullptr;
    return levels ? static_cast<int>(levels->Tutorials().size()) : 0;
}
}  // namespace

// None maps to index -1 and gives null, as does a booster beyond the end of the list; Booster_4
// reads entry 3.
BoosterButton* UIBoosters::ButtonOf(BoosterType type) const {
    const int index = Number(type) - 1;
    if (index < 0 || index >= static_cast<int>(_boosterButtons.size())) return nullptr;
    return _boosterButtons[index].Get();
}

void UIBoosters::Show() {
    const int level = PlayerPrefsManager::LevelIndex();
    bool chime = false;
    if (level >= TutorialCount()) {
        for (const BoostersSettings& settings : _boostersSettings) {
            for (const auto& ref : _boosterButtons) {
                BoosterButton* button = ref.Get();
                if (!button || button->GetBoosterType() != settings.BoosterType) continue;
                if (Engine::GameObject* spread = _spreadLayout.Get())
                    if (button->gameObject().parent() != spread) button->gameObject().SetParent(spread);
                const bool wasLocked = button->IsLocked();
                // The index counts from 0 and the number given to the button from 1: with an
                // unlock index of 4, level index 3 stays locked with number 5, and level index 4
                // opens it.
                button->SetLocked(level < settings.UnlockLevelIndex, settings.UnlockLevelIndex + 1);
                // Its first level: the booster comes free with a chime.
                chime = chime || (wasLocked && !button->IsLocked() && level == settings.UnlockLevelIndex);
                break;
            }
        }
    }
    UpdateBoostersAmounts();
    TweenAnimatedUIElement::Show();
    // Once the bar is on: a sound needs a switched-on object to play from.
    if (chime) BoardSounds::Play(BoardSounds::Sound::Unlock, gameObject());
}

// While the level index is 0, each call first writes the start amounts over the saved counts. They
// go by position, not by the entry's BoosterType: entry 2 sets booster 3. The buttons are
// refreshed afterwards so that they show the new counts.
void UIBoosters::UpdateBoostersAmounts() {
    if (PlayerPrefsManager::LevelIndex() == 0)
        for (int i = 0; i < 4 && i < static_cast<int>(_boostersSettings.size()); ++i)
            PlayerPrefsManager::SetBoosterUses(i + 1, _boostersSettings[i]._startAmount);
    for (const auto& ref : _boosterButtons)
        if (BoosterButton* button = ref.Get()) button->UpdateBoosterAmount();
}

// Empties the held count as it unlocks, so a grant that follows starts from zero.
void UIBoosters::UnlockBooster(BoosterType unlockIt) {
    PlayerPrefsManager::SetBoosterUses(Number(unlockIt), 0);
    if (BoosterButton* button = ButtonOf(unlockIt)) {
        // With its own unlock level, so that a booster a guide hands out on
        // that level comes free there, as it does past the tutorials (the
        // bar leaves the buttons alone while the tutorials run).
        int unlockLevelNumber = 0;
        // The last matching entry wins; with no match the number stays 0.
        for (const BoostersSettings& settings : _boostersSettings)
            if (settings.BoosterType == unlockIt) unlockLevelNumber = settings.UnlockLevelIndex + 1;
        button->SetLocked(false, unlockLevelNumber);
        BoardSounds::Play(BoardSounds::Sound::Unlock, button->gameObject());
    }
}

// None adds nothing, but the buttons are still refreshed.
void UIBoosters::AddBooster(BoosterType boosterType, int addAmount) {
    if (boosterType != BoosterType::None) {
        const int n = Number(boosterType);
        PlayerPrefsManager::SetBoosterUses(n, PlayerPrefsManager::BoosterUses(n) + addAmount);
    }
    UpdateBoostersAmounts();
}

void UIBoosters::SelectBooster(BoosterType type) {
    // Tested before anything is reset, so a press on an empty booster or on the one already
    // selected leaves the pending selection as it was.
    if (PlayerPrefsManager::BoosterUses(Number(type)) <= 0 || _selectedBooster == type) return;
    // Has to run before the new selection is stored, because it sets the selection to None and
    // lifts the tap block that the switch below may set again.
    ResetBoosters();
    HapticManager::Play(HapticTypes::Selection);
    // Set before the switch, as boosters 1 and 2 can reach Charge from inside it and Charge reads
    // this button.
    _selectedBoosterButton = ButtonOf(type);
    _selectedBooster = type;
    switch (type) {
        case BoosterType::Booster_1: UseBooster1(); break;
        case BoosterType::Booster_2: UseBooster2(); break;
        default:
            if (Player* player = Player::Instance.Get()) player->_blockTaps = true;
            break;
    }
    if (BoosterSelectedEvent.HasListeners()) BoosterSelectedEvent.Raise();
}

// Takes the price and one held booster: with 250 coins, a price of 100 and 3 held, 150 coins and 2
// boosters remain. A booster without a button in the bar costs no coins.
void UIBoosters::Charge(BoosterType type) {
    BoosterButton* button = _selectedBoosterButton.Get();
    if (button) button->UpdateUses();
    // Read before the coin counter's refresh can restore a price from free.
    BoosterButton* priced = ButtonOf(type);
    const int price = priced ? priced->boosterPrice : 0;
    PlayerPrefsManager::SetCoins(PlayerPrefsManager::Coins() - price);
    if (UICoins* coins = UICoins::Instance.Get()) coins->UpdateText();
    const int n = Number(type);
    PlayerPrefsManager::SetBoosterUses(n, PlayerPrefsManager::BoosterUses(n) - 1);
    BoardSounds::Play(BoardSounds::Sound::Booster, gameObject());
    for (const auto& ref : _boosterButtons)
        if (BoosterButton* b = ref.Get(); b && b->GetBoosterType() == type) {
            b->UpdateBoosterAmount();
            break;
        }
}

void UIBoosters::UseBooster1() {
    Player* player = Player::Instance.Get();
    BaseTray* tray = player ? player->baseTray.Get() : nullptr;
    // PullPieces stands last because it does the work: it runs only when the tray holds something,
    // and a pull that reports false is not charged.
    if (!tray || tray->OccupiedTrayCells() <= 0 || !player->PullPieces()) return;
    Charge(BoosterType::Booster_1);
    ResetBoosters();
}

void UIBoosters::UseBooster2() {
    Player* player = Player::Instance.Get();
    if (!player || !player->thisGamePiece) return;
    // An undo that reports false costs nothing, yet the selection is cleared either way.
    if (player->RevertMove()) Charge(BoosterType::Booster_2);
    ResetBoosters();
}

void UIBoosters::UseBooster3() {
    GamePiece* first = _targetPiece1.Get();
    GamePiece* second = _targetPiece2.Get();
    // Picking the same vehicle twice charges nothing and only drops the selection.
    if (first && second && first != second) {
        HapticManager::Play(HapticTypes::MediumImpact);
        // Both hops read the cells as they are now: a vehicle takes its new
        // cell only when its hop lands.
        GridCell* firstCell = first->_placedOn.Get();
        GridCell* secondCell = second->_placedOn.Get();
        first->SwapCell(secondCell);
        second->SwapCell(firstCell);
        Charge(BoosterType::Booster_3);
    }
    ResetBoosters();
}

void UIBoosters::UseBooster4() {
    HapticManager::Play(HapticTypes::MediumImpact);
    // The target has to be handed over before ResetBoosters clears it.
    if (Player* player = Player::Instance.Get()) player->SetTargetBooster(_targetPiece1.Get());
    Charge(BoosterType::Booster_4);
    ResetBoosters();
}

// Returns the first pick before its reference is dropped, since nothing else here remembers which
// vehicle was picked up. `_selectedBoosterButton` keeps its value until the next selection
// replaces it.
void UIBoosters::ResetBoosters() {
    if (GamePiece* first = _targetPiece1.Get()) first->GetReturned();
    _targetPiece1 = nullptr;
    _targetPiece2 = nullptr;
    _selectedBooster = BoosterType::None;
    if (Player* p = Player::Instance.Get()) p->_blockTaps = false;
}

void UIBoosters::ResetOnRestart() {
    Level* level = Level::Instance.Get();
    // Once a level has ended, the tap block is left as it stands.
    if (level && !level->_levelEnded)
        if (Player* p = Player::Instance.Get()) p->_blockTaps = false;
    _selectedBooster = BoosterType::None;
}

bool UIBoosters::PointerOnButton() {
    // Climbs from the object hit to its ancestors, so a hit on a label or picture inside a button
    // counts as the button.
    for (Engine::GameObject* g = Engine::UI::UiEventSystem::Main().hitObject(); g; g = g->parent())
        if (g->GetComponent<Engine::UI::Selectable>()) return true;
    return false;
}

// Gives null without a camera, when the ray meets nothing within 1000 units, or when the vehicle
// is already removed. Only the object hit is asked for a GamePiece, not its parents, so the
// collider must sit on the same object.
GamePiece* UIBoosters::GetOccuppiedCell() const {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return nullptr;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), 1000.0f, hit))
        return nullptr;
    GamePiece* piece = hit.gameObject()->GetComponent<GamePiece>();
    if (!piece || piece->removed) return nullptr;
    return piece;
}

// A swap takes two releases: the first on a vehicle stores it and picks it up, the second on
// another stores that and runs UseBooster3. Sending needs only the first.
void UIBoosters::Update() {
    if (_selectedBooster == BoosterType::None) return;
    // A press or release on a button belongs to the screens: the button's
    // own click selects or cancels.
    if (PointerOnButton()) return;
    if (Engine::Input::GetMouseButtonUp(0)) {
        if (!_targetPiece1) {
            _targetPiece1 = GetOccuppiedCell();
            if (GamePiece* first = _targetPiece1.Get()) {
                if (_selectedBooster == BoosterType::Booster_4)
                    UseBooster4();
                else if (_selectedBooster == BoosterType::Booster_3)
                    first->GetPickedUp();
            }
        } else if (_selectedBooster == BoosterType::Booster_3) {
            // The second release ends the swap either way: on a vehicle it is carried out, on
            // anything else it is cancelled.
            _targetPiece2 = GetOccuppiedCell();
            if (_targetPiece2)
                UseBooster3();
            else
                ResetBoosters();
        }
    }
    // The selection is checked again because a release handled above in the same frame may already
    // have finished or cancelled it. A press off the vehicles cancels at once, without waiting for
    // the release.
    if (Engine::Input::GetMouseButtonDown(0) && _selectedBooster != BoosterType::None && !GetOccuppiedCell())
        ResetBoosters();
}
