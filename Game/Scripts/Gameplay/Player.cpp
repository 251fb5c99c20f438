/*
 * Turns taps into vehicles sent to the tray, seats waiting passengers in parked vehicles, and
 * finds out when a board is won or stuck. A press and a release on one vehicle send it when a slot
 * is free and FindPath reaches an exit; the slot is taken at once, before the vehicle arrives.
 * CheckLines plans the boarding on plain snapshots and then starts the walks. Changes set
 * endCheckPending_, and Update judges the board only once BoardSettled finds nothing moving.
 * Outcomes leave through BoardEvents. The level hands over queues, cells and vehicles before Init
 * opens the board for taps.
 */
#include "Game/Scripts/Gameplay/Player.h"

#include <algorithm>
#include <cmath>

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiEventSystem.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/BoardEvents.h"
#include "Game/Scripts/Gameplay/BoardHaptics.h"
#include "Game/Scripts/Gameplay/BoardRules.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/LinePiece.h"
#include "Game/Scripts/Gameplay/PieceLine.h"
#include "Game/Scripts/Gameplay/PressThroughToBoard.h"
#include "Game/Scripts/Gameplay/TrayCell.h"

using Engine::Transform;
using Engine::Vector3;

void Player::Awake() { Instance = this; }

void Player::Start() { StartRoutine(IdleHint()); }

// ---------------------------------------------------------------- path search

float Player::CalculateDistance(Vector3 a, Vector3 b) { return PathSearch::Distance(a, b); }

namespace {
// The level's cells as the path search sees them. Cells get node numbers as
// the search meets them, so a search costs what it visits, not the board's size.
class CellGraph {
public:
    // The list is borrowed and must be empty at the start, since a cell's node number is its index
    // in it. Without a target every estimate is 0, so the search goes by cost alone.
    CellGraph(std::vector<GridCell*>& cells, unsigned stamp, const Transform* target)
        : cells_(cells), stamp_(stamp), aimed_(target != nullptr), target_(target ? target->position() : Vector3{}) {}

    // A cell whose stamp equals this search's already has a valid number and position. Any other
    // stamp is left from an earlier search, so both are worked out anew; no pass over the board is
    // needed to reset them.
    int IndexOf(GridCell* c) const {
        if (c->_searchStamp == stamp_) return c->_searchIndex;
        // The cells of one grid share a parent: its matrix is worked out once.
        Transform& t = c->transform();
        Transform* p = t.parent();
        if (!p) {
            c->_searchPosition = t.localPosition();
        } else {
            // The matrix is kept for the last parent met, so cells of several grids still come out
            // right, at the price of a new matrix at each change. Parents must not move while a
            // search runs.
            if (p != cachedParent_) {
                parentMatrix_ = p->localToWorldMatrix();
                cachedParent_ = p;
            }
            c->_searchPosition = parentMatrix_.MultiplyPoint(t.localPosition());
        }
        c->_searchStamp = stamp_;
        // The number is the list's size before the push: the start cell gets 0, the next cell met
        // gets 1, and Cell(n) finds each again.
        c->_searchIndex = static_cast<int>(cells_.size());
        cells_.push_back(c);
        return c->_searchIndex;
    }
    GridCell* Cell(int n) const { return cells_[static_cast<size_t>(n)]; }

    // Visiting may append to cells_, which can move that list's storage. The loop stays valid
    // because it walks the cell's own neighbour list, not cells_. Blocked neighbours are numbered
    // too; Passable tells them apart.
    template <class F>
    void ForEachNeighbour(int n, F&& visit) const {
        for (const auto& ref : Cell(n)->_cellNeighbors)
            if (GridCell* c = ref.Get()) visit(IndexOf(c));
    }
    // A vehicle blocks its own cell as well, as long as _placedPiece points to it. PairCanLeave
    // relies on this when it empties a cell for a trial search.
    bool Passable(int n) const {
        const GridCell* c = Cell(n);
        return !c->_placedPiece && !c->_obstacle;
    }
    // Reads the positions stored by IndexOf, so both nodes must have been numbered in this search.
    float Cost(int a, int b) const { return PathSearch::Distance(Cell(a)->_searchPosition, Cell(b)->_searchPosition); }
    float Estimate(int n) const { return aimed_ ? PathSearch::Distance(Cell(n)->_searchPosition, target_) : 0.0f; }
    bool Goal(int n) const { return Cell(n)->_exitCell; }

private:
    std::vector<GridCell*>& cells_;
    unsigned stamp_;
    bool aimed_;
    Vector3 target_;
    mutable const Transform* cachedParent_ = nullptr;
    mutable Engine::Matrix4x4 parentMatrix_;
};
}  // namespace

