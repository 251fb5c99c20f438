/*
 * Works out where a widget lands by recursing from its object up to the root canvas; on the way
 * back each level composes its scale and pivot point onto the parent's mapping. Nothing is cached,
 * so setters need no refresh and each query walks the ancestors again. The edge, size and position
 * setters solve the same layout equations backwards and store the result in the anchored position
 * and size delta.
 */
#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"

namespace Engine::UI {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Vector2 UiAffine::Inverse(Vector2 p) const {
    // A widget squashed to nothing on one axis maps every point onto its pivot.
    return {scale.x != 0 ? (p.x - offset.x) / scale.x : 0.0f, scale.y != 0 ? (p.y - offset.y) / scale.y : 0.0f};
}

Rect UiPlacement::WindowRect(float windowHeight) const {
    // A negative scale swaps the corners, so they are sorted before use. Subtracting the upper
    // edge flips y: in a window 600 high, a top at 500 becomes 100.
    Vector2 a = toWindow.Apply(localRect.min());
    Vector2 b = toWindow.Apply(localRect.max());
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return {x0, windowHeight - y1, x1 - x0, y1 - y0};
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + Mul(sizeDelta_, Vector2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
    // Only the lower left corner moves; the pivot term keeps offsetMax fixed. With pivot 0.5,
    // position 0 and size 100, changing -50 to -30 gives shift 20, size 80 and position 10, so the
    // upper edge stays at 50.
    Vector2 shift = v - offsetMin();
    sizeDelta_ -= shift;
    anchoredPosition_ += Mul(shift, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 shift = v - offsetMax();
    sizeDelta_ += shift;
    anchoredPosition_ += Mul(shift, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // Solves SizeIn for the delta: anchors 0 to 1 in a parent 800 wide with size 300 store -500.
    Vector2 parentSize = ParentPlacement().localRect.size();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {};
    sizeDelta_ = {};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // When the anchors are apart, the reference is the point at the pivot's fraction between them.
    Vector2 a = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return parentRect.min() + Mul(a, parentRect.size());
}

Vector2 RectTransform::SizeIn(const Rect& parentRect) const {
    return Mul(anchorMax_ - anchorMin_, parentRect.size()) + sizeDelta_;
}

UiPlacement RectTransform::ParentPlacement() const {
    const GameObject* parent = gameObject().parent();
    return parent ? PlacementOf(*parent) : WindowPlacement(1);
}

Rect RectTransform::rect() const { return placement().localRect; }

UiPlacement RectTransform::placement() const { return PlacementOf(gameObject()); }

Rect RectTransform::windowRect() const { return placement().WindowRect(Canvas::windowSize().y); }

Vector3 RectTransform::position() const {
    Vector2 p = placement().toWindow.Apply({0, 0});
    return {p.x, p.y, depth_};
}

void RectTransform::SetPosition(Vector3 screenPoint) {
    if (const Canvas* c = GetComponent<Canvas>(); c && c->isRootCanvas()) return;  // the window places it
    UiPlacement parent = ParentPlacement();
    Vector2 local = parent.toWindow.Inverse({screenPoint.x, screenPoint.y});
    anchoredPosition_ = local - AnchorReference(parent.localRect);
}

Vector2 RectTransform::pivotInParent() const {
    return AnchorReference(ParentPlacement().localRect) + anchoredPosition_;
}

void RectTransform::SetPivotInParent(Vector2 p) {
    anchoredPosition_ = p - AnchorReference(ParentPlacement().localRect);
}

Vector2 RectTransform::WindowToLocal(Vector2 windowPoint) const {
    return placement().toWindow.Inverse({windowPoint.x, Canvas::windowSize().y - windowPoint.y});
}

UiPlacement RectTransform::WindowPlacement(float scaleFactor) {
    Vector2 window = Canvas::windowSize();
    // A factor of zero or below cannot be divided by, so it counts as 1. At factor 2 a 1920 by
    // 1080 window is 960 by 540 units, centred on the origin.
    float s = scaleFactor > 0 ? scaleFactor : 1.0f;
    Vector2 size = window / s;
    return {{{s, s}, window * 0.5f}, {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}};
}

UiPlacement RectTransform::PlaceChild(const GameObject& child, const UiPlacement& parent) {
    return Place(child.GetComponent<RectTransform>(), child.transform().localScale(), parent);
}

UiPlacement RectTransform::Place(const RectTransform* rt, Vector3 s, const UiPlacement& parent) {
    // Without a layout rectangle only the scale applies, and children are laid out in the parent's
    // rectangle.
    if (!rt) return {parent.toWindow.Compose({{s.x, s.y}, {}}), parent.localRect};
    Vector2 size = rt->SizeIn(parent.localRect);
    Vector2 pivotAt = rt->AnchorReference(parent.localRect) + rt->anchoredPosition_;
    Rect local{-rt->pivot_.x * size.x, -rt->pivot_.y * size.y, size.x, size.y};
    return {parent.toWindow.Compose({{s.x, s.y}, pivotAt}), local};
}

UiPlacement RectTransform::PlacementOf(const GameObject& object) {
    // The root canvas ends the recursion; its own anchors and local scale are not used.
    if (const Canvas* c = object.GetComponent<Canvas>(); c && c->isRootCanvas())
        return WindowPlacement(c->scaleFactor());
    const GameObject* parent = object.parent();
    return PlaceChild(object, parent ? PlacementOf(*parent) : WindowPlacement(1));
}

}  // namespace Engine::UI
