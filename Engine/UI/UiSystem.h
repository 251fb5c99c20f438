#pragma once
// What the frame loop asks of the screen widgets once a frame, after the
// game's updates: lay them out and describe them for the renderer.
namespace Engine {
class Scene;
}

namespace Engine::UI {

struct UiDrawList;

class UiSystem {
public:
    // Replaces the list's content with this frame's widgets, in drawing order.
    // Fully transparent or empty widgets and those clipped away are left out.
    static void BuildDrawList(Scene& scene, UiDrawList& list);
};

}  // namespace Engine::UI
