/*
 * Turns one pointer sample per call into exit, enter, down, drag, up and click calls, in that
 * order. Process finds the object under the pointer, updates the hovered chain, then handles the
 * press; every notification goes through Send to the matching components of one object. The
 * targets chosen at the down are kept until the up, so a drag carries on after the pointer has
 * left the widget. What is remembered between calls is held in Refs, so an object destroyed
 * meanwhile reads as null.
 */
#include "Engine/UI/UiEventSystem.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/UiHitTest.h"

namespace Engine::UI {

namespace {

// The handlers of kind H on one object, held weakly so that a handler that
// destroys another (or its own object) cannot leave a dangling call.
template <class H>
std::vector<Ref<Component>> HandlersOn(const GameObject* object) {
    std::vector<Ref<Component>> out;
    if (!object || !object->activeInHierarchy()) return out;
    for (const auto& c : object->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) out.emplace_back(c.get());
    return out;
}

template <class H>
bool HasHandler(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    for (const auto& c : object->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// Gathers the handlers first, then checks each again just before its call, since an earlier
// handler may have destroyed or disabled it.
template <class H, class F>
void Send(const GameObject* object, F&& call) {
    for (const Ref<Component>& c : HandlersOn<H>(object))
        if (Component* live = c.Get(); live && live->isActiveAndEnabled()) call(*dynamic_cast<H*>(live));
}

// The nearest object from `from` upward that takes presses (a down or a
// click handler).
GameObject* PressTargetFrom(GameObject* from) {
    for (GameObject* g = from; g; g = g->parent())
        if (HasHandler<IPointerDownHandler>(g) || HasHandler<IPointerClickHandler>(g)) return g;
    return nullptr;
}

template <class H>
GameObject* NearestWith(GameObject* from) {
    for (GameObject* g = from; g; g = g->parent())
        if (HasHandler<H>(g)) return g;
    return nullptr;
}

}  // namespace

UiEventSystem& UiEventSystem::Main() {
    static UiEventSystem system;
    return system;
}

PointerSample UiEventSystem::SampleFromInput() {
    PointerSample s;
    s.position = Input::mousePosition();
    s.down = Input::GetMouseButtonDown(0);
    s.held = Input::GetMouseButton(0);
    s.up = Input::GetMouseButtonUp(0);
    return s;
}

void UiEventSystem::ProcessInput(Scene& scene) { Process(scene, SampleFromInput()); }

void UiEventSystem::Reset() {
    hit_ = nullptr;
    hovered_.clear();
    pressTarget_ = nullptr;
    dragTarget_ = nullptr;
    pressing_ = false;
    // Makes the next Process search even without movement and report a zero delta.
    hasLast_ = false;
}

void UiEventSystem::UpdateHover(const PointerEventData& e, GameObject* hit) {
    // Comparing whole ancestor chains keeps a shared parent entered: moving between two children
    // of one panel exits and enters only the children.
    std::vector<Ref<GameObject>> now;
    for (GameObject* g = hit; g; g = g->parent()) now.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& list, const GameObject* g) {
        return std::any_of(list.begin(), list.end(), [g](const Ref<GameObject>& r) { return r.Get() == g; });
    };
    std::vector<Ref<GameObject>> before = std::move(hovered_);
    // Stored before any handler runs; the loops below use the local copies, so a handler that
    // calls Reset does not disturb them.
    hovered_ = now;
    for (const Ref<GameObject>& g : before)
        if (g && !contains(now, g.Get())) Send<IPointerExitHandler>(g.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    // Enters run from the outermost ancestor inward, the reverse of the exits above.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (*it && !contains(before, it->Get()))
            Send<IPointerEnterHandler>(it->Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void UiEventSystem::Process(Scene& scene, const PointerSample& sample) {
    const bool moved = !hasLast_ || sample.position != lastPosition_;
    // A null hit_ with a non-empty hovered_ means the object was destroyed; with an empty one the
    // pointer was simply over nothing.
    const bool hitGone = hit_ == nullptr ? !hovered_.empty() : !hit_->activeInHierarchy();
    const bool search = sample.down || sample.up || pressing_ || moved || hitGone || !sample.present;
    if (!search) return;

    // An absent pointer hits nothing, which makes UpdateHover exit whatever was hovered.
    GameObject* hit = sample.present ? UiHitTest::Raycast(scene, sample.position) : nullptr;
    hit_ = hit;
    PointerEventData e;
    e.position = sample.position;
    e.pressPosition = pressPosition_;
    e.delta = hasLast_ ? sample.position - lastPosition_ : Vector2{};
    e.hit = hit;
    e.pressTarget = pressTarget_.Get();
    lastPosition_ = sample.position;
    hasLast_ = true;

    UpdateHover(e, hit);

    if (sample.down) {
        pressing_ = true;
        pressPosition_ = e.pressPosition = sample.position;
        // The move that led to the press point is not part of the press, so its delta is dropped.
        e.delta = {};
        GameObject* target = PressTargetFrom(hit);
        pressTarget_ = target;
        // Looked up apart from the press target, so a button inside a draggable strip can take the
        // press while the strip takes the drag.
        dragTarget_ = NearestWith<IDragHandler>(hit);
        e.pressTarget = target;
        Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    } else if (pressing_ && moved && sample.held) {
        Send<IDragHandler>(dragTarget_.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
    }

    if (sample.up && pressing_) {
        GameObject* target = pressTarget_.Get();
        // The press is cleared before the up and click handlers run, so they see pressing() as
        // false and find the target in the event.
        pressing_ = false;
        pressTarget_ = nullptr;
        dragTarget_ = nullptr;
        e.pressTarget = target;
        Send<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        // Released over the widget that took the press (or over a child of it).
        if (target && PressTargetFrom(hit) == target)
            Send<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
}

}  // namespace Engine::UI
