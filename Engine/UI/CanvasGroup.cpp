/*
 * Answers opacity and input questions by walking from an object to its ancestors. The three
 * queries share WalkGroups and differ only in what their visitor gathers and whether it ends the
 * walk early; with no enabled group the answers are 1 and true.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Math/Math.h"
#include "Engine/Scene/GameObject.h"

namespace Engine::UI {

namespace {
// Visits the enabled groups from `object` upward until one ignores its
// parents; `visit` returns false to stop early.
template <class F>
void WalkGroups(const GameObject& object, F&& visit) {
    for (const GameObject* g = &object; g; g = g->parent()) {
        bool stop = false;
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Only noted here, so that other groups on the same object still count before the walk
            // stops.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1;
    WalkGroups(object, [&](const CanvasGroup& g) {
        a *= Mathf::Clamp01(g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool ok = true;
    // The assignment's value is also the visitor's result, so the first group that forbids
    // interaction ends the walk with ok false.
    WalkGroups(object, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace Engine::UI
