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

class Walker {
public:
    explicit Walker(std::vector<UiNode>& out) : out_(out) {}

    void Visit(GameObject& object, const UiPlacement& placement, Inherited in, bool isCanvasRoot) {
        if (!isCanvasRoot) {
            if (!object.activeSelf()) return;
            // A nested canvas with an order of its own is drawn in its own turn.
            if (const Canvas* c = object.GetComponent<Canvas>(); c && c->overrideSorting) return;
        }
        for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (g->ignoreParentGroups) {
                in.alpha = 1;
                in.raycasts = true;
            }
            in.alpha *= Mathf::Clamp01(g->alpha);
            in.raycasts = in.raycasts && g->blocksRaycasts;
        }
        if (LayoutGroup* layout = object.GetComponent<LayoutGroup>(); layout && layout->enabled())
            layout->SetLayoutNow(placement.localRect);

        UiNode node;
        node.object = &object;
        for (const Graphic* g : object.GetComponents<Graphic>())
            if (g->enabled()) {
                node.graphic = g;
                break;
            }
        node.context.windowRect = placement.WindowRect(Canvas::windowSize().y);
        node.context.alpha = in.alpha;
        node.context.uniformScale = std::min(std::fabs(placement.toWindow.scale.x), std::fabs(placement.toWindow.scale.y));
        node.context.fontScale = std::fabs(placement.toWindow.scale.y);
        node.context.clip = in.clip;
        node.catchesPointer = node.graphic && node.graphic->raycastTarget && in.raycasts;
        out_.push_back(node);

        if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
            Rect r = node.context.windowRect;
            in.clip.clip = in.clip.clipped ? Rect::Intersect(in.clip.clip, r) : r;
            in.clip.clipped = true;
        }
        // Indexing, not iterators: the list is only read here, but a layout
        // group below may look at its siblings.
        const auto& children = object.children();
        for (size_t i = 0; i < children.size(); ++i) {
            GameObject& child = *children[i];
            Visit(child, RectTransform::PlaceChild(child, placement), in, false);
        }
    }

private:
    std::vector<UiNode>& out_;
};

}  // namespace

std::vector<UiNode> UiTreeWalk::Collect(Scene& scene) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : scene.FindObjectsOfType<Canvas>())
        if (c->enabled() && c->sortsOnItsOwn()) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });

    std::vector<UiNode> nodes;
    Walker walker(nodes);
    for (Canvas* c : canvases) {
        GameObject& object = c->gameObject();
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
