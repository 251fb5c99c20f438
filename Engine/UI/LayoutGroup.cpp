/*
 * Places children in two passes: the first settles each size and the total length, the second
 * writes anchors, sizes and positions. The total has to be known first because alignment shifts
 * the whole block. One routine serves both directions by mapping width and height to main and
 * cross according to vertical().
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    // Children switched off themselves take no slot and leave no gap; the state of the parents is
    // not considered.
    for (const auto& child : gameObject().children())
        if (child->activeSelf())
            if (RectTransform* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

void LayoutGroup::SetLayoutNow() {
    const RectTransform* own = GetComponent<RectTransform>();
    SetLayoutNow(own ? own->rect() : RectTransform::PlacementOf(gameObject()).localRect);
}

void LayoutGroup::SetLayoutNow(const Rect& ownRect) {
    std::vector<RectTransform*> children = LaidOutChildren();
    // Also keeps the division by n below from dividing by zero.
    if (children.empty()) return;
    const bool v = vertical();
    const float n = static_cast<float>(children.size());
    // Work in "main" (along the line) and "cross" terms, measured from the
    // rectangle's top left corner with the main axis running right or down.
    const float innerW = ownRect.width - padding.left - padding.right;
    const float innerH = ownRect.height - padding.top - padding.bottom;
    const float mainAvail = v ? innerH : innerW;
    const float crossAvail = v ? innerW : innerH;
    const bool controlMain = v ? childControlHeight : childControlWidth;
    const bool controlCross = v ? childControlWidth : childControlHeight;
    const float mainAlign = v ? AnchorFractionY(childAlignment) : AnchorFractionX(childAlignment);
    const float crossAlign = v ? AnchorFractionX(childAlignment) : AnchorFractionY(childAlignment);
    // With 320 available, spacing 10 and three children, each gets (320 - 20) / 3 = 100.
    const float sharedMain = (mainAvail - spacing * (n - 1)) / n;

    std::vector<Vector2> sizes;  // (main, cross)
    float total = spacing * (n - 1);
    for (RectTransform* c : children) {
        Vector2 own = c->SizeIn(ownRect);
        float main = controlMain ? sharedMain : (v ? own.y : own.x);
        float cross = controlCross ? crossAvail : (v ? own.x : own.y);
        sizes.push_back({main, cross});
        total += main;
    }

    // The leftover length is shared out by the alignment fraction: padding 10, 300 available,
    // total 200 and fraction 0.5 start the line at 10 + 50 = 60. If the children overflow, the
    // leftover is negative and a centred block sticks out equally at both ends.
    float cursor = (v ? padding.top : padding.left) + (mainAvail - total) * mainAlign;
    const float crossStart = v ? padding.left : padding.top;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        const float main = sizes[i].x, cross = sizes[i].y;
        const float crossPos = crossStart + (crossAvail - cross) * crossAlign;
        const float left = v ? crossPos : cursor;
        const float top = v ? cursor : crossPos;
        const float w = v ? cross : main;
        const float h = v ? main : cross;
        // Anchored to the top left corner so the placement does not depend on
        // the child's previous anchors.
        c->SetAnchors({0, 1}, {0, 1});
        c->SetSizeDelta({w, h});
        Vector2 p = c->pivot();
        // The position is that of the pivot, and y runs up, hence the minus sign. With top 20,
        // height 40 and pivot y 0.5 it is -(20 + 20) = -40.
        c->SetAnchoredPosition({left + p.x * w, -(top + (1 - p.y) * h)});
        cursor += main + spacing;
    }
}

}  // namespace Engine::UI
