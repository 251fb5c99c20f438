/*
 * Turns layout numbers into the objects around a level's board: the tray with its row of bases,
 * and the road that runs past it. A local helper assembles a base, filling the fields its TrayCell
 * works with, and the tray gathers these cells, takes its count and only then refreshes its
 * visuals. The road is a set of straight strips on the ground plane, each placed at its start
 * point and turned towards its end.
 */
#include "Game/Scenes/BoardSurroundings.h"

#include <string>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/TrayCell.h"
#include "Game/Scripts/Visuals/BoardDecor.h"
#include "Game/Scripts/Visuals/TrayVisual.h"

using Engine::GameObject;
using Engine::Vector3;

namespace Commute {

namespace {

// One base: its pad first (the tray tints a base through its first child),
// then the lock with the unlock level and the price, which flash together.
TrayCell* MakeBase(Engine::Transform& tray, int index, const BoardLayout::Base& entry) {
    GameObject* b = GameObject::Create("Base " + std::to_string(index), &tray);
    TrayCell* base = b->AddComponent<TrayCell>();
    base->_unlockLevel = entry.unlockLevel;
    base->_unlockPrice = entry.price;
    // The two hooks are functions, so the level index and the label are looked up when the cell
    // asks, not fixed while the tray is built.
    base->_savedLevelIndex = [] { return PlayerPrefsManager::LevelIndex(); };
    base->_levelLabel = [](int level) { return LevelsContainer::LabelOf(level, "LVL {0}"); };
    auto* body = b->AddComponent<Engine::BoxCollider>();
    // The box spans y from -0.11 to 0.01, so its top lies just above the pad's origin.
    body->center = {0, -0.05f, 0};
    body->size = {0.92f, 0.12f, 1.08f};
    const TrayVisual::Parts look = TrayVisual::Build(b->transform());
    base->_meshRenderer = look.surface;
    // The open pad takes the palette's tray colour.
    base->_unlockedMat = Engine::Material::Shared("Tray Base");
    base->_lockedMat = TrayVisual::LockedMaterial();
    look.surface->SetSharedMaterial(base->_unlockedMat);
    // The lock rests small; its parts are drawn at their own size under it.
    GameObject* lock = GameObject::Create("LockIcon", &b->transform());
    lock->transform().SetLocalScale(Vector3::one() * TrayCell::kLockIconScale);
    for (GameObject* part : {look.lockIcon, &look.levelText->gameObject(), &look.priceText->gameObject()}) {
        // The lock must have its scale before the parts join it; scaling it afterwards would
        // shrink them too.
        part->transform().SetParent(&lock->transform(), true);
        part->SetActive(true);
    }
    base->_lockIcon = lock;
    base->_unlockLevelText = look.levelText;
    base->_unlockPriceText = look.priceText;
    // The parts were switched on above, so this one node now shows or hides all three together.
    lock->SetActive(false);
    return base;
}

void Strip(Engine::Transform& parent, Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    const float length = d.Magnitude();
    // A stretch without length has no direction, and d / length would divide by zero.
    if (length < 1e-3f) return;
    GameObject* node = GameObject::Create("RoadPiece", &parent);
    node->transform().SetPosition(from);
    node->transform().SetRotation(Engine::Quaternion::LookRotation(d / length));
    BoardDecor::RoadSegment(node->transform(), length, 1.0f);
}

}  // namespace

BaseTray* BoardSurroundings::BuildTray(Engine::Transform& parent, float centreX, const BoardLayout::Tray& layout) {
    GameObject* node = GameObject::Create("Tray", &parent);
    node->transform().SetPosition({centreX, 0, layout.z});
    BaseTray* tray = node->AddComponent<BaseTray>();
    tray->_baseSpacing = layout.baseSpacing;
    tray->_baseSize = layout.baseSize;
    for (size_t i = 0; i < layout.bases.size(); ++i) {
        TrayCell* base = MakeBase(node->transform(), static_cast<int>(i), layout.bases[i]);
        tray->_allBases.emplace_back(base);
        // Entry i here belongs to the same base as `_allBases[i]`, and starts with no holder.
        tray->baseContents.push_back({base, nullptr, false});
    }
    // Every base in the row, locked ones included.
    tray->_baseAmount = static_cast<int>(layout.bases.size());
    tray->UpdateTrayVisual();
    return tray;
}

void BoardSurroundings::BuildRoad(Engine::Transform& parent, const Road& r) {
    GameObject* root = GameObject::Create("RoadRoot", &parent);
    // The runs go half a unit past each bend to fill the corners: with x -3, lowerZ 1.5 and upperZ
    // 5, this one ends at x -3.5 and the upright one spans z 1 to 5.5.
    Strip(root->transform(), {r.lowerFromX, 0, r.lowerZ}, {r.x - 0.5f, 0, r.lowerZ});
    Strip(root->transform(), {r.x, 0, r.lowerZ - 0.5f}, {r.x, 0, r.upperZ + 0.5f});
    Strip(root->transform(), {r.x - 0.5f, 0, r.upperZ}, {r.upperToX, 0, r.upperZ});
    // The small tolerance keeps the last column when the float steps drift; equal ends give one
    // column.
    for (float x = r.exitsFromX; x <= r.exitsToX + 1e-3f; x += 1.0f)
        Strip(root->transform(), {x, 0, r.exitsZ}, {x, 0, r.lowerZ - 0.5f});
}

}  // namespace Commute
