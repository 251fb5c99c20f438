#pragma once
// Lines up the active children of its object one after another, left to
// right (horizontal) or top to bottom (vertical), `spacing` apart, inside the
// rectangle shrunk by `padding`. The block of children is placed by
// childAlignment on the line's axis; across it, each child is aligned on its
// own. Children keep their own size unless told otherwise:
//   childControlWidth / childControlHeight on the cross axis stretch every
//   child to the padded size; on the line's axis they share the padded
//   length equally (after spacing).
// Scale is not counted, so a button that shrinks when pressed never shifts
// its neighbours. The widget walk lays groups out every frame; call
// SetLayoutNow (or LayoutRebuilder) to read positions earlier in a frame.
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/UI/Rect.h"
#include "Engine/UI/UiDrawList.h"

namespace Engine::UI {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;

    // Positions the children now inside the object's own rectangle.
    void SetLayoutNow();
    // The same, with the rectangle already known (the widget walk).
    void SetLayoutNow(const Rect& ownRect);

protected:
    virtual bool vertical() const = 0;

private:
    std::vector<RectTransform*> LaidOutChildren() const;
};

}  // namespace Engine::UI
