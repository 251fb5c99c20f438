/*
 * Runs one level from its arrival to its outcome: it sets up goals and listens to the board in
 * Awake, hands the player its lines, cells and vehicles in Start, and sets the moves and camera
 * when the screens enter play. Board events reach it as spent moves, goal progress or a verdict;
 * goals met lead to Win, a stuck board, a full tray or a spent budget to Lose. Both set
 * _levelEnded first, which stops further judging, and then pass to GameManager::FinishLevel, at
 * once or after a delay. Dispose and OnDestroy undo the subscriptions.
 */
#include "Game/Scripts/Core/Level.h"

#include <stdexcept>
#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Common/Extensions/ActionExtensions.h"
#include "Game/Scripts/Common/Extensions/ComponentExtensions.h"
#include "Game/Scripts/Core/CameraController.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/MovesTracker.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/BoardEvents.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/PieceLine.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/Set_Cell_Neighbors.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/Visuals/EmojiVisual.h"

using Engine::PublisherSdk;

Engine::Transform* Level::APCameraLocation() const {
    Engine::GameObject* g = _apCameraLocation.Get();
    return g ? &g->transform() : nullptr;
}

PublisherSdk::LevelKind Level::ReportedKind() const {
    // Bonus and boss levels count as regular ones.
    return _levelType == LevelType::Tutorial ? PublisherSdk::LevelKind::Tutorial : PublisherSdk::LevelKind::Regular;
}

void Level::Awake() {
    Instance = this;
    PublisherSdk::Current().LevelStarted(ReportedKind(), static_cast<int64_t>(PlayerPrefsManager::LevelIndex()),
                                         nullptr, "");
    _movesTracker = MovesTracker::Instance;
    // The panel of the game scene, unless the level brought its own.
    if (!_uiGoals) GoalsPanelWanted.Raise(*this);
    _goalsLeft = _totalGoals;
    // Two tallies start at zero: this list holds the open goals with their progress and shrinks as
    // they complete, while _goalCounts keeps a running count for each kind.
    _goalsToCompleteAmount.clear();
    for (const auto& goal : _goals) _goalsToCompleteAmount.emplace_back(goal, 0);
    for (int& c : _goalCounts) c = 0;
    ListenToBoard();
}

void Level::ListenToBoard() {
    // Only the level in play hears the board, and an ended one no longer
    // judges it: its outcome is reported once.
    BoardEvents::VehicleSent.Subscribe(
        [this] {
            // Asked again before each move, so the rest of a send costs nothing once the level has
            // ended.
            for (int i = 0; i < BoardRules::kMovesPerSend; ++i)
                if (InPlay()) EmulateMovement();
        },
        this);
    BoardEvents::VehicleLeaving.Subscribe(
        [this](GamePiece& piece) {
            // A happy face where the full vehicle stood, gone with the level.
            if (Instance.Get() == this) EmojiVisual::PopOver(piece.gameObject(), gameObject());
        },
        this);
    BoardEvents::VehicleDeparted.Subscribe(
        [this](int passengers) {
            if (!InPlay()) return;
            // Passengers count before the vehicle. If they complete the last goal, the level has
            // ended and the vehicle's own event is dropped.
            ReportGoalEvent(BoardRules::GoalEvent::PassengerDelivered, passengers);
            ReportGoalEvent(BoardRules::GoalEvent::VehicleDeparted);
        },
        this);
    BoardEvents::CellBroken.Subscribe(
        [this] {
            if (InPlay()) ReportGoalEvent(BoardRules::GoalEvent::CellBroken);
        },
        this);
    BoardEvents::CoinsHandedOver.Subscribe(
        [this](int coins) {
            // Coins still count after the outcome is decided, so this asks only whether the level
            // is the current one.
            if (Instance.Get() == this) PlayerPrefsManager::AddCoins(coins);
        },
        this);
    BoardEvents::PairLinked.Subscribe(
        [this](GamePiece& first, GamePiece& second) {
            if (Instance.Get() == this) first.AttachBond(CreatePieceBond(&first, &second));
        },
        this);
    BoardEvents::BoardCleared.Subscribe(
        [this] {
            // An emptied board wins at once, even with goals still open.
            if (InPlay()) Win();
        },
        this);
    BoardEvents::BoardSettled.Subscribe(
        [this] {
            // A spent budget loses here, once the last move has played out. If that move won, the
            // level is no longer in play and this does nothing.
            if (InPlay() && _movesRanOut) LoseNoMovesLeft(LoseReason::OutOfMoves);
        },
        this);
    BoardEvents::BoardStuck.Subscribe(
        [this] {
            if (InPlay()) LoseNoMovesLeft(LoseReason::NoMovesLeft);
        },
        this);
    BoardEvents::TrayFull.Subscribe(
        [this] {
            // Goes to Lose directly: NoMovesLeftShown belongs to the two losses that
            // LoseNoMovesLeft handles.
            if (InPlay()) Lose();
        },
        this);
}

