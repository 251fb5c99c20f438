#include "Game/Scripts/Gameplay/BaseTray.h"

#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/TrayCell.h"

void BaseTray::Awake() { Instance = this; }

void BaseTray::Init() {
    _lastCell = nullptr;
    UpdateBaseLocks();
}

void BaseTray::UpdateBaseLocks() {
    int unlocked = 0;
    for (const auto& base : _allBases)
        if (base && !base->_locked) ++unlocked;
    _baseAmount = unlocked;
}

bool BaseTray::IsFree(const BaseContent& slot) {
    return slot.baseTransform && !slot.baseTransform->_locked && !slot.contentTransform;
}

int BaseTray::OccupiedTrayCells() const {
    int n = 0;
    for (const auto& slot : baseContents) n += slot.contentTransform ? 1 : 0;
    return n;
}

int BaseTray::FreeTrayCells() const {
    int n = 0;
    for (const auto& slot : baseContents) n += IsFree(slot) ? 1 : 0;
    return n;
}

int BaseTray::FrozenTrayCells() const {
    int n = 0;
    for (const auto& slot : baseContents) n += slot.frozen ? 1 : 0;
    return n;
}
