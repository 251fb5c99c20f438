/*
 * Holds one control's state and tells listeners about changes. The setters that notify store first
 * and raise afterwards, so a listener that reads the control sees the new value, and setting an
 * equal value again raises nothing. The slider and drop-down setters clamp through their
 * WithoutNotify forms and compare the stored results.
 */
#include "Game/Scripts/Cheats/EzCheatsControl.h"

#include <algorithm>

std::shared_ptr<EzCheatsControl> EzCheatsControl::AddChildLike(const EzCheatsControl& prototype) {
    // Values, options and children are not copied: a new slider holds 0 until its value is set,
    // even if its range starts higher.
    auto child = std::make_shared<EzCheatsControl>(prototype.kind_);
    child->text = prototype.text;
    child->color = prototype.color;
    child->spacing = prototype.spacing;
    child->minValue = prototype.minValue;
    child->maxValue = prototype.maxValue;
    children_.push_back(child);
    return child;
}

void EzCheatsControl::Click() {
    if (onClick.HasListeners()) onClick.Raise();
}

void EzCheatsControl::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    if (onToggle.HasListeners()) onToggle.Raise(on);
}

void EzCheatsControl::SetValueWithoutNotify(float value) {
    // std::clamp needs its low bound first, so a reversed range is put in order: from 10 to 0, a
    // value of 12 gives 10.
    value_ = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void EzCheatsControl::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before && onSlide.HasListeners()) onSlide.Raise(value_);
}

void EzCheatsControl::SelectWithoutNotify(int index) {
    const int last = static_cast<int>(options.size()) - 1;
    selected_ = last < 0 ? 0 : std::clamp(index, 0, last);
}

void EzCheatsControl::Select(int index) {
    const int before = selected_;
    SelectWithoutNotify(index);
    if (selected_ != before && onSelect.HasListeners()) onSelect.Raise(selected_);
}

std::string EzCheatsControl::selectedText() const {
    // The options are public and may have shrunk since the selection was made, so the index is
    // checked again.
    return selected_ >= 0 && selected_ < static_cast<int>(options.size()) ? options[static_cast<size_t>(selected_)]
                                                                          : std::string();
}

void EzCheatsControl::SetText(const std::string& fieldText) {
    if (fieldText == fieldText_) return;
    fieldText_ = fieldText;
    if (onEdit.HasListeners()) onEdit.Raise(fieldText_);
}