// Each call reuses the same working memory, so node numbers hold only until the next search; the
// result is copied into cell pointers for that reason. A null start cell gives no path.
std::optional<std::vector<GridCell*>> Player::FindPath(GridCell* _startCell, Transform* _endBase) {
    if (!_startCell) return std::nullopt;
    // A new stamp makes the marks of earlier searches stale at once. When the counter wraps round
    // to 0 it goes straight on to 1, so no search runs with stamp 0.
    if (++searchStamp_ == 0) ++searchStamp_;
    searchCells_.clear();
    CellGraph graph(searchCells_, searchStamp_, _endBase);
    if (!PathSearch::Find(graph, graph.IndexOf(_startCell), search_, searchPath_)) return std::nullopt;
    std::vector<GridCell*> path;
    path.reserve(searchPath_.size());
    for (int n : searchPath_) path.push_back(graph.Cell(n));
    return path;
}

// Goes through the cells rather than _playingPieces, and also asks for a new look at the end
// rules, so callers that changed the board need not do that separately.
void Player::ReCheckAllPaths() {
    endCheckPending_ = true;
    // Every vehicle standing on the board, those that came out of a tunnel too.
    for (size_t i = 0; i < _playingCells.size(); ++i)
        if (GridCell* c = _playingCells[i].Get())
            if (GamePiece* p = c->_placedPiece.Get(); p && !p->removed) p->ReCheckPath();
}

// ---------------------------------------------------------------- set-up

void Player::InitSet(int initCoins, int startTrayCells) {
    // Levels hand over no coins; only a change is written to the saved balance.
    if (initCoins != 0) BoardEvents::CoinsHandedOver.Raise(initCoins);
    if (BaseTray* tray = baseTray.Get()) {
        tray->_baseAmount = startTrayCells;
        tray->Init();
    }
    ActivateGame(true);
}

void Player::SetPlayingLines(const std::vector<Engine::Ref<PieceLine>>& levelLines) {
    _playingLines.clear();
    _playingLines = levelLines;
    // The speed is copied into each queue here; changing _lineUpdateSpeed later does not reach
    // queues already set.
    for (const auto& line : _playingLines)
        if (line) line->_updateSpeed = _lineUpdateSpeed;
}

void Player::SetPlayingCells(const std::vector<Engine::Ref<GridCell>>& gridCells) {
    _playingCells.clear();
    _playingCells = gridCells;
    for (size_t i = 0; i < _playingCells.size(); ++i) {
        GridCell* c = _playingCells[i].Get();
        if (c && !c->_obstacle) c->CheckPiece();
    }
}

void Player::SetGamePieces(const std::vector<Engine::Ref<GamePiece>>& gamePieces) {
    _playingPieces.clear();
    _playingPieces = gamePieces;
    // Noted now because RemoveFull empties the same list during play. CheckBoardEnd needs to tell
    // a level that began without vehicles from one whose vehicles have all departed.
    startedEmpty_ = _playingPieces.empty();
}

void Player::Init(bool skipInvoke) {
    _isIdle = false;
    _idleCounter = 0;
    _blockTaps = false;
    canPress = true;
    // A level may be decided before the first tap, so the end rules look at it as soon as it is at
    // rest.
    endCheckPending_ = true;
}

void Player::ActivateGame(bool active) {
    if (Engine::GameObject* g = _gameParent.Get()) g->SetActive(active);
}

