#pragma once
// The parking tray: one slot per base. A slot is taken the moment a vehicle
// is sent to it, long before the vehicle arrives, so two quick taps can never
// be promised the same base.
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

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
    std::vector<Engine::Ref<GamePiece>> GamePiecesList;
    Engine::Color cellInitColor;
    Engine::Ref<Engine::GameObject> _lastCell;
    bool isFilled = false;

    // Level start.
    void Init();
    void UpdateBaseLocks();

    int OccupiedTrayCells() const;
    int FreeTrayCells() const;
    int FrozenTrayCells() const;

    // True when the slot's base may take a vehicle and none holds it.
    static bool IsFree(const BaseContent& slot);

protected:
    void Awake() override;
};
