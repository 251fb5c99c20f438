#pragma once
// The booster bar. Pressing a button selects its booster: pull and undo act
// at once; swap and send wait for the player to pick vehicles on the board
// (the board's own taps are blocked meanwhile). A use that succeeds costs one
// of the held boosters and the button's price in coins.
//
// Picks take only vehicles that still stand on their cells: a vehicle that is
// driving, parked or leaving cannot be swapped or sent, and a release on one
// counts as a release on empty board.
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Object.h"
#include "Game/Scripts/UI/Boosters/BoosterType.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

class BoosterButton;
class GamePiece;

class UIBoosters : public TweenAnimatedUIElement {
public:
    // Makes sure the flow's news reaches the screens (FlowListeners).
    UIBoosters();
    struct EventArgs {};

    struct BoostersSettings {
        ::BoosterType BoosterType = ::BoosterType::None;
        int UnlockLevelIndex = 0;
        int _startAmount = 0;
    };

    static inline Engine::Ref<UIBoosters> Instance;
    // Nothing in the bar raises these; listeners are welcome all the same.
    static inline Engine::Event<Engine::Object*, const EventArgs&> OnBoosterUsed;
    static inline Engine::Event<Engine::Object*, const EventArgs&> OnBoosterSelected;

    // In BoosterType order: entry n - 1 is the button of booster n.
    std::vector<Engine::Ref<BoosterButton>> _boosterButtons;
    // Entries 0 to 3 give the start amounts of boosters 1 to 4.
    std::vector<BoostersSettings> _boostersSettings;
    // Where the buttons go once the tutorial levels are over.
    Engine::Ref<Engine::GameObject> _spreadLayout;
    Engine::Event<> BoosterSelectedEvent;
    BoosterType _selectedBooster = BoosterType::None;
    Engine::Ref<BoosterButton> _selectedBoosterButton;
    Engine::Ref<GamePiece> _targetPiece1;
    Engine::Ref<GamePiece> _targetPiece2;

    void Show() override;
    void UpdateBoostersAmounts();
    void UnlockBooster(BoosterType unlockIt);
    void AddBooster(BoosterType boosterType, int addAmount);

    void SelectBooster1() { SelectBooster(BoosterType::Booster_1); }
    void SelectBooster2() { SelectBooster(BoosterType::Booster_2); }
    void SelectBooster3() { SelectBooster(BoosterType::Booster_3); }
    void SelectBooster4() { SelectBooster(BoosterType::Booster_4); }

    // Selection cleared, the swap marker hidden and the board's tap block lifted.
    virtual void ResetBoosters();
    // A level is going away: a level still in play gets its taps back; the
    // selection is dropped either way.
    virtual void ResetOnRestart();

    // The button of booster n (1..4), if the bar has one.
    BoosterButton* ButtonOf(BoosterType type) const;

protected:
    void Awake() override { Instance = this; }
    void Update() override;

private:
    void SelectBooster(BoosterType type);
    void UseBooster1();
    void UseBooster2();
    void UseBooster3();
    void UseBooster4();
    // The common tail of every successful use.
    void Charge(BoosterType type);
    // The vehicle under the pointer that may be picked, if any.
    GamePiece* GetOccuppiedCell() const;
    // The pointer is on a button of the screens, not on the board.
    static bool PointerOnButton();
};