// Works through physics: PieceUnderPointer takes only the first thing the ray hits, so an enabled
// blocker in front of the board catches the tap. _blockTaps is a separate switch and stays as it
// is.
void Player::LockInputs() {
    if (Engine::BoxCollider* blocker = _inputBlocker.Get()) blocker->SetEnabled(true);
}

void Player::UnLockInputs() {
    if (Engine::BoxCollider* blocker = _inputBlocker.Get()) blocker->SetEnabled(false);
}

// Returns a pointer into the tray's own slots and reserves nothing: a second call gives the same
// slot until a vehicle has been put into the first.
BaseTray::BaseContent* Player::getFreeBase() const {
    BaseTray* tray = baseTray.Get();
    if (!tray) return nullptr;
    for (auto& slot : tray->baseContents)
        if (BaseTray::IsFree(slot)) return &slot;
    return nullptr;
}

// ---------------------------------------------------------------- frame

void Player::Update() {
    // Taps come first, so the end check below already sees a vehicle sent in this frame.
    HandlePointer();
    // The end rules look at a board at rest, once after every change.
    if (endCheckPending_ && BoardSettled()) {
        // Cleared before the check, so a listener that changes the board during one of its events
        // can ask for another look without the request being lost.
        endCheckPending_ = false;
        CheckBoardEnd();
    }
    // Time counts only while taps are possible. Once above kIdleDelay, _isIdle stays set until a
    // send, an undo, a booster flight or Init resets both values.
    if (canPress) _idleCounter += Engine::Time::deltaTime();
    if (_idleCounter > kIdleDelay && !_isIdle) _isIdle = true;
}

// ---------------------------------------------------------------- taps

GamePiece* Player::PieceUnderPointer(Engine::GameObject** hitObject) const {
    // Cleared before the early returns, so the caller gets null rather than an old object when
    // there is no camera or no hit.
    if (hitObject) *hitObject = nullptr;
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return nullptr;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), hit)) return nullptr;
    if (hitObject) *hitObject = hit.gameObject();
    // The component is looked up on the hit object itself, so a vehicle's collider has to sit on
    // the same object as its GamePiece.
    return hit.gameObject()->GetComponent<GamePiece>();
}

// A press on a screen widget (an open window, a panel, a button) is the
// widget's, except on one that passes its press through (the tutorial's tap
// area shares its press with the vehicle it points at).
static bool PressTakenByScreen() {
    Engine::GameObject* hit = Engine::UI::UiEventSystem::Main().hitObject();
    return hit && !hit->GetComponentInParent<PressThroughToBoard>(/*includeInactive=*/true);
}

void Player::HandlePointer() {
    if (_pointerTaken && _pointerTaken()) return;
    if (Engine::Input::GetMouseButtonDown(0) && !_blockTaps && !PressTakenByScreen()) {
        if (GamePiece* pressed = PieceUnderPointer()) {
            tempObject = pressed;
            // A full tray: the vehicle answers the press already.
            if (!canPress) pressed->PlayAnim("GamePieceNoPath");
        }
    }
    // HandleRelease compares the release with tempObject, so the press is forgotten only
    // afterwards.
    if (Engine::Input::GetMouseButtonUp(0) && tempObject && !_blockTaps) {
        HandleRelease();
        tempObject = nullptr;
    }
}

void Player::HandleRelease() {
    Engine::GameObject* hitObject = nullptr;
    GamePiece* hit = PieceUnderPointer(&hitObject);
    // A tap is a press and a release on the same vehicle.
    if (!hit || hitObject != &tempObject->gameObject() || hit->removed || !canPress) return;
    thisGamePiece = hit;
    GamePiece* partner = PartnerOnBoard(hit);
    if (partner && partner->_hopping) {
        // The pair goes together once its partner has landed.
        NoPathFeedback(hit);
        partner->PlayAnim("GamePieceNoPath");
        ReCheckAllPaths();
        return;
    }
    if (!partner) {
        BaseTray::BaseContent* slot = getFreeBase();
        // The search only tests here; SendPiece searches again for the path it hands over. No cell
        // changes in between, so the two agree.
        if (slot && slot->baseTransform &&
            FindPath(hit->_placedOn.Get(), &slot->baseTransform->transform())) {
            SendPiece(hit, *slot);
            SpendMove();
        } else
            NoPathFeedback(hit);
    } else {
        SendPair(hit, partner);
    }
    // A vehicle that left may have opened the way for others. Refused taps also get here and
    // refresh the outlines.
    ReCheckAllPaths();
}

