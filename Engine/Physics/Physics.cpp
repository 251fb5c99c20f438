/*
 * Hands each static query to the world of the active scene, which is looked up again on every
 * call, so no world pointer outlives a scene change here. Where the scene has no world, a query
 * answers false or an empty list and the trigger phase does nothing.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {
PhysicsWorld* ActiveWorld() { return PhysicsWorld::Find(Scene::ActiveOrNull()); }
}  // namespace

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, QueryTriggers triggers) {
    PhysicsWorld* w = ActiveWorld();
    if (!w) return false;
    auto found = w->Raycast(ray, maxDistance, triggers);
    // Written only when something was found: after a miss the caller's `hit` still holds what it
    // held before, so the return value has to be looked at first.
    if (found) hit = *found;
    return found.has_value();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, QueryTriggers triggers) {
    PhysicsWorld* w = ActiveWorld();
    return w ? w->RaycastAll(ray, maxDistance, triggers) : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation, float maxDistance, QueryTriggers triggers) {
    PhysicsWorld* w = ActiveWorld();
    return w ? w->BoxCastAll(center, halfExtents, direction, orientation, maxDistance, triggers)
             : std::vector<RaycastHit>{};
}

std::vector<BoxCollider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                              QueryTriggers triggers) {
    PhysicsWorld* w = ActiveWorld();
    return w ? w->OverlapBox(center, halfExtents, orientation, triggers) : std::vector<BoxCollider*>{};
}

void Physics::ProcessTriggers() {
    if (PhysicsWorld* w = ActiveWorld()) w->ProcessTriggers();
}

}  // namespace Engine
