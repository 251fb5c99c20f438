/*
 * Drags the strip by adding the pointer's sideways travel to the position it had when the drag
 * began. Initialize fixes the borders once from the current layout and connects the strip's own
 * presses. A button on the strip can also start the drag through StartScrolling.
 */
#include "Game/Scripts/UI/SelectionGroupScrollRect.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/PressRelay.h"

void SelectionGroupScrollRect::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    Engine::UI::RectTransform* c = content.Get();
    Engine::UI::RectTransform* v = viewport.Get();
    if (!c || !v) return;
    // Keep the strip's width but start it at the left edge of its anchors:
    // the left inset moves over to the right edge.
    Engine::Vector2 lo = c->offsetMin(), hi = c->offsetMax();
    // Both edges shift by the same amount: offsets 40 and -20 become 0 and -60, so the width
    // holds.
    c->SetOffsetMax({hi.x - lo.x, hi.y});
    c->SetOffsetMin({0, lo.y});

    const float vx = v->pivotInParent().x, vw = v->rect().width;
    const float cx = c->pivotInParent().x, cw = c->rect().width;
    // The cx terms cancel out. With a centred pivot, vx 0, vw 600 and cw 1000, the range is -200
    // (right edges meet) to 200 (left edges meet).
    minScrollCoordX_ = vx + vw / 2 - (cx + cw / 2) + cx;
    maxScrollCoordX_ = vx - vw / 2 - (cx - cw / 2) + cx;

    auto& go = c->gameObject();
    Engine::UI::PressRelay* relay = go.GetComponent<Engine::UI::PressRelay>();
    if (relay)
        relay->Clear();
    else
        relay = go.AddComponent<Engine::UI::PressRelay>();
    relay->onPointerUp += [this](const Engine::UI::PointerEventData&) { isScrolling = false; };
    relay->onPointerDown += [this](const Engine::UI::PointerEventData&) { StartScrolling(); };
}

void SelectionGroupScrollRect::StartScrolling() {
    touchPivot = Engine::Input::mousePosition();
    if (Engine::UI::RectTransform* c = content.Get()) scrollPivotCoordX = c->pivotInParent().x;
    isScrolling = true;
}

void SelectionGroupScrollRect::Update() {
    Engine::UI::RectTransform* c = content.Get();
    if (!isScrolling || !c) return;
    float x = scrollPivotCoordX + (Engine::Input::mousePosition().x - touchPivot.x);
    if (x < minScrollCoordX_)
        x = minScrollCoordX_;
    else if (x > maxScrollCoordX_)
        x = maxScrollCoordX_;
    c->SetPivotInParent({x, 0});
}