// A pair goes as a whole or not at all: it needs two free slots, both columns clear and both ways
// out. It costs one move, not two.
void Player::SendPair(GamePiece* tapped, GamePiece* partner) {
    BaseTray* tray = baseTray.Get();
    if (!tray || tray->FreeTrayCells() < 2) {
        NoPathFeedback(tapped);
        partner->PlayAnim("GamePieceNoPath");
        return;
    }
    auto [first, second] = PairOrder(tapped, partner);
    thisGamePiece = first;
    // Both ways out are checked before either slot is taken, so a pair never
    // holds a base it cannot use.
    if (ColumnClear(first) && ColumnClear(second) && PairCanLeave(first, second)) {
        // Dereferenced without a test because PairCanLeave has just found two free slots. Sending
        // the first fills its slot, so the next call to getFreeBase returns the other one.
        SendPiece(first, *getFreeBase());
        // RevertMove works from this field, so after a pair it starts from the second vehicle.
        thisGamePiece = second;
        SendPiece(second, *getFreeBase());
        SpendMove();
        return;
    }
    BoardHaptics::Play(HapticTypes::Warning);
    first->PlayAnim("GamePieceNoPath");
    second->PlayAnim("GamePieceNoPath");
}

// A partner marked removed still counts while it hops; removed and not hopping gives null, as does
// a piece without a link.
GamePiece* Player::PartnerOnBoard(GamePiece* piece) {
    GamePiece* partner = piece ? piece->_linkedPiece.Get() : nullptr;
    return partner && (!partner->removed || partner->_hopping) ? partner : nullptr;
}

// World x decides: with the tapped vehicle at x = 1 and its partner at x = 3 the partner goes
// first.
std::pair<GamePiece*, GamePiece*> Player::PairOrder(GamePiece* tapped, GamePiece* partner) {
    if (partner->transform().position().x > tapped->transform().position().x) return {partner, tapped};
    return {tapped, partner};
}

// Answers what a tap would do without sending anything, so its conditions must stay in step with
// HandleRelease and SendPair; if they drift apart, CheckBoardEnd reports a stuck board wrongly. It
// is not const because the pair trial briefly empties a cell.
bool Player::CanSendNow(GamePiece* piece) {
    BaseTray* tray = baseTray.Get();
    const int free = tray ? tray->FreeTrayCells() : 0;
    GamePiece* partner = PartnerOnBoard(piece);
    // The tray is touched only when free is above 0, which implies that it exists. Aiming at the
    // tray instead of a slot changes only the estimate, not which cells are exits.
    if (!partner) return BoardRules::CanSend(free > 0 && FindPath(piece->_placedOn.Get(), &tray->transform()), free);
    if (free < 2) return false;
    auto [first, second] = PairOrder(piece, partner);
    const bool columns = ColumnClear(first) && ColumnClear(second);
    // PairCanLeave gives one answer for both ways out, so it is passed on twice below. It is
    // skipped when a column is blocked, which saves two searches.
    const bool out = columns && PairCanLeave(first, second);
    return BoardRules::CanSendPair(out, out, columns, free);
}

void Player::CheckBoardEnd() {
    // The level in play ignores these once it has ended: an outcome is reported once.
    BaseTray* tray = baseTray.Get();
    std::vector<BoardRules::Queue> queues = QueueSnapshot();
    // RemoveFull reports a win when the last vehicle departs. A level that began without vehicles
    // has no departure, so its win is tested here against the number of waiting passengers.
    if (_playingPieces.empty() && startedEmpty_) {
        size_t waiting = 0;
        for (const auto& q : queues) waiting += q.passengers.size();
        if (BoardRules::WonAtStart(0, static_cast<int>(waiting))) {
            BoardEvents::BoardCleared.Raise();
            return;
        }
    }
    // A spent budget ends the level here, before the stuck test.
    BoardEvents::BoardSettled.Raise();
    bool anySend = false;
    // Stops at the first vehicle that can go, because each test may cost a path search or two.
    for (size_t i = 0; i < _playingCells.size() && !anySend; ++i)
        if (GridCell* c = _playingCells[i].Get())
            if (GamePiece* p = c->_placedPiece.Get(); p && !p->removed) anySend = CanSendNow(p);
    const bool anyBoarding = tray && BoardRules::AnyBoarding(queues, tray->Snapshot());
    if (BoardRules::Stuck(anySend, anyBoarding)) BoardEvents::BoardStuck.Raise();
}

