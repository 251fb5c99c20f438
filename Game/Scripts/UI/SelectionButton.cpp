/*
 * Decides at release whether a press was a tap or a drag. OnPressed records the start point,
 * Update hands the press to the strip once it has moved too far, and OnReleased either selects or
 * stops the strip. Initialize has to run first, since it connects the press callbacks and gathers
 * the other buttons that Select will deselect.
 */
#include "Game/Scripts/UI/SelectionButton.h"

#include "Engine/Input/Input.h"
#include "Engine/Tween/TransformTweens.h"
#include "Game/Scripts/UI/ExtensionMethods.h"
#include "Game/Scripts/UI/SelectionGroupScrollRect.h"

namespace {
Engine::Vector3 Pointer() {
    Engine::Vector2 p = Engine::Input::mousePosition();
    return {p.x, p.y, 0};
}
}  // namespace

void SelectionButton::Awake() { baseScale = transform().localScale().x; }

void SelectionButton::OnDestroy() { onSelected = nullptr; }

void SelectionButton::ScaleTo(float factor, float duration) {
    Engine::TransformTweens::Scale(transform(), baseScale * factor, duration);
}

void SelectionButton::Initialize(const std::vector<SelectionButton*>& selectionGroupButtons) {
    button_ = GetComponent<Engine::UI::Button>();
    buttonImage_ = GetComponent<Engine::UI::Image>();
    _groupOtherButtons.clear();
    for (SelectionButton* b : selectionGroupButtons)
        if (b != this) _groupOtherButtons.emplace_back(b);
    ExtensionMethods::ApplySelectionAttributes(
        *this, [this] { OnPressed(); }, [this] { OnReleased(); }, true, 0, 0.3f);
}

void SelectionButton::OnPressed() {
    touchPivot = Pointer();
    isPressing = true;
    isScrollingInitiated = false;
}

void SelectionButton::Update() {
    SelectionGroupScrollRect* strip = _groupScrollRect.Get();
    if (!isPressing || !strip || isScrollingInitiated) return;
    // Strictly farther: at a threshold of 20, a move of exactly 20 is still a tap. Without a strip
    // every press stays a tap.
    if (Engine::Vector3::Distance(Pointer(), touchPivot) > strip->scrollThreshold) {
        isScrollingInitiated = true;
        strip->StartScrolling();
    }
}

void SelectionButton::OnReleased() {
    isPressing = false;
    if (isSelectable && isSelected) ScaleTo(1.15f, 0.15f);
    if (!isScrollingInitiated)
        Select();
    else if (SelectionGroupScrollRect* strip = _groupScrollRect.Get())
        strip->isScrolling = false;
}

void SelectionButton::Select() {
    if (!isSelectable) return;
    ScaleTo(1.15f, 0.15f);
    OnSelected();
    isSelected = true;
}

void SelectionButton::Deselect() {
    // Select calls this on the whole rest of the group; the check keeps buttons that were not
    // selected from starting a tween.
    if (!isSelected) return;
    ScaleTo(1, 0.15f);
    OnDeselected();
    isSelected = false;
}

void SelectionButton::OnSelected() {
    for (const auto& other : _groupOtherButtons)
        if (SelectionButton* b = other.Get()) b->Deselect();
}

void SelectionButton::ApplyInfo(const std::string& sprite) {
    if (Engine::UI::Image* icon = _icon.Get()) icon->sprite = sprite;
}
