#pragma once
// The confetti of a won level: two cannons at the lower corners of the view
// fire a burst across it as the level is won, before the win screen comes
// up (which brings its own paper, over its dim). It hangs in front of the
// camera rig's pivot, so it frames whatever the camera shows; each
// switch-on fires again.
namespace Engine {
class GameObject;
class Transform;
}

class WinConfetti {
public:
    // Builds the (switched off) effect under `pivot` and returns its root.
    static Engine::GameObject* Build(Engine::Transform& pivot);
};