// Colours front first, hidden passengers included. A dead queue reference leaves an empty entry,
// so indices still match _playingLines.
std::vector<BoardRules::Queue> Player::QueueSnapshot() const {
    std::vector<BoardRules::Queue> queues(_playingLines.size());
    for (size_t q = 0; q < _playingLines.size(); ++q)
        if (const PieceLine* line = _playingLines[q].Get())
            for (const auto& ref : line->_linedPieces)
                if (const LinePiece* p = ref.Get()) queues[q].passengers.push_back(p->thisColor);
    return queues;
}

bool Player::PairCanLeave(GamePiece* first, GamePiece* second) {
    BaseTray::BaseContent* firstSlot = nullptr;
    BaseTray::BaseContent* secondSlot = nullptr;
    // Picks the first two free slots in tray order, the ones SendPair will get from getFreeBase:
    // with slots 1 and 3 free, the first vehicle aims at 1 and the second at 3. The tray must
    // exist.
    for (auto& slot : baseTray->baseContents) {
        if (!BaseTray::IsFree(slot)) continue;
        (firstSlot ? secondSlot : firstSlot) = &slot;
        if (secondSlot) break;
    }
    if (!firstSlot || !secondSlot) return false;
    GridCell* firstCell = first->_placedOn.Get();
    if (!FindPath(firstCell, &firstSlot->baseTransform->transform())) return false;
    // The second searches once the first has left: its cell is free then,
    // unless a tunnel puts its next vehicle there.
    bool freed = firstCell && !(firstCell->_tunnel && !firstCell->_tunnelPieces.empty());
    Engine::Ref<GamePiece> standing = firstCell ? firstCell->_placedPiece : nullptr;
    // The cell is empty only for the one search below and gets its vehicle back right after it. A
    // return between the two would leave the vehicle without its cell.
    if (freed) firstCell->_placedPiece = nullptr;
    bool ok = FindPath(second->_placedOn.Get(), &secondSlot->baseTransform->transform()).has_value();
    if (freed) firstCell->_placedPiece = standing;
    return ok;
}

// The cast may meet anything with a collider; only grid cells count, and empty ones do not block.
// The vehicle's own cell is left out because it is occupied by the vehicle itself. A linked
// partner's cell gets no such exception.
bool Player::ColumnClear(GamePiece* piece) const {
    const auto hits = Engine::Physics::BoxCastAll(piece->transform().position(), kColumnHalfExtents, {1, 1, 1});
    for (const auto& hit : hits) {
        GridCell* cell = hit.gameObject()->GetComponent<GridCell>();
        if (cell && cell != piece->_placedOn.Get() && cell->_placedPiece) return false;
    }
    return true;
}

// Expects a live tray and a free slot with a live base. The list keeps the order of sending, which
// PullPieces uses to settle ties.
void Player::SendPiece(GamePiece* piece, BaseTray::BaseContent& slot) {
    baseTray->GamePiecesList.emplace_back(piece);
    // Filled before the vehicle drives, so no later send picks the same slot while it is on its
    // way.
    slot.contentTransform = piece;
    Engine::Transform* base = &slot.baseTransform->transform();
    piece->setTarget(FindPath(piece->_placedOn.Get(), base), base, _entryPoints);
    _isIdle = false;
    _idleCounter = 0;
}

void Player::SpendMove() { BoardEvents::VehicleSent.Raise(); }

void Player::NoPathFeedback(GamePiece* piece) {
    BoardHaptics::Play(HapticTypes::Warning);
    piece->PlayAnim("GamePieceNoPath");
}

