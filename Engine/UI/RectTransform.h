#pragma once
// The layout rectangle of a screen widget. A widget's rectangle is placed in
// its parent's rectangle by two anchors (fractions of the parent, 0..1 on each
// axis), an anchored position (the pivot's offset from the anchor point, in
// canvas units, y up) and a size delta (how much larger the rectangle is than
// the span between the anchors). The pivot is the point of the rectangle that
// sits at the anchored position, and the point that scaling grows from.
//
// Placement follows the GameObject tree up to the root Canvas, which covers
// the window; the Transform's local scale (x, y) scales a widget and
// everything below it around the pivot. The Transform's position and rotation
// are not used by widgets: move a widget through its anchored position.
//
// Screen positions (position(), SetPosition) are window pixels with the origin
// at the bottom left and y up, the convention of a camera's screen points, so
// a widget can be put over a 3D object. Window rectangles (windowRect) use the
// draw list's convention: origin top left, y down.
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Rect.h"

namespace Engine::UI {

class Canvas;

// Scale then offset: maps a widget's local units (origin at its pivot, y up)
// to window pixels (origin bottom left, y up).
struct UiAffine {
    Vector2 scale{1, 1};
    Vector2 offset{};
    Vector2 Apply(Vector2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
    Vector2 Inverse(Vector2 p) const;
    // This mapping applied after `inner`.
    UiAffine Compose(const UiAffine& inner) const {
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, Apply(inner.offset)};
    }
};

// Where a widget ends up: its rectangle in its own local units and the
// mapping from those units to the window.
struct UiPlacement {
    UiAffine toWindow;
    Rect localRect;
    // The local rectangle in window pixels, origin top left, y down.
    Rect WindowRect(float windowHeight) const;
};

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 mn, Vector2 mx) { anchorMin_ = mn; anchorMax_ = mx; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    // The anchored position with a depth; the depth has no effect on drawing.
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, depth_}; }
    void SetAnchoredPosition3D(Vector3 v) { anchoredPosition_ = {v.x, v.y}; depth_ = v.z; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; }

    // Edges relative to the anchors: lower left corner and upper right corner.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Makes the rectangle `size` long on one axis, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Fills the parent: anchors at the corners, no offsets.
    void Stretch();

    // The rectangle in its own units, relative to the pivot (y up).
    Rect rect() const;
    UiPlacement placement() const;
    Rect windowRect() const;
    Vector2 windowCenter() const { return windowRect().center(); }
    // The pivot in screen pixels (bottom left origin, y up), z = depth.
    Vector3 position() const;
    // Moves the pivot to a screen point by changing the anchored position.
    void SetPosition(Vector3 screenPoint);
    // The pivot's place in the parent's units, from the parent's pivot (what
    // a strip that scrolls inside its viewport moves).
    Vector2 pivotInParent() const;
    void SetPivotInParent(Vector2 p);
    // A window pixel (top left origin) in this widget's local units.
    Vector2 WindowToLocal(Vector2 windowPoint) const;

    // The placement of any object under a canvas; an object without a
    // RectTransform fills its parent. Objects outside every canvas are placed
    // as if in a canvas of scale 1 covering the window.
    static UiPlacement PlacementOf(const GameObject& object);
    // The placement of `child` inside a parent already placed.
    static UiPlacement PlaceChild(const GameObject& child, const UiPlacement& parent);
    // The same with the child's RectTransform (null: none) and local scale known.
    static UiPlacement Place(const RectTransform* rect, Vector3 localScale, const UiPlacement& parent);
    // The whole window at the given scale factor.
    static UiPlacement WindowPlacement(float scaleFactor);

    // The size this rectangle takes inside a parent rectangle.
    Vector2 SizeIn(const Rect& parentRect) const;

private:
    // Pivot position inside the parent rectangle before the anchored position.
    Vector2 AnchorReference(const Rect& parentRect) const;
    UiPlacement ParentPlacement() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
    float depth_ = 0;
};

}  // namespace Engine::UI
