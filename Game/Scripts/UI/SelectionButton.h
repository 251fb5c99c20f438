#pragma once
// One of a group of mutually exclusive buttons, possibly sitting in a strip
// that the finger can drag sideways. A short press selects the button (it
// grows a little) and deselects the others; a press that travels farther
// than the strip's threshold turns into a drag of the strip and selects
// nothing. Selection tweens run on game time.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

class SelectionGroupScrollRect;

class SelectionButton : public Engine::Component {
public:
    int buttonIndex = 0;
    bool isSelected = false;
    bool isSelectable = true;

    Engine::UI::Button* Button() const { return button_.Get(); }
    Engine::UI::Image* ButtonImage() const { return buttonImage_.Get(); }

    virtual void Initialize(const std::vector<SelectionButton*>& selectionGroupButtons);
    void Select();
    void Deselect();
    virtual void ApplyInfo(const std::string& sprite);
    void SetSelectionListener(std::function<void(int)> listener) { onSelected = std::move(listener); }

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<SelectionGroupScrollRect> _groupScrollRect;

protected:
    virtual void OnPressed();
    virtual void OnReleased();
    virtual void OnSelected();
    virtual void OnDeselected() {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::vector<Engine::Ref<SelectionButton>> _groupOtherButtons;
    float baseScale = 1;
    bool isPressing = false;
    bool isScrollingInitiated = false;
    std::function<void(int)> onSelected;
    Engine::Vector3 touchPivot{};

private:
    void ScaleTo(float factor, float duration);
    Engine::Ref<Engine::UI::Button> button_;
    Engine::Ref<Engine::UI::Image> buttonImage_;
};
