#pragma once
// What the primary pointer points at in the world when it goes down or up:
// the first collider on the ray from the main camera through it. Bases and
// passengers ask every frame; the ray is cast only in a frame where the
// pointer went down or up.
namespace Engine {
class GameObject;
}

class PointerHit {
public:
    // The object hit in a frame where the pointer went down, else null.
    static Engine::GameObject* Pressed();
    // The object hit in a frame where the pointer went up, else null.
    static Engine::GameObject* Released();
};