// Must match ListenToBoard event for event: the callbacks hold this, and one left behind would run
// on a destroyed level.
void Level::StopListeningToBoard() {
    BoardEvents::VehicleSent.UnsubscribeOwner(this);
    BoardEvents::VehicleLeaving.UnsubscribeOwner(this);
    BoardEvents::VehicleDeparted.UnsubscribeOwner(this);
    BoardEvents::CellBroken.UnsubscribeOwner(this);
    BoardEvents::CoinsHandedOver.UnsubscribeOwner(this);
    BoardEvents::PairLinked.UnsubscribeOwner(this);
    BoardEvents::BoardCleared.UnsubscribeOwner(this);
    BoardEvents::BoardSettled.UnsubscribeOwner(this);
    BoardEvents::BoardStuck.UnsubscribeOwner(this);
    BoardEvents::TrayFull.UnsubscribeOwner(this);
}

void Level::Start() {
    if (MovesTracker* moves = _movesTracker.Get()) {
        // Remembers the tracker that issued the token, so Unsubscribe returns it to the same one
        // even if _movesTracker changes.
        loseSubscribedTo_ = moves;
        // Not lost on the spot: the last move plays out first (it may win).
        loseToken_ = moves->NoMovesLeftEvent.Subscribe([this] {
            _movesRanOut = true;
            if (Player* player = Player::Instance.Get()) {
                // The spent budget sends nothing more: a tap while the last
                // move plays out would be a move the level never gave.
                player->LockInputs();
                player->BoardChanged();
            }
        });
    }
    // The level plays on exactly the cells its wiring collected.
    if (const Set_Cell_Neighbors* wiring = GetComponent<Set_Cell_Neighbors>(); wiring && wiring->enabled())
        _levelCells = wiring->_levelCells;
    Player* player = Player::Instance.Get();
    // A tutorial level, or a level whose guide is due, hands its start to the
    // guide when the screens have one; its stages lock and release the board
    // as they show.
    bool guided = false;
    // A listener answers by setting guided through the reference; with none it stays false and a
    // regular level unlocks its inputs below.
    if (_levelType == LevelType::Tutorial || GuideDue()) GuideStarting.Raise(guided);
    if (_levelType != LevelType::Tutorial && !guided && player) player->UnLockInputs();
    if (player) {
        // The tray recounts its open bases from the saved index at once.
        player->InitSet(0, _unlockedBases);
        player->SetPlayingLines(GetLevelLines());
        player->SetPlayingCells(_levelCells);
        // After the cells: setting them seats every vehicle on its cell.
        player->SetGamePieces(GetGamePieces());
        player->Init(false);
    }
    if (UIManager* ui = UIManager::Instance.Get()) {
        stateToken_ = ui->EnterStateEvent.Subscribe([this](UIState s) { OnUIStateChanged(s); });
        stateSubscribed_ = true;
        // The switch to play happened before this level could listen.
        OnUIStateChanged(ui->CurrentState());
    }
}

