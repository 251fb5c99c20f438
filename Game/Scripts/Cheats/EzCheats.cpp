/*
 * Runs the cheat menu: it keeps the tabs, decides which one is on view, shows and hides the screen
 * objects and passes win and loss requests to the current level. AddTab and AddStaticTab create
 * pages and hand out builders that share one undo list. Selector clicks come back through
 * SwitchToTab, which updates tabs and selectors together. Start attaches the open and close
 * buttons; OnDestroy detaches them and then runs the undo list.
 */
#include "Game/Scripts/Cheats/EzCheats.h"

#include <functional>
#include <stdexcept>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"

void EzCheats::SetUnlimitedMoves(bool value) {
    _unlimitedMoves = value;
    if (UnlimitedMovesUpdated.HasListeners()) UnlimitedMovesUpdated.Raise(value);
}

void EzCheats::Awake() {
    Instance = this;
    SetUiActive(false);
}

void EzCheats::Start() {
    if (Engine::UI::Button* open = _openButton.Get()) _openToken = open->onClick.Subscribe([this] { Open(); });
    if (Engine::UI::Button* close = _closeButton.Get()) _closeToken = close->onClick.Subscribe([this] { Close(); });
}

void EzCheats::OnDestroy() {
    // The handlers capture this, so they must not stay on a button that outlives the menu.
    if (Engine::UI::Button* open = _openButton.Get()) open->onClick.Unsubscribe(_openToken);
    if (Engine::UI::Button* close = _closeButton.Get()) close->onClick.Unsubscribe(_closeToken);
    for (auto& undo : _unsubscribeActions)
        if (undo) undo();
    _unsubscribeActions.clear();
}

EzCheatsBuildContext EzCheats::AddTab(std::shared_ptr<EzCheatsTab>& tab, const std::string& name) {
    // Checked before anything is touched, so a duplicate name leaves the caller's pointer and the
    // list as they were.
    if (FindTab(name)) throw std::invalid_argument("A tab named " + name + " exists already");
    tab = std::make_shared<EzCheatsTab>();
    auto selector = std::make_shared<EzCheatsTabSelectorButton>();
    selector->SetText(name);
    // The name is copied into the handler because the parameter may not outlive this call;
    // SwitchToTab looks the tab up again on each click.
    const auto token = selector->OnClick.Subscribe([this, name] { SwitchToTab(name); });
    std::weak_ptr<EzCheatsTabSelectorButton> weak = selector;
    // A weak pointer, so the undo list does not keep a selector alive; one already gone took its
    // event with it.
    _unsubscribeActions.push_back([weak, token] {
        if (auto s = weak.lock()) s->OnClick.Unsubscribe(token);
    });
    const bool first = _tabs.empty();
    // With tabs A and B added in turn, A stays active and B starts hidden. InitiateShow is not
    // called here; Open does that for the active tab.
    if (first) _activeTab = name;
    tab->active = first;
    selector->SetActive(first);
    _tabs.push_back({name, tab, selector});
    return EzCheatsBuildContext(tab->Container(), &_templates, &_unsubscribeActions);
}

EzCheatsBuildContext EzCheats::AddStaticTab() {
    auto tab = std::make_shared<EzCheatsTab>();
    _staticTabs.push_back(tab);
    return EzCheatsBuildContext(tab->Container(), &_templates, &_unsubscribeActions);
}

EzCheatsTab* EzCheats::FindTab(const std::string& name) const {
    for (const auto& t : _tabs)
        if (t.name == name) return t.tab.get();
    return nullptr;
}

void EzCheats::SwitchToTab(const std::string& name) {
    EzCheatsTab* shown = FindTab(name);
    // Thrown before the active name or a flag changes, so a wrong name leaves the present tab on
    // view.
    if (!shown) throw std::invalid_argument("No tab named " + name);
    _activeTab = name;
    for (auto& t : _tabs) {
        t.tab->active = t.name == name;
        t.selector->SetActive(t.name == name);
    }
    shown->InitiateShow();
}

void EzCheats::SetUiActive(bool active) {
    for (auto& ref : _ui)
        if (Engine::GameObject* o = ref.Get()) o->SetActive(active);
}

void EzCheats::Open() {
    _open = true;
    SetUiActive(true);
    if (EzCheatsTab* tab = FindTab(_activeTab)) tab->InitiateShow();
}

void EzCheats::Close() {
    _open = false;
    SetUiActive(false);
}

void EzCheats::Win() {
    if (GameManager* gm = GameManager::Instance.Get())
        if (Level* level = gm->CurLevel()) level->Win();
}

void EzCheats::Lose() {
    if (GameManager* gm = GameManager::Instance.Get())
        if (Level* level = gm->CurLevel()) level->Lose();
}

namespace {
// Depth first, in the order the controls were built.
std::shared_ptr<EzCheatsControl> Find(const std::shared_ptr<EzCheatsControl>& root,
                                      const std::function<bool(const EzCheatsControl&)>& match) {
    // A control is tested before its own children. The root itself is not tested, so a caller that
    // accepts the root must check it first.
    for (const auto& child : root->children()) {
        if (match(*child)) return child;
        if (auto found = Find(child, match)) return found;
    }
    return nullptr;
}
}  // namespace

std::shared_ptr<EzCheatsControl> EzCheats::FindControl(const std::string& caption) const {
    auto match = [&](const EzCheatsControl& c) {
        using K = EzCheatsControl::Kind;
        return (c.kind() == K::Button || c.kind() == K::Toggle) && c.text == caption;
    };
    for (const auto& tab : _staticTabs)
        if (auto found = Find(tab->Container(), match)) return found;
    for (const auto& t : _tabs)
        if (auto found = Find(t.tab->Container(), match)) return found;
    return nullptr;
}

std::shared_ptr<EzCheatsControl> EzCheats::RowOf(const EzCheatsControl& control) const {
    auto holds = [&](const EzCheatsControl& c) {
        for (const auto& child : c.children())
            if (child.get() == &control) return true;
        return false;
    };
    std::vector<std::shared_ptr<EzCheatsControl>> roots;
    for (const auto& tab : _staticTabs) roots.push_back(tab->Container());
    for (const auto& t : _tabs) roots.push_back(t.tab->Container());
    for (const auto& root : roots) {
        // Find skips the root, so a control placed straight in a tab's container is caught here.
        if (holds(*root)) return root;
        if (auto found = Find(root, holds)) return found;
    }
    return nullptr;
}
