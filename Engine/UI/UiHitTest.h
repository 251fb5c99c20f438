#pragma once
// Which widget is under a window point, and where a named widget is on
// screen. A widget catches the pointer when it is active, its graphic is
// enabled and a raycast target, no canvas group above turns raycasts off,
// and the point is inside its rectangle and every clip above it. Opacity
// does not matter: a faded-out panel still catches taps until it is switched
// off or its group stops blocking raycasts.
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::UI {

class UiHitTest {
public:
    // Topmost widget under the point (window pixels, top left origin), or null.
    static GameObject* Raycast(Scene& scene, Vector2 windowPoint);
    // Every widget under the point, topmost first.
    static std::vector<GameObject*> RaycastAll(Scene& scene, Vector2 windowPoint);

    // The centre, in window pixels, of the topmost object called `name` that
    // can be seen: active, under an enabled canvas, not fully faded out, with
    // a non-empty rectangle whose centre lies inside the window and its clips.
    // This is where a scripted "click NAME" presses.
    static std::optional<Vector2> FindVisibleElementCenter(Scene& scene, std::string_view name);
};

}  // namespace Engine::UI
