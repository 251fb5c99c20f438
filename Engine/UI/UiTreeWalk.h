#pragma once
// One pass over the screen widgets of a scene in drawing order: canvases by
// sort order, and within a canvas each object before its children, children
// in sibling order, so that later entries lie on top of earlier ones. The
// pass lays out every active layout group just before it places the group's
// children, so drawing and pointer hits always see fresh positions.
#include <vector>

#include "Engine/UI/Graphic.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::UI {

struct UiNode {
    GameObject* object = nullptr;
    const Graphic* graphic = nullptr;  // the object's first enabled graphic, if any
    UiGraphicContext context;
    bool catchesPointer = false;  // a raycast target with every group above letting the pointer in
};

class UiTreeWalk {
public:
    static std::vector<UiNode> Collect(Scene& scene);
};

}  // namespace Engine::UI