void Level::OnUIStateChanged(UIState state) {
    if (state != UIState::ActionPhase) return;
    // The budget is set on entering play, so each entry into this state gives the level its full
    // moves again.
    if (MovesTracker* moves = _movesTracker.Get()) moves->InitForLevel(_moves, _movesEnabled, _movesUnlimited);
    if (CameraController* cam = CameraController::Instance.Get()) {
        Engine::GameObject* init = _initApCameraLocation.Get();
        cam->Init(init ? &init->transform() : nullptr);
        // Set between the two calls: Init loads the settings that MoveToAp takes its speed from,
        // and MoveToAp places the pivot by this destination.
        cam->_currentDestination = _apCameraLocation;
        cam->MoveToAp();
    }
}

// Adds the children to the lines already stored, so it is meant to run once for a level; a second
// call would list each child again.
std::vector<Engine::Ref<PieceLine>>& Level::GetLevelLines() {
    if (Engine::GameObject* parent = _linesParent.Get())
        for (const auto& child : parent->children()) _levelLines.emplace_back(child->GetComponent<PieceLine>());
    return _levelLines;
}

// Follows the order of the cells and skips empty ones. It reads _placedPiece, so the vehicles must
// already be seated.
std::vector<Engine::Ref<GamePiece>> Level::GetGamePieces() const {
    std::vector<Engine::Ref<GamePiece>> pieces;
    for (const auto& ref : _levelCells)
        if (GridCell* cell = ref.Get(); cell && cell->_placedPiece) pieces.push_back(cell->_placedPiece);
    return pieces;
}

void Level::ProcessGoalType1() { ProcessGoal(LevelGoal::GoalType::Type1); }
void Level::ProcessGoalType2() { ProcessGoal(LevelGoal::GoalType::Type2); }
void Level::ProcessGoalType3() { ProcessGoal(LevelGoal::GoalType::Type3); }

// Advances the first open goal of this kind and throws when there is none, so callers must know
// one is open. With two goals of one kind, amounts 2 and 3, the third event puts the second goal
// at 1 while the kind's count stands at 3.
void Level::ProcessGoal(LevelGoal::GoalType type) {
    auto it = _goalsToCompleteAmount.begin();
    while (it != _goalsToCompleteAmount.end() && it->first->Type != type) ++it;
    if (it == _goalsToCompleteAmount.end())
        throw std::logic_error("no open goal of kind " + std::string(LevelGoal::TypeName(type)));
    const std::shared_ptr<LevelGoal> goal = it->first;
    const int count = ++it->second;
    ++_goalCounts[static_cast<int>(type)];
    // Raised before the goal is closed and before the win test, so listeners see the final count
    // first. They must not change the goal list, as the iterator into it is still used below.
    GoalProgressed.Raise(*this, goal, count);
    // Equality on purpose: a goal of amount 0 or less never completes.
    if (count == goal->Amount()) _goalsToCompleteAmount.erase(it);
    // The same test the solver makes: every goal's amount reached, kind by kind.
    std::vector<std::pair<LevelGoal::GoalType, int>> goals;
    for (const auto& g : _goals)
        if (g) goals.emplace_back(g->Type, g->Amount());
    if (BoardRules::GoalsMet(goals, _goalCounts)) Win();
}

// Keeps a score of its own, apart from the goal counts; reaching the total does not win the level.
void Level::CompleteGoal(int score) {
    _currentScore += score;
    ActionExtensions::SaveInvoke(GoalCompleteEvent, _currentScore, _totalGoalScore);
}

// A send is one whole move to the tracker, so start and finish are reported together. Without a
// tracker moves cost nothing.
void Level::EmulateMovement() {
    if (MovesTracker* moves = _movesTracker.Get()) {
        moves->MoveStarted();
        moves->MoveFinished();
    }
}