// Runs for as long as the component does. Between shakes it waits a random whole number of
// seconds, and the frame wait outside the test keeps the loop from spinning while nobody is idle.
Engine::Routine Player::IdleHint() {
    for (;;) {
        if (_isIdle) {
            ShakeRandomPiece();
            co_await Engine::WaitForSeconds{static_cast<float>(Engine::Random::Range(4, 6))};
        }
        co_await Engine::WaitForFrame{};
    }
}

// The choice falls on a cell, not a vehicle.
void Player::ShakeRandomPiece() {
    if (_playingCells.size() < 2) return;
    int i = Engine::Random::Range(0, static_cast<int>(_playingCells.size()));
    if (GridCell* c = _playingCells[i].Get()) c->ShakeTopPiece();
}

// ---------------------------------------------------------------- boarding and outcome


void Player::CheckLines() {
    // Boarding comes before the loss test, because it changes the queue fronts and the seats the
    // test looks at. The tray counts as full only when no front can board, no slot is free and
    // NoFullPieces agrees.
    endCheckPending_ = true;
    BoardQueues();
    bool none = true;
    for (size_t i = 0; i < _playingLines.size(); ++i)
        if (PieceLine* line = _playingLines[i].Get()) none = none && line->NoMatchingPiece();
    BaseTray* tray = BaseTray::Instance.Get();
    if (none && tray && tray->FreeTrayCells() == 0 && tray->NoFullPieces()) BoardEvents::TrayFull.Raise();
}

// Works in three steps: copy tray and queues into plain data, let the rules plan every boarding,
// then carry the plan out on the real objects.
void Player::BoardQueues() {
    BaseTray* tray = BaseTray::Instance.Get();
    if (!tray) return;
    std::vector<BoardRules::TraySlot> slots = tray->Snapshot();
    std::vector<BoardRules::Queue> queues(_playingLines.size());
    // Filled under the same conditions and in the same order as queues, so the n-th boarding of
    // queue q belongs to waiting[q][n]. The separate list is needed because passengers leave
    // _linedPieces as they are sent, which shifts its indices.
    std::vector<std::vector<LinePiece*>> waiting(_playingLines.size());
    for (size_t q = 0; q < _playingLines.size(); ++q)
        if (PieceLine* line = _playingLines[q].Get())
            for (const auto& ref : line->_linedPieces)
                if (LinePiece* p = ref.Get()) {
                    waiting[q].push_back(p);
                    queues[q].passengers.push_back(p->thisColor);
                }
    const std::vector<BoardRules::Boarding> plan = BoardRules::Board(slots, queues);
    if (plan.empty()) return;
    // Who sits where is settled now; the walks only show it. Queue i sets
    // off a tenth of a second after queue i - 1, and a queue's passengers
    // follow one another at short intervals.
    std::vector<int> sent(_playingLines.size(), 0);
    for (const BoardRules::Boarding& b : plan) {
        PieceLine* line = _playingLines[b.queue].Get();
        GamePiece* vehicle = tray->baseContents[b.slot].contentTransform.Get();
        LinePiece* passenger = waiting[b.queue][sent[b.queue]];
        // For example the second passenger of queue 2 sets off after 2 x 0.1 + 1 x 0.12 = 0.32
        // seconds.
        const float delay = static_cast<float>(b.queue) * kQueueDelay + static_cast<float>(sent[b.queue]) * kBoardingStagger;
        line->SendToVehicle(passenger, vehicle, delay);
        // The count serves both as the index of the queue's next passenger and as its place in the
        // stagger.
        ++sent[b.queue];
    }
    // Each queue moves up once, after all its boarding passengers have left, and queues that sent
    // nobody are not touched.
    for (size_t q = 0; q < _playingLines.size(); ++q)
        if (sent[q] > 0)
            if (PieceLine* line = _playingLines[q].Get()) line->UpdateLine();
}

