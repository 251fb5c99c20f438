#pragma once
// The board controller: receives each level's cells, vehicles and queues,
// answers whether a vehicle has a way out (an A* search over the cells),
// keeps the outlines of the vehicles that have one, and turns taps on
// vehicles into sends to the tray.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/BoardRules.h"
#include "Game/Scripts/Gameplay/PathSearch.h"

namespace Engine {
class BoxCollider;
}

class GamePiece;
class GridCell;
class PieceLine;

class Player : public Engine::Component {
public:
    // What onPieceTapped hands its listeners: nothing yet.
    struct GeneralEventArgs {};

    static inline Engine::Ref<Player> Instance;

    std::vector<Engine::Ref<Engine::GameObject>> _entryPoints;
    std::vector<Engine::Ref<GridCell>> _playingCells;
    std::vector<Engine::Ref<GamePiece>> _playingPieces;
    std::vector<Engine::Ref<PieceLine>> _playingLines;
    float _lineUpdateSpeed = 1.0f;
    Engine::Ref<Engine::GameObject> _gameParent;
    Engine::Ref<BaseTray> baseTray;
    Engine::Ref<GamePiece> thisGamePiece;
    bool canPress = false;
    Engine::Ref<GamePiece> tempObject;
    bool _isIdle = false;
    float _idleCounter = 0;
    bool _blockTaps = false;
    Engine::Prefab _moneyPopUp;
    Engine::Ref<Engine::GameObject> _popUpCanvas;
    Engine::Ref<Engine::BoxCollider> _inputBlocker;
    // Whether something above the board holds the pointer now (the open cheat
    // menu): then no press or release reaches the board. Set by whoever
    // builds the board.
    std::function<bool()> _pointerTaken;
    static inline Engine::Event<Engine::Object*, const GeneralEventArgs&> onPieceTapped;

    // Path search (PathSearch over the level's cells). The path runs from the
    // start cell to the first exit cell taken from the open list, both
    // included; nothing when no exit can be reached. `_endBase` only aims the
    // estimate (no base: no estimate).
    std::optional<std::vector<GridCell*>> FindPath(GridCell* _startCell, Engine::Transform* _endBase);
    // Cost estimate on the board plane: 10 a straight step, 14 a diagonal one.
    static float CalculateDistance(Engine::Vector3 a, Engine::Vector3 b);
    // The last search's working memory, indexed by the cells' `_searchIndex`.
    const PathSearch::Scratch& searchScratch() const { return search_; }
    // Outline refresh of every vehicle still on the board, in list order.
    void ReCheckAllPaths();

    // Set-up by the level, in this order.
    void InitSet(int initCoins, int startTrayCells);
    void SetPlayingLines(const std::vector<Engine::Ref<PieceLine>>& levelLines);
    void SetPlayingCells(const std::vector<Engine::Ref<GridCell>>& gridCells);
    void SetGamePieces(const std::vector<Engine::Ref<GamePiece>>& gamePieces);
    void Init(bool skipInvoke);

    void ActivateGame(bool active);
    void LockInputs();
    void UnLockInputs();

    // The first slot, in tray order, whose base is usable and holds no vehicle.
    BaseTray::BaseContent* getFreeBase() const;

    // Every seat that can be given now is given, in the board rules' order
    // (BoardRules::Board; queue i sets off i x 0.1 s after queue 0), then the
    // loss check: every usable base taken, every parked vehicle arrived with
    // seats to give, and no queue front able to board any of them.
    void CheckLines();
    // Nothing on the board is under way: no vehicle driving, flying, hopping
    // or coming out of a tunnel, nobody walking to a seat, no queue moving up.
    bool BoardSettled() const;
    // Something on the board changed: once it has settled, the end rules
    // look at it (an empty board is won; a spent budget or a board that no
    // tap can change any more is lost).
    void BoardChanged() { endCheckPending_ = true; }
    // The partner of a linked vehicle while it is still on the board
    // (standing, or hopping in a swap): a vehicle whose partner has left is
    // sent on its own.
    static GamePiece* PartnerOnBoard(GamePiece* piece);
    // A full vehicle has departed; the last of the starting ones wins.
    void RemoveFull(GamePiece* fullPiece);
    // Fills the parked vehicle that most passengers anywhere in the queues
    // are waiting for (the earliest sent on a tie). True when anyone was sent.
    bool PullPieces();
    // Sends the last sent vehicle back to its cell. Refused (false) unless it
    // is parked and every passenger given to it sits inside: one still on
    // the way would be sent back while its walk keeps running.
    bool RevertMove();
    // Flies a vehicle straight to the first free base.
    void SetTargetBooster(GamePiece* boostedPiece);
    void ClearBases();
    void ClearBasesBooster();
    void ClearPlayingField();
    // A coin pop-up of `sum` over `point` on the pop-up canvas.
    void SpawnPopUp(int sum, Engine::Transform* point, Engine::Vector3 _offset, Engine::Vector3 _scale);

    // Queue i starts boarding this many seconds after queue i - 1.
    static constexpr float kQueueDelay = 0.1f;
    // Passengers of one queue boarding in one go set off this far apart.
    static constexpr float kBoardingStagger = 0.12f;

    // The column check's box: a segment 40 units long across the board's rows.
    static constexpr Engine::Vector3 kColumnHalfExtents{0, 0, 20};
    // Seconds without a send, while taps are possible, before the idle hint.
    static constexpr float kIdleDelay = 5.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Gives every seat that can be given now, by the board's rules, and
    // sends the passengers walking.
    void BoardQueues();
    void HandlePointer();
    void HandleRelease();
    void SendPair(GamePiece* tapped, GamePiece* partner);
    // The right-hand vehicle of a pair goes first (on equal x the tapped one).
    static std::pair<GamePiece*, GamePiece*> PairOrder(GamePiece* tapped, GamePiece* partner);
    // A tap on this vehicle would send it (or its pair) right now.
    bool CanSendNow(GamePiece* piece);
    void CheckBoardEnd();
    std::vector<BoardRules::Queue> QueueSnapshot() const;
    // Both of a linked pair find a way out to the two bases they would take.
    bool PairCanLeave(GamePiece* first, GamePiece* second);
    void SendPiece(GamePiece* piece, BaseTray::BaseContent& slot);
    void NoPathFeedback(GamePiece* piece);
    // A tap sent a vehicle or a pair: it costs the level's moves budget.
    void SpendMove();
    // Every other cell that the box cast along the vehicle's column meets is empty.
    bool ColumnClear(GamePiece* piece) const;
    // The vehicle the pointer ray hits first, if what it hits is one.
    GamePiece* PieceUnderPointer(Engine::GameObject** hitObject = nullptr) const;
    Engine::Routine IdleHint();
    void ShakeRandomPiece();

    // Shared by every board, so a cell never mistakes another board's search for this one.
    static inline unsigned searchStamp_ = 0;
    PathSearch::Scratch search_;
    std::vector<GridCell*> searchCells_;
    std::vector<int> searchPath_;
    bool endCheckPending_ = false;
    bool startedEmpty_ = false;
};
