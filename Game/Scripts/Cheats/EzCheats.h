#pragma once
// The root of the developers' cheat menu and the two switches that game code
// reads in every build. Neither switch is saved: each launch starts with
// moves counting and with the end screens shown.
//
// The menu is made of pages: switchable tabs, one on view at a time behind a
// row of selector buttons (shown once there are two), and static tabs that
// are always on view while the menu is open. Code fills them at start-up
// through the builders AddTab and AddStaticTab hand out. The menu opens from
// its open button and closes from its close button; the screen objects in
// `_ui` show only while it is open. It is built only in developer mode.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Game/Scripts/Cheats/EzCheatsBuildContext.h"
#include "Game/Scripts/Cheats/EzCheatsTab.h"
#include "Game/Scripts/Cheats/EzCheatsTabSelectorButton.h"
#include "Game/Scripts/Cheats/EzCheatsTemplates.h"

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI

class EzCheats : public Engine::Component {
public:
    static inline Engine::Ref<EzCheats> Instance;

    // Raised with the value on every set, also when it does not change.
    Engine::Event<bool> UnlimitedMovesUpdated;

    bool UnlimitedMoves() const { return _unlimitedMoves; }
    void SetUnlimitedMoves(bool value);

    // On: a win or a loss waits and shows its end screen; off: straight to the
    // level transition.
    bool SmoothLevelTransition() const { return _smoothLevelTransition; }
    void SetSmoothLevelTransition(bool value) { _smoothLevelTransition = value; }

    // The menu's authored parts.
    Engine::Ref<Engine::UI::Button> _openButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    std::vector<Engine::Ref<Engine::GameObject>> _ui;
    // Where the pages are drawn while the menu is open.
    Engine::Ref<Engine::UI::RectTransform> _tabsContainer;
    EzCheatsTemplates _templates;

    struct SwitchableTab {
        std::string name;
        std::shared_ptr<EzCheatsTab> tab;
        std::shared_ptr<EzCheatsTabSelectorButton> selector;
    };

    // A new switchable tab called `name` (names are unique:
    // std::invalid_argument otherwise); the first one added is on view.
    EzCheatsBuildContext AddTab(std::shared_ptr<EzCheatsTab>& tab, const std::string& name);
    // A new tab of the static area, above the switchable ones.
    EzCheatsBuildContext AddStaticTab();
    // std::invalid_argument "No tab named NAME" for a name that is not a tab.
    void SwitchToTab(const std::string& name);

    void Open();
    void Close();
    bool IsOpen() const { return _open; }
    // The open menu takes the pointer from the board.
    static bool HoldsPointer() {
        const EzCheats* cheats = Instance.Get();
        return cheats && cheats->IsOpen();
    }

    // End the level in play with a win or a loss through its own rules.
    void Win();
    void Lose();

    const std::vector<SwitchableTab>& Tabs() const { return _tabs; }
    const std::vector<std::shared_ptr<EzCheatsTab>>& StaticTabs() const { return _staticTabs; }
    const std::string& ActiveTab() const { return _activeTab; }
    bool SelectorsVisible() const { return _tabs.size() > 1; }

    // The first control whose caption is `caption`: the static tabs first,
    // then the switchable ones in order. Null when there is none.
    std::shared_ptr<EzCheatsControl> FindControl(const std::string& caption) const;
    // The row (or column) that holds `control` directly, or null.
    std::shared_ptr<EzCheatsControl> RowOf(const EzCheatsControl& control) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    EzCheatsTab* FindTab(const std::string& name) const;
    void SetUiActive(bool active);

    bool _unlimitedMoves = false;
    bool _smoothLevelTransition = true;

    std::vector<SwitchableTab> _tabs;
    std::vector<std::shared_ptr<EzCheatsTab>> _staticTabs;
    EzCheatsBuildContext::UndoList _unsubscribeActions;
    std::string _activeTab;
    bool _open = false;
    Engine::Event<>::Token _openToken = 0, _closeToken = 0;
};