// These words go to the publisher's service as the reason for the loss, so changing one changes
// what is reported.
const char* Level::LoseReasonName(LoseReason why) {
    switch (why) {
        case LoseReason::NoMovesLeft: return "NoMovesLeft";
        case LoseReason::OutOfMoves: return "OutOfMoves";
        case LoseReason::TrayFull: break;
    }
    return "TrayFull";
}

void Level::LoseNoMovesLeft(LoseReason why) {
    NoMovesLeftShown.Raise();
    // Stored before Lose, which reads it for the report.
    _loseReason = why;
    Lose();
}

void Level::ReportGoalEvent(BoardRules::GoalEvent event, int count) {
    const LevelGoal::GoalType type = BoardRules::GoalTypeOf(event);
    // Checks for an open goal on every pass, since ProcessGoal may close the last one and would
    // then throw. With five passengers and two still needed, two are counted; the loop then stops
    // because the level has ended or no goal of the kind is open.
    for (int i = 0; i < count && !_levelEnded; ++i) {
        bool open = false;
        for (const auto& [goal, progress] : _goalsToCompleteAmount) open = open || goal->Type == type;
        if (!open) return;
        ProcessGoal(type);
    }
}

void Level::Win() {
    // Set before anything else, so board events raised by the steps below can no longer change the
    // outcome.
    _levelEnded = true;
    // Reported before SaveWin, which moves the index on: a win at index 7 is reported as 7 and
    // then saved as 8.
    PublisherSdk::Current().LevelCompleted(ReportedKind(), static_cast<int64_t>(PlayerPrefsManager::LevelIndex()),
                                           nullptr, "");
    if (GameManager* gm = GameManager::Instance.Get()) gm->SaveWin();
    if (Player* p = Player::Instance.Get()) p->LockInputs();
    HapticManager::Play(HapticTypes::Success);
    const SettingsFacade* settings = SettingsFacade::Instance();
    if (settings)
        if (AudioManager* audio = AudioManager::Instance.Get())
            audio->Play(&gameObject(), settings->JuiceSettings().WinScreen().VictorySound);
    EzCheats* cheats = EzCheats::Instance.Get();
    // Without the cheats object the smooth ending applies, so the direct one needs the cheat
    // switched off explicitly.
    const bool smooth = !cheats || cheats->SmoothLevelTransition();
    if (smooth) {
        if (CameraController* cam = CameraController::Instance.Get()) cam->WinVFX();
        _completeWithVictory = true;
        const float delay = settings ? settings->JuiceSettings().WinScreen().ScreenDelay : 0.0f;
        ComponentExtensions::CallWithDelay(this, [this] { ShowWinScreen(); }, delay);
    } else {
        // Skips the confetti burst, the delay and the win screen; the next level follows behind
        // the cover.
        ShowEndGameScreen(true, true);
    }
}

void Level::Lose() {
    _levelEnded = true;
    // A loss leaves the saved index alone, so the level reported here is also the one played next.
    PublisherSdk::Current().LevelFailed(ReportedKind(), static_cast<int64_t>(PlayerPrefsManager::LevelIndex()), nullptr,
                                        LoseReasonName(_loseReason));
    if (Player* p = Player::Instance.Get()) p->LockInputs();
    // The moves counter plays its defeat while the budget is counted.
    if (MovesTracker* moves = _movesTracker.Get(); moves && moves->MovesLeft() >= 0) moves->InitiateDefeatSequence(nullptr);
    HapticManager::Play(HapticTypes::Failure);
    const SettingsFacade* settings = SettingsFacade::Instance();
    if (settings) {
        if (AudioManager* audio = AudioManager::Instance.Get())
            audio->Play(&gameObject(), settings->JuiceSettings().LoseScreen().DefeatSound);
        if (settings->JuiceSettings().LoseScreen().ShakeEnabled)
            if (CameraController* cam = CameraController::Instance.Get()) cam->DoLoseShake();
    }
    EzCheats* cheats = EzCheats::Instance.Get();
    const bool smooth = !cheats || cheats->SmoothLevelTransition();
    if (smooth) {
        // Leaves time for the shake and the defeat sound before the lose screen; without settings
        // the delay is 0.
        const float delay = settings ? settings->JuiceSettings().LoseScreen().ScreenDelay : 0.0f;
        ComponentExtensions::CallWithDelay(this, [this] { ShowLoseScreen(); }, delay);
    } else {
        ShowEndGameScreen(false, true);
    }
}

