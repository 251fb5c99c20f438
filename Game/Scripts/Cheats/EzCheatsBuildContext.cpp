/*
 * Builds menu controls by copying templates into a container and filling in text, colour, starting
 * value and handler. Controls are made through Add, and handlers are attached through Listen,
 * which also records how to detach them. Row and column methods return a new context around the
 * new group, while the other builders return the same one for chaining. The templates pointer must
 * be set, as the prototypes are read through it; the undo list may be null.
 */
#include "Game/Scripts/Cheats/EzCheatsBuildContext.h"

std::shared_ptr<EzCheatsControl> EzCheatsBuildContext::Add(const EzCheatsControl& prototype) {
    return _container->AddChildLike(prototype);
}

template <class... Args, class Handler>
void EzCheatsBuildContext::Listen(const std::shared_ptr<EzCheatsControl>& control,
                                  Engine::Event<Args...> EzCheatsControl::*event, Handler handler) {
    const auto token = ((*control).*event).Subscribe(std::move(handler));
    // Without an undo list the handler stays attached for as long as the control's event exists.
    if (!_unsubscribeActions) return;
    // The list must not own the control: a strong pointer here would keep it alive until the list
    // is cleared. If the control has gone, its event has gone too and there is nothing to detach.
    std::weak_ptr<EzCheatsControl> weak = control;
    _unsubscribeActions->push_back([weak, event, token] {
        if (auto c = weak.lock()) ((*c).*event).Unsubscribe(token);
    });
}

EzCheatsBuildContext EzCheatsBuildContext::Layout(const EzCheatsControl& prototype, const Configure& configure) {
    auto group = Add(prototype);
    // Runs while the group is still empty, so it can set things such as the spacing but finds no
    // children.
    if (configure) configure(*group);
    // Calls chained after this fill the new group, not the outer container; for a second row,
    // start again from the outer context.
    return EzCheatsBuildContext(group, _templates, _unsubscribeActions);
}

EzCheatsBuildContext EzCheatsBuildContext::YLayout(const Configure& configure) {
    return Layout(_templates->YLayout, configure);
}

EzCheatsBuildContext EzCheatsBuildContext::XLayout(const Configure& configure) {
    return Layout(_templates->XLayout, configure);
}

EzCheatsBuildContext& EzCheatsBuildContext::Label(const std::string& text, std::optional<Engine::Color> color,
                                                  const Configure& configure) {
    std::shared_ptr<EzCheatsControl> ignored;
    return Label(ignored, text, color, configure);
}

EzCheatsBuildContext& EzCheatsBuildContext::Label(std::shared_ptr<EzCheatsControl>& out, const std::string& text,
                                                  std::optional<Engine::Color> color, const Configure& configure) {
    out = Add(_templates->Label);
    out->text = text;
    if (color) out->color = color;
    // Runs last, so it can override the text and colour set above.
    if (configure) configure(*out);
    return *this;
}

EzCheatsBuildContext& EzCheatsBuildContext::Button(const std::string& caption, std::function<void()> action,
                                                   std::optional<Engine::Color> color, const Configure& configure) {
    auto button = Add(_templates->Button);
    // Calling an empty std::function throws, so a button without an action gets no listener.
    if (action) Listen(button, &EzCheatsControl::onClick, std::move(action));
    if (color) button->color = color;
    button->text = caption;
    if (configure) configure(*button);
    return *this;
}

EzCheatsBuildContext& EzCheatsBuildContext::InputField(const std::string& text,
                                                       std::function<void(const std::string&)> onChange,
                                                       const Configure& configure) {
    std::shared_ptr<EzCheatsControl> ignored;
    return InputField(ignored, text, std::move(onChange), configure);
}

EzCheatsBuildContext& EzCheatsBuildContext::InputField(std::shared_ptr<EzCheatsControl>& out, const std::string& text,
                                                       std::function<void(const std::string&)> onChange,
                                                       const Configure& configure) {
    out = Add(_templates->InputField);
    if (!text.empty()) out->SetTextWithoutNotify(text);
    // Attached after the starting text but before configure, so a configure that changes the text
    // through SetText does reach onChange; SetTextWithoutNotify does not.
    if (onChange) Listen(out, &EzCheatsControl::onEdit, std::move(onChange));
    if (configure) configure(*out);
    return *this;
}

EzCheatsBuildContext& EzCheatsBuildContext::Slider(float value, std::function<void(float)> onChange) {
    auto slider = Add(_templates->Slider);
    // The value is clamped to the range copied from the template: with 0 to 1, a value of 5 starts
    // at 1.
    slider->SetValueWithoutNotify(value);
    if (onChange) Listen(slider, &EzCheatsControl::onSlide, std::move(onChange));
    return *this;
}

EzCheatsBuildContext& EzCheatsBuildContext::Toggle(const std::string& caption, bool isOn,
                                                   std::function<void(bool)> onChange, const Configure& configure) {
    auto toggle = Add(_templates->Toggle);
    toggle->text = caption;
    toggle->SetIsOnWithoutNotify(isOn);
    if (onChange) Listen(toggle, &EzCheatsControl::onToggle, std::move(onChange));
    if (configure) configure(*toggle);
    return *this;
}

EzCheatsBuildContext& EzCheatsBuildContext::Dropdown(const std::vector<std::string>& options,
                                                     const std::string& initial, std::function<void(int)> onChange) {
    std::shared_ptr<EzCheatsControl> ignored;
    return Dropdown(ignored, options, initial, std::move(onChange));
}

EzCheatsBuildContext& EzCheatsBuildContext::Dropdown(std::shared_ptr<EzCheatsControl>& out,
                                                     const std::vector<std::string>& options,
                                                     const std::string& initial, std::function<void(int)> onChange) {
    out = Add(_templates->Dropdown);
    // Filled before the selection, because SelectWithoutNotify clamps to the options present and
    // would turn any index into 0.
    out->options = options;
    // The last option equal to the initial text wins; none starts on the first.
    int index = 0;
    // With options A, B, A and the initial text A, the loop runs on past 0 and ends with index 2.
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i] == initial) index = static_cast<int>(i);
    out->SelectWithoutNotify(index);
    if (onChange) Listen(out, &EzCheatsControl::onSelect, std::move(onChange));
    return *this;
}
