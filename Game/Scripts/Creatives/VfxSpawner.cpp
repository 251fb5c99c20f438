/*
 * Creates the effect as a child of the location, then gives it the location's position but an
 * identity rotation, so the location's turn is ignored.
 */
#include "Game/Scripts/Creatives/VfxSpawner.h"

#include "Engine/Scene/GameObject.h"

Engine::GameObject* VfxSpawner::Spawn() {
    Engine::GameObject* location = _location.Get();
    if (!location || !_vfx.build) return nullptr;
    Engine::GameObject* effect = gameObject().scene().Instantiate(_vfx, &location->transform());
    effect->transform().SetPosition(location->transform().position());
    effect->transform().SetRotation(Engine::Quaternion::identity());
    return effect;
}