void Level::ShowWinScreen() { ShowEndGameScreen(true, false); }

void Level::ShowLoseScreen() { ShowEndGameScreen(false, false); }

void Level::ShowEndGameScreen(bool win, bool withoutTransition) {
    if (GameManager* gm = GameManager::Instance.Get()) gm->FinishLevel(win, withoutTransition);
}

// From here on the level counts as a common one wherever its type is read, including the kind
// given in later reports.
void Level::EndTutorial() {
    if (_levelType == LevelType::Tutorial) _levelType = LevelType::Common;
}

bool Level::GuideDue() const {
    if (!_hasGuide) return false;
    // Past the first pass the player has met the level before, and a booster
    // stage's grant would set a booster bought since back to one.
    const LevelsContainer* levels = LevelsContainer::Instance.Get();
    if (!levels) return true;
    // The first pass covers one index for each tutorial and level: with 3 tutorials and 40 levels
    // the guide is due from index 0 to 42, and no longer from 43.
    const size_t firstPass = levels->Tutorials().size() + levels->Levels().size();
    return static_cast<size_t>(PlayerPrefsManager::LevelIndex()) < firstPass;
}

// Puts the bond halfway between the two vehicles: x of 1 and 3 gives 2. It is a child of the level
// and so goes with it. The result is null when a vehicle or the bond's prefab is missing.
Engine::GameObject* Level::CreatePieceBond(GamePiece* piece1, GamePiece* piece2) {
    if (!piece1 || !piece2 || !_pieceBond.build) return nullptr;
    const Engine::Vector3 a = piece1->transform().position();
    const Engine::Vector3 b = piece2->transform().position();
    Engine::GameObject* bond = Engine::Instantiate(_pieceBond, &transform());
    bond->transform().SetPosition(a + (b - a) * 0.5f);
    bond->transform().SetRotation(Engine::Quaternion::identity());
    return bond;
}

// Dispose calls this and OnDestroy calls it again; the cleared reference and flag make the second
// call do nothing.
void Level::Unsubscribe() {
    if (MovesTracker* moves = loseSubscribedTo_.Get()) moves->NoMovesLeftEvent.Unsubscribe(loseToken_);
    loseSubscribedTo_ = nullptr;
    if (stateSubscribed_)
        if (UIManager* ui = UIManager::Instance.Get()) ui->EnterStateEvent.Unsubscribe(stateToken_);
    stateSubscribed_ = false;
}

Engine::Tween Level::Dispose() {
    // Before the shrink, so a switch to play during it cannot make the outgoing level reset the
    // moves and the camera.
    Unsubscribe();
    return Engine::TransformTweens::Scale(transform(), 0.0f, kDisposeDuration);
}

void Level::OnDestroy() {
    // The scene is going as a whole: nothing left to hand back.
    if (gameObject().scene().unloading()) {
        // The board's events are static and outlive the scene, so the callbacks have to go even
        // when nothing else is cleared up.
        Unsubscribe();
        StopListeningToBoard();
        return;
    }
    LevelRemoved.Raise();
    // Player and tray are not part of the level and may outlive it, so presses are switched off
    // and the tray is emptied for whatever comes next.
    if (Player* p = Player::Instance.Get()) p->canPress = false;
    if (BaseTray* tray = BaseTray::Instance.Get()) tray->ClearAll();
    Unsubscribe();
    StopListeningToBoard();
}
