#pragma once
// The smaller pieces around the board: the bond between linked vehicles,
// the road from the exit row to the tray, the passengers' queue slot marks,
// the board's base and the ground it stands on.
#include "Engine/Math/Math.h"
#include "Engine/Scene/GameObject.h"

class BoardDecor {
public:
    // A golden chain from `from` to `to` (local to `parent`), a little above the cells.
    static Engine::GameObject* BondMarker(Engine::Transform& parent, Engine::Vector3 from, Engine::Vector3 to);
    // A road along the local z axis from 0 to `length`, `width` wide, with a dashed middle line.
    static Engine::GameObject* RoadSegment(Engine::Transform& parent, float length, float width = 1.1f);
    // The soft mark a passenger stands on.
    static Engine::GameObject* QueueSlot(Engine::Transform& parent);
    // A rounded slab under cells from `min` to `max` (cell centres, local x and z).
    static Engine::GameObject* BoardBase(Engine::Transform& parent, Engine::Vector2 min, Engine::Vector2 max);
    static Engine::GameObject* Ground(Engine::Transform& parent, float size);
    // A soft round shadow on the ground under an object, `size` across (x, z).
    static Engine::GameObject* BlobShadow(Engine::Transform& parent, Engine::Vector2 size, float darkness = 0.3f);
};
