#pragma once
// Base of the widgets that put something on screen (images, labels). A
// graphic tints itself with `color` and, when raycastTarget is set, catches
// the pointer over its rectangle: the topmost such graphic under the pointer
// receives the press, and everything below it is blocked.
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Rect.h"
#include "Engine/UI/UiDrawList.h"

namespace Engine::UI {

// How a graphic sits on screen this frame, worked out by the widget walk.
struct UiGraphicContext {
    Rect windowRect;        // window pixels, top left origin
    float alpha = 1;        // opacity of the canvas groups above
    float uniformScale = 1; // reference units to pixels, for radii and outlines
    float fontScale = 1;    // reference units to pixels, vertically, for text
    UiClip clip;
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Adds this graphic's primitives to the list.
    virtual void Emit(UiDrawList& list, const UiGraphicContext& context) const = 0;
};

}  // namespace Engine::UI