// Checks vehicles on cells, vehicles on the tray and then the queues; the first one still busy
// ends the check.
bool Player::BoardSettled() const {
    for (const auto& ref : _playingCells)
        if (const GridCell* c = ref.Get())
            if (const GamePiece* p = c->_placedPiece.Get(); p && p->InMotion()) return false;
    // A vehicle in a slot may still be on its way, since slots are taken at the send. It is at
    // rest only when parked and when everyone given a seat sits inside: with 4 given and 3 seated
    // the board has to wait.
    if (const BaseTray* tray = baseTray.Get())
        for (const auto& slot : tray->baseContents)
            if (const GamePiece* p = slot.contentTransform.Get())
                if (!p->onBase || p->InMotion() || p->_boarding || p->PiecesInside() != p->_contains()) return false;
    for (const auto& ref : _playingLines)
        if (const PieceLine* line = ref.Get(); line && line->Advancing()) return false;
    return true;
}

void Player::RemoveFull(GamePiece* fullPiece) {
    endCheckPending_ = true;
    // A departed vehicle cannot be undone.
    thisGamePiece = nullptr;
    // Raised before the win test, so listeners learn of the last departure and its passengers
    // before they hear that the board is cleared.
    BoardEvents::VehicleDeparted.Raise(fullPiece->_contains());
    std::erase_if(_playingPieces, [fullPiece](const Engine::Ref<GamePiece>& p) { return p.Get() == fullPiece; });
    if (BoardRules::WonOnDeparture(static_cast<int>(_playingPieces.size()))) BoardEvents::BoardCleared.Raise();
}

// Chooses one parked vehicle with seats left, then fills it from anywhere in the queues, not just
// from the fronts. Nothing has been changed yet when it returns false.
bool Player::PullPieces() {
    BaseTray* tray = baseTray.Get();
    if (!tray) return false;
    std::vector<GamePiece*> options;
    for (const auto& ref : tray->GamePiecesList)
        if (GamePiece* v = ref.Get(); v && !v->_boarding && v->onBase && v->_contains() != v->_capacity)
            options.push_back(v);

    // Everyone waiting whose colour some vehicle on the tray carries on its
    // left side, queue by queue and front first; the ones in view first.
    std::vector<LinePiece*> pool;
    for (const auto& lref : _playingLines)
        if (PieceLine* line = lref.Get())
            for (const auto& pref : line->_linedPieces)
                if (LinePiece* p = pref.Get()) {
                    bool wanted = false;
                    for (const auto& vref : tray->GamePiecesList)
                        wanted = wanted || (vref && vref->thisColor == p->thisColor);
                    if (wanted) pool.push_back(p);
                }
    // The partition has to be stable: it puts visible passengers before hidden ones and keeps the
    // queue order within both groups.
    std::stable_partition(pool.begin(), pool.end(), [](LinePiece* p) { return p->gameObject().activeSelf(); });

    GamePiece* chosen = nullptr;
    int best = 0;
    for (GamePiece* v : options) {
        const int count = static_cast<int>(
            std::count_if(pool.begin(), pool.end(), [v](LinePiece* p) { return p->thisColor == v->thisColor; }));
        // Strictly greater, so a tie keeps the vehicle sent earlier: counts of 3, 5 and 5 choose
        // the second. As best starts at 0, a vehicle nobody waits for is never chosen.
        if (count > best) {
            best = count;
            chosen = v;
        }
    }
    if (!chosen) return false;
    // With 6 seats and 4 taken, at most 2 passengers are called, fewer when the pool runs out of
    // the colour.
    const int free = chosen->_capacity - chosen->_contains();
    if (free <= 0) return false;

    bool sent = false;
    for (int n = 0; n < free; ++n) {
        auto it = std::find_if(pool.begin(), pool.end(), [chosen](LinePiece* p) { return p->thisColor == chosen->thisColor; });
        if (it == pool.end()) continue;
        LinePiece* p = *it;
        pool.erase(it);
        // Taken out of its queue first, so that UpdateLine below closes the gap it leaves.
        if (PieceLine* line = p->_parentLine.Get())
            std::erase_if(line->_linedPieces, [p](const Engine::Ref<LinePiece>& q) { return q.Get() == p; });
        chosen->_containedPieces.emplace_back(p);
        if (!p->gameObject().activeSelf()) {
            // Out of the hidden part of the queue: it steps in just before the front slot.
            p->transform().SetLocalPosition({Engine::Random::Range(-0.5f, 0.5f), 0, -0.5f});
            p->gameObject().SetActive(true);
        }
        p->RunAnim();
        p->MovePiece(chosen, 0, true);
        for (const auto& lref : _playingLines)
            if (PieceLine* line = lref.Get()) line->UpdateLine();
        sent = true;
    }
    return sent;
}

