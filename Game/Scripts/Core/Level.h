#pragma once
// The root of a level in play: its configuration (kind, camera locations,
// goals, moves budget, open bases, cells and queues) and its outcome. When
// cloned it reports its start; before its first frame it hands the board to
// the board controller; it counts goal progress and score; and it turns a
// win or a loss into input lock, haptics, sound, camera effects, the outcome
// report and, after a delay, the call that finishes the level.
//
// Destroying the level object destroys its cells, vehicles, queues and bond
// markers with it.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Core/LevelType.h"
#include "Game/Scripts/Core/UIState.h"
#include "Game/Scripts/Gameplay/BoardRules.h"
#include "Game/Scripts/Gameplay/LevelGoal.h"

class GamePiece;
class GridCell;
class MovesTracker;
class PieceLine;
class UIGoals;

class Level : public Engine::Component {
public:
    static inline Engine::Ref<Level> Instance;

    LevelType _levelType = LevelType::Common;
    // The level carries guide stages of its own. A tutorial level always runs
    // them; any other level runs them the first time the player reaches it,
    // not on the later passes over the catalogue.
    bool _hasGuide = false;
    // Local poses of the level: where the camera starts and where it settles.
    Engine::Ref<Engine::GameObject> _initApCameraLocation;
    Engine::Ref<Engine::GameObject> _apCameraLocation;
    int _totalGoals = 0;
    std::vector<std::shared_ptr<LevelGoal>> _goals;
    int _unlockedBases = 0;
    int _moves = 5;
    bool _movesEnabled = true;
    bool _movesUnlimited = false;
    Engine::Ref<UIGoals> _uiGoals;
    // Raised with the score so far and the level's total score.
    Engine::Event<int, int> GoalCompleteEvent;
    int _totalGoalScore = 0;
    // Set by Win and Lose; the board asks it before ending the level again.
    bool _levelEnded = false;
    std::vector<Engine::Ref<GridCell>> _levelCells;
    Engine::Ref<Engine::GameObject> _linesParent;
    // What CreatePieceBond clones between two linked vehicles.
    Engine::Prefab _pieceBond;
    std::vector<Engine::Ref<PieceLine>> _levelLines;

    LevelType GetLevelType() const { return _levelType; }
    Engine::Transform* APCameraLocation() const;
    const std::vector<std::shared_ptr<LevelGoal>>& Goals() const { return _goals; }
    bool CompleteWithVictory() const { return _completeWithVictory; }
    int LevelTotalScore() const { return _totalGoalScore; }
    int LevelCurrentScore() const { return _currentScore; }
    int GoalsLeft() const { return _goalsLeft; }
    // The open goals with their progress, in the order of Goals.
    const std::vector<std::pair<std::shared_ptr<LevelGoal>, int>>& OpenGoals() const { return _goalsToCompleteAmount; }

    // One unit of progress on the first open goal of that kind. With no open
    // goal of the kind the call is refused (std::logic_error) and nothing changes.
    void ProcessGoalType1();
    void ProcessGoalType2();
    void ProcessGoalType3();
    void CompleteGoal(int score);
    // Spends one move of the budget. The board spends one for every tap that
    // sends a vehicle or a linked pair.
    void EmulateMovement();
    // The budget ran out: the board plays the last move out, and the level is
    // lost once the board has settled unless that move won it.
    bool MovesRanOut() const { return _movesRanOut; }
    // Why the level was lost, for the lose screen and the failure report.
    enum class LoseReason { TrayFull, NoMovesLeft, OutOfMoves };
    LoseReason GetLoseReason() const { return _loseReason; }
    static const char* LoseReasonName(LoseReason why);
    // The board can no longer change, or the budget is spent: a short
    // "No moves left!" banner tells the player why, then the level is lost.
    void LoseNoMovesLeft(LoseReason why);
    // Something happened on the board that a goal may count: progress on the
    // first open goal of that kind, once for each of `count`; nothing when
    // the level has ended or no open goal is of that kind.
    void ReportGoalEvent(BoardRules::GoalEvent event, int count = 1);
    void Win();
    void Lose();
    // The guide is over: a tutorial level plays on as a regular one; a
    // regular, bonus or boss level keeps its kind.
    void EndTutorial();
    // A new bond marker halfway between the two vehicles, under the level.
    Engine::GameObject* CreatePieceBond(GamePiece* piece1, GamePiece* piece2);
    // Lets go of the budget and the screens, then shrinks the level away over
    // one second; the caller destroys it when the returned tween completes.
    Engine::Tween Dispose();

    // What a level reports to the publisher about itself right now.
    Engine::PublisherSdk::LevelKind ReportedKind() const;

    static constexpr float kDisposeDuration = 1.0f;

    // What the level tells the screens, which listen: the flow never calls
    // a screen itself.
    // A level wakes without a goals panel of its own: the screens give it the scene's.
    static inline Engine::Event<Level&> GoalsPanelWanted;
    // A goal of the level (open until now) has counted up to `count`.
    static inline Engine::Event<Level&, const std::shared_ptr<LevelGoal>&, int> GoalProgressed;
    // A tutorial level, or a level whose guide is due, starts (before the
    // board is handed over): the guide sets itself up and says so in `taken`.
    static inline Engine::Event<bool&> GuideStarting;
    // The "No moves left!" moment, just before the loss.
    static inline Engine::Event<> NoMovesLeftShown;
    // A level object goes while its scene stays: the boosters panel starts over.
    static inline Engine::Event<> LevelRemoved;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ProcessGoal(LevelGoal::GoalType type);
    void ShowWinScreen();
    void ShowLoseScreen();
    void ShowEndGameScreen(bool win, bool withoutTransition);
    void OnUIStateChanged(UIState state);
    std::vector<Engine::Ref<PieceLine>>& GetLevelLines();
    std::vector<Engine::Ref<GamePiece>> GetGamePieces() const;
    void Unsubscribe();
    // The board's events (BoardEvents), heard from Awake until the level is
    // destroyed, a disposing level included: it is still the level in play
    // until the next one wakes.
    void ListenToBoard();
    void StopListeningToBoard();
    bool InPlay() const { return Instance.Get() == this && !_levelEnded; }
    bool GuideDue() const;

    std::vector<std::pair<std::shared_ptr<LevelGoal>, int>> _goalsToCompleteAmount;
    bool _completeWithVictory = false;
    bool _movesRanOut = false;
    // Progress counted so far, per goal kind.
    int _goalCounts[3] = {0, 0, 0};
    LoseReason _loseReason = LoseReason::TrayFull;
    Engine::Ref<MovesTracker> _movesTracker;
    int _goalsLeft = 0;
    int _currentScore = 0;
    Engine::Ref<MovesTracker> loseSubscribedTo_;
    Engine::Event<>::Token loseToken_ = 0;
    bool stateSubscribed_ = false;
    Engine::Event<UIState>::Token stateToken_ = 0;
};
