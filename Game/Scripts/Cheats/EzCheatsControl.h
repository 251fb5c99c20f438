#pragma once
// One control of the developers' cheat menu, kept from frame to frame: what
// it shows, its value, its children (for rows and columns) and who hears its
// clicks and edits. The menu is built once from these; whatever draws it (the
// immediate-mode widgets in a windowed run, nothing headless) reads them each
// frame and hands the user's clicks and edits back through Click, SetIsOn,
// SetValue, Select and SetText, which tell the listeners exactly as a
// player's touch would. Tests and scripts press them the same way.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Math/Math.h"

class EzCheatsControl {
public:
    enum class Kind { YLayout, XLayout, Label, Button, InputField, Toggle, Slider, Dropdown };

    explicit EzCheatsControl(Kind kind) : kind_(kind) {}
    EzCheatsControl(const EzCheatsControl&) = delete;
    EzCheatsControl& operator=(const EzCheatsControl&) = delete;

    Kind kind() const { return kind_; }

    // The look, copied from the template the control was made from.
    std::string text;                   // a label's text, a button's or a toggle's caption
    std::optional<Engine::Color> color;  // a label's text colour, a button's tint
    float spacing = 6;                  // rows and columns: the gap between children, in pixels
    float minValue = 0, maxValue = 1;   // a slider's range

    // A new control like `prototype` (its look, no children, no listeners)
    // added as the last child.
    std::shared_ptr<EzCheatsControl> AddChildLike(const EzCheatsControl& prototype);
    const std::vector<std::shared_ptr<EzCheatsControl>>& children() const { return children_; }

    // Buttons.
    Engine::Event<> onClick;
    void Click();

    // Toggles: a change tells the listeners, setting the same state does not.
    Engine::Event<bool> onToggle;
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    // Sliders: the value stays inside the range.
    Engine::Event<float> onSlide;
    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    // Drop-downs: the options and the index chosen (0 with no options).
    Engine::Event<int> onSelect;
    std::vector<std::string> options;
    int selected() const { return selected_; }
    void Select(int index);
    void SelectWithoutNotify(int index);
    // The option's text, or empty.
    std::string selectedText() const;

    // Text fields.
    Engine::Event<std::string> onEdit;
    const std::string& fieldText() const { return fieldText_; }
    void SetText(const std::string& fieldText);
    void SetTextWithoutNotify(const std::string& fieldText) { fieldText_ = fieldText; }

private:
    Kind kind_;
    std::vector<std::shared_ptr<EzCheatsControl>> children_;
    bool isOn_ = false;
    float value_ = 0;
    int selected_ = 0;
    std::string fieldText_;
};