// An undo works once for a send: thisGamePiece is cleared on success, and the next call returns
// false until another vehicle is sent. A refused undo still refreshes the outlines.
bool Player::RevertMove() {
    GamePiece* last = thisGamePiece.Get();
    if (last && last->onBase && !last->_boarding && last->PiecesInside() == last->_contains()) {
        if (BaseTray* tray = baseTray.Get()) tray->RevertPiece(last);
        last->RevertToCell();
        thisGamePiece = nullptr;
        _isIdle = false;
        _idleCounter = 0;
        ReCheckAllPaths();
        return true;
    }
    ReCheckAllPaths();
    return false;
}

// Takes a slot as SendPiece does, but without a path search or a column check, and it spends no
// move. A null or removed vehicle is ignored.
void Player::SetTargetBooster(GamePiece* boostedPiece) {
    if (!boostedPiece || boostedPiece->removed) return;
    BaseTray::BaseContent* slot = getFreeBase();
    if (!slot || !slot->baseTransform) {
        boostedPiece->PlayAnim("GamePieceNoPath");
        return;
    }
    baseTray->GamePiecesList.emplace_back(boostedPiece);
    slot->contentTransform = boostedPiece;
    // Recorded like a normal send, so RevertMove can be asked to take the flight back.
    thisGamePiece = boostedPiece;
    // Flown off alone, it leaves its partner on its own, as a pair that drove
    // out over the exit row would: no marker, no link.
    if (GamePiece* partner = boostedPiece->_linkedPiece.Get()) {
        // The link is cut on both sides, so PartnerOnBoard returns null for either vehicle and the
        // one left behind can be tapped on its own.
        boostedPiece->BreakBond();
        partner->BreakBond();
        partner->_linkedPiece = nullptr;
        boostedPiece->_linkedPiece = nullptr;
    }
    boostedPiece->setTargetBooster(&slot->baseTransform->transform());
    ReCheckAllPaths();
    _isIdle = false;
    _idleCounter = 0;
}

void Player::ClearBases() {
    if (BaseTray* tray = baseTray.Get()) tray->ClearAll();
}

void Player::ClearBasesBooster() {
    // The undo is dropped first, since the vehicle it points to may be among those cleared.
    thisGamePiece = nullptr;
    if (BaseTray* tray = baseTray.Get()) tray->ClearAllBooster();
}

void Player::ClearPlayingField() {
    for (const auto& ref : _playingCells)
        if (GridCell* c = ref.Get()) c->ClearCell();
}

// Does nothing unless the prefab, canvas, point and main camera are all there.
void Player::SpawnPopUp(int sum, Engine::Transform* point, Vector3 _offset, Vector3 _scale) {
    Engine::GameObject* canvas = _popUpCanvas.Get();
    Engine::Camera* camera = Engine::Camera::main();
    if (!_moneyPopUp.build || !canvas || !point || !camera) return;
    Engine::GameObject* popUp = Engine::Instantiate(_moneyPopUp, &canvas->transform());
    if (auto* rect = popUp->GetComponent<Engine::UI::RectTransform>())
        rect->SetPosition(camera->WorldToScreenPoint(point->position() + _offset));
    // Set after parenting, so rotation and scale are relative to the canvas.
    popUp->transform().SetLocalRotation(Engine::Quaternion::identity());
    popUp->transform().SetLocalScale(_scale);
    // The sum goes to a text on the first child; without one the pop-up still appears, with its
    // text unchanged.
    if (!popUp->children().empty())
        if (auto* label = popUp->children().front()->GetComponent<Engine::UI::Text>()) label->text = std::to_string(sum);
}
