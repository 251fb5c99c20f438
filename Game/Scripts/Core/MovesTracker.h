#pragma once
// The moves budget of the level in play: set when play begins, one spent
// move lowers it, and the move that brings it to zero ends the level as lost
// unless that very move won it. A negative budget is not counted at all; the
// developers' unlimited-moves switch suspends counting while it is on.
#include <functional>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"

class EzCheats;
class UIMovesTracker;
class UIWinScreenCoins;

class MovesTracker : public Engine::Component {
public:
    static inline Engine::Ref<MovesTracker> Instance;

    Engine::Ref<UIMovesTracker> _uiMovesTracker;
    // Raised once when the budget runs out.
    Engine::Event<> NoMovesLeftEvent;
    // Keeps the counter's unlimited look on whatever the switch says.
    bool _unlimitedMovesForLevel = false;

    int MovesLeft() const { return _movesLeft; }

    // What the budget tells its counter on the screen (`_uiMovesTracker`),
    // which listens (FlowListeners): the budget never calls a screen itself.
    // Play begins: the moves, whether the counter shows, and its unlimited sign.
    static inline Engine::Event<MovesTracker&, int, bool, bool> CounterSet;
    // A move was spent: the moves left.
    static inline Engine::Event<MovesTracker&, int> CounterChanged;
    static inline Engine::Event<MovesTracker&, bool> CounterUnlimited;
    // The end screens' timelines: the counter's part is added to the sequence.
    static inline Engine::Event<MovesTracker&, Engine::Sequence&> VictoryTimelineWanted;
    static inline Engine::Event<MovesTracker&, Engine::Sequence&, std::function<void()>> DefeatTimelineWanted;
    // Every one of `moves` flies into the reward counter `coins`.
    static inline Engine::Event<MovesTracker&, UIWinScreenCoins*, Engine::Sequence&, int> CoinsTimelineWanted;

    void InitForLevel(int moves, bool movesEnabled, bool movesUnlimited);
    void MoveStarted();
    void MoveFinished();

    // Timelines for the end screens; the caller plays what it gets.
    Engine::Tween InitiateVictorySequence();
    Engine::Tween InitiateDefeatSequence(std::function<void()> onComplete);
    // Every move left flies into the reward counter, five coins each, then
    // the title hides and the counter moves to its place; `onComplete` gets
    // the number of moves converted.
    Engine::Sequence ConvertMovesToCoins(UIWinScreenCoins* uiWinScreenCoins, std::function<void(int)> onComplete);

protected:
    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateUnlimitedMoves(bool value);
    bool CheatSaysUnlimited() const;

    bool _unlimitedMovesFromCheats = false;
    int _movesLeft = 0;
    bool _levelIsOver = false;
    Engine::Ref<EzCheats> _cheats;
    Engine::Event<bool>::Token cheatToken_ = 0;
};
