/*
 * Flattens the canvases of one scene into a list of nodes by walking each canvas's objects depth
 * first. Collect chooses and sorts the canvases that sort on their own, seeds the fade and input
 * state from the groups above each, and hands them to one Walker that appends to a shared vector.
 * Alpha, raycasts and clip travel down the tree by value, so what one branch changes does not
 * reach its siblings.
 */
#include "Engine/UI/UiTreeWalk.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {

struct Inherited {
    float alpha = 1;
    bool raycasts = true;
    UiClip clip;
};

// What one object carries that matters to the walk, found in one pass over
// its components (the walk visits every widget every frame).
struct Parts {
    const RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    LayoutGroup* layout = nullptr;
    const Graphic* graphic = nullptr;
    bool mask = false;
};

class Walker {
public:
    // The window height is read once here, so all rects of one walk are converted with the same
    // height.
    explicit Walker(std::vector<UiNode>& out) : out_(out), windowHeight_(Canvas::windowSize().y) {}

    // `placement` is the object's own when `isCanvasRoot`, otherwise its parent's.
    void Visit(GameObject& object, const UiPlacement& given, Inherited in, bool isCanvasRoot) {
        // An inactive object takes its whole subtree out of the list. A canvas root skips the
        // test, as Collect has already chosen it.
        if (!isCanvasRoot && !object.activeSelf()) return;
        Parts parts;
        for (const auto& c : object.components()) {
            Component* comp = c.get();
            // Taken before the enabled test, so a disabled RectTransform still places its object.
            if (auto* rt = dynamic_cast<const RectTransform*>(comp)) {
                parts.rect = rt;
                continue;
            }
            if (!comp->enabled()) continue;
            if (auto* g = dynamic_cast<const Graphic*>(comp)) {
                if (!parts.graphic) parts.graphic = g;
            } else if (auto* group = dynamic_cast<const CanvasGroup*>(comp)) {
                // The reset comes before this group's own values are applied: under a parent alpha
                // of 0.5, a group of 0.8 gives 0.4, but 0.8 when it ignores its parents.
                if (group->ignoreParentGroups) {
                    in.alpha = 1;
                    in.raycasts = true;
                }
                in.alpha *= Mathf::Clamp01(group->alpha);
                in.raycasts = in.raycasts && group->blocksRaycasts;
            } else if (auto* layout = dynamic_cast<LayoutGroup*>(comp)) {
                if (!parts.layout) parts.layout = layout;
            } else if (dynamic_cast<const RectMask*>(comp)) {
                parts.mask = true;
            } else if (auto* canvas = dynamic_cast<const Canvas*>(comp)) {
                parts.canvas = canvas;
            }
        }
        // A nested canvas with an order of its own is drawn in its own turn.
        if (!isCanvasRoot && parts.canvas && parts.canvas->overrideSorting) return;

        const UiPlacement placement =
            isCanvasRoot ? given : RectTransform::Place(parts.rect, object.transform().localScale(), given);
        if (parts.layout) parts.layout->SetLayoutNow(placement.localRect);

        UiNode node;
        node.object = &object;
        node.graphic = parts.graphic;
        node.context.windowRect = placement.WindowRect(windowHeight_);
        node.context.alpha = in.alpha;
        // Absolute values keep mirrored widgets at a positive scale: a scale of (1, -2) gives a
        // uniformScale of 1 and a fontScale of 2.
        node.context.uniformScale = std::min(std::fabs(placement.toWindow.scale.x), std::fabs(placement.toWindow.scale.y));
        node.context.fontScale = std::fabs(placement.toWindow.scale.y);
        node.context.clip = in.clip;
        node.catchesPointer = parts.graphic && parts.graphic->raycastTarget && in.raycasts;
        // Objects without a graphic are listed too, with a null graphic and catchesPointer false.
        out_.push_back(node);

        // Applied after the node is stored, so a mask clips its descendants but not its own
        // graphic. Nested masks intersect and can only narrow the area.
        if (parts.mask) {
            const Rect& r = node.context.windowRect;
            in.clip.clip = in.clip.clipped ? Rect::Intersect(in.clip.clip, r) : r;
            in.clip.clipped = true;
        }
        const auto& children = object.children();
        for (size_t i = 0; i < children.size(); ++i) Visit(*children[i], placement, in, false);
    }

private:
    std::vector<UiNode>& out_;
    float windowHeight_;
};

}  // namespace

std::vector<UiNode> UiTreeWalk::Collect(Scene& scene) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::LiveCanvases())
        if (&c->gameObject().scene() == &scene && c->sortsOnItsOwn()) canvases.push_back(c);
    // The sort is stable so that canvases of equal sortOrder keep their order from LiveCanvases.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });

    std::vector<UiNode> nodes;
    nodes.reserve(256);
    Walker walker(nodes);
    for (Canvas* c : canvases) {
        GameObject& object = c->gameObject();
        // Starts afresh for each canvas. The clip is not filled in from above, so a mask over a
        // nested canvas with its own turn does not cut it.
        Inherited in;
        // Groups above a nested canvas still fade it and its input.
        if (const GameObject* parent = object.parent()) {
            in.alpha = CanvasGroup::EffectiveAlpha(*parent);
            in.raycasts = CanvasGroup::AllowsRaycasts(*parent);
        }
        walker.Visit(object, RectTransform::PlacementOf(object), in, true);
    }
    return nodes;
}

}  // namespace Engine::UI
