#pragma once
// Fills one container of the cheat menu, control after control, in a chain:
//   tab.XLayout().Label("Coins").Button("+50$", [] { ... });
// Every operation adds a copy of the matching template as the container's
// last child and returns this context, except rows (XLayout) and columns
// (YLayout), which return a context for the new row or column. A control's
// starting value is set before its listener is attached, so building never
// runs a change action; each listener attached leaves the step that detaches
// it in the menu's undo list, run when the menu goes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Scripts/Cheats/EzCheatsControl.h"
#include "Game/Scripts/Cheats/EzCheatsTemplates.h"

class EzCheatsBuildContext {
public:
    using Configure = std::function<void(EzCheatsControl&)>;
    using UndoList = std::vector<std::function<void()>>;

    // `templates` and `unsubscribeActions` belong to the menu and outlive
    // every context made for it.
    EzCheatsBuildContext(std::shared_ptr<EzCheatsControl> container, const EzCheatsTemplates* templates,
                         UndoList* unsubscribeActions)
        : _container(std::move(container)), _templates(templates), _unsubscribeActions(unsubscribeActions) {}

    const std::shared_ptr<EzCheatsControl>& container() const { return _container; }

    EzCheatsBuildContext YLayout(const Configure& configure = {});
    EzCheatsBuildContext XLayout(const Configure& configure = {});

    EzCheatsBuildContext& Label(const std::string& text, std::optional<Engine::Color> color = std::nullopt,
                                const Configure& configure = {});
    EzCheatsBuildContext& Label(std::shared_ptr<EzCheatsControl>& out, const std::string& text,
                                std::optional<Engine::Color> color = std::nullopt, const Configure& configure = {});
    EzCheatsBuildContext& Button(const std::string& caption, std::function<void()> action = {},
                                 std::optional<Engine::Color> color = std::nullopt, const Configure& configure = {});
    EzCheatsBuildContext& InputField(const std::string& text, std::function<void(const std::string&)> onChange = {},
                                     const Configure& configure = {});
    EzCheatsBuildContext& InputField(std::shared_ptr<EzCheatsControl>& out, const std::string& text,
                                     std::function<void(const std::string&)> onChange = {},
                                     const Configure& configure = {});
    EzCheatsBuildContext& Slider(float value, std::function<void(float)> onChange = {});
    EzCheatsBuildContext& Toggle(const std::string& caption, bool isOn, std::function<void(bool)> onChange = {},
                                 const Configure& configure = {});
    EzCheatsBuildContext& Dropdown(const std::vector<std::string>& options, const std::string& initial,
                                   std::function<void(int)> onChange = {});
    EzCheatsBuildContext& Dropdown(std::shared_ptr<EzCheatsControl>& out, const std::vector<std::string>& options,
                                   const std::string& initial, std::function<void(int)> onChange = {});

private:
    std::shared_ptr<EzCheatsControl> Add(const EzCheatsControl& prototype);
    EzCheatsBuildContext Layout(const EzCheatsControl& prototype, const Configure& configure);
    // Attaches `handler` to the control's `event` and leaves the undo step.
    template <class... Args, class Handler>
    void Listen(const std::shared_ptr<EzCheatsControl>& control, Engine::Event<Args...> EzCheatsControl::*event,
                Handler handler);

    std::shared_ptr<EzCheatsControl> _container;
    const EzCheatsTemplates* _templates;
    UndoList* _unsubscribeActions;
};
