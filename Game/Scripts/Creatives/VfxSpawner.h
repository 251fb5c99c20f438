#pragma once
// Puts a particle effect at a fixed place on request (from a capture
// hotkey). The effect lives under the place; its own settings end it.
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"

class VfxSpawner : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> _location;
    Engine::Prefab _vfx;

    // The new effect, or null without a place or an effect.
    Engine::GameObject* Spawn();
};
