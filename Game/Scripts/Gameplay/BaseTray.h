#pragma once
// The parking tray: one slot per base. A slot is taken the moment a vehicle
// is sent to it, long before the vehicle arrives, so two quick taps can never
// be promised the same base. The tray also decides which parked vehicle each
// colour's passengers board next, and keeps taps off while every usable base
// is taken.
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Game/Scripts/Gameplay/BoardRules.h"

class GamePiece;
class TrayCell;

class BaseTray : public Engine::Component {
public:
    struct BaseContent {
        Engine::Ref<TrayCell> baseTransform;
        Engine::Ref<GamePiece> contentTransform;
        bool frozen = false;
    };

    static inline Engine::Ref<BaseTray> Instance;

    int _baseAmount = 0;
    float _baseSize = 1.0f;
    float _baseSpacing = 1.0f;
    // The unlocked bases come first, so the first _baseAmount slots are the usable ones.
    std::vector<Engine::Ref<TrayCell>> _allBases;
    std::vector<BaseContent> baseContents;
    // Sent and not yet departed or undone, in send order (driving or parked).
    std::vector<Engine::Ref<GamePiece>> GamePiecesList;
    Engine::Color cellInitColor;
    Engine::Ref<Engine::GameObject> _lastCell;
    bool isFilled = false;

    // Level start: every base reads its lock from the saved level index.
    void Init();
    void UpdateBaseLocks();

    int OccupiedTrayCells() const;
    int FreeTrayCells() const;
    int FrozenTrayCells() const;
    int _occupiedBases() const { return OccupiedTrayCells(); }
    int _freeBases() const { return FreeTrayCells(); }
    int _frozenBases() const { return FrozenTrayCells(); }
    // No slot holds a vehicle that is still driving or has every seat given.
    bool NoFullPieces() const;

    bool CheckTrayFill();
    // Per primary colour, in order of first appearance in the slots, the
    // vehicle with the most passengers given that still has a seat to give
    // (the earliest on a tie).
    std::vector<GamePiece*> CheckContents() const;
    // The slots as the board's rules see them, in tray order; a slot's
    // vehicle id is its index here.
    std::vector<BoardRules::TraySlot> Snapshot() const;

    // The vehicle's slot empties and it leaves the list (departure, undo).
    void RemoveFull(GamePiece* removePiece);
    void RevertPiece(GamePiece* removePiece);
    // Destroys the parked and driving vehicles and empties every slot.
    void ClearAll();
    // Takes the vehicles off the tray without destroying them; they no
    // longer count toward winning.
    void ClearAllBooster();

    // The pulse that warns when one usable base is left.
    void SetLastCell();
    void CheckLastCell();
    // Scales every base and centres the usable ones in a row on the tray.
    void UpdateTrayVisual();

    // True when the slot's base may take a vehicle and none holds it.
    static bool IsFree(const BaseContent& slot);

    // The warm tint of the last-base pulse.
    static constexpr Engine::Color kWarningColor{1.0f, 0.7f, 0.6f, 1.0f};

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckFill();
    void WatchLastBase();
    void FreeSlotOf(GamePiece* piece);

    bool lastBaseWarned_ = false;

    Engine::Sequence pulse_;
};
