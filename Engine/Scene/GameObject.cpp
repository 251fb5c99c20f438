/*
 * Keeps the object tree: parent links, ordered child lists and the active flag. Roots sit in the
 * scene's list and other objects in their parent's, a difference SiblingList hides from the code
 * that moves and reorders. Hierarchy activity is not stored but found by walking up the parents,
 * so SetActive and SetParent compare the answer before and after a change and notify the Scene
 * only when it differs.
 */
#include "Engine/Scene/GameObject.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"

namespace Engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Scene::Active().CreateGameObject(std::move(name), parent);
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) scene_->SetHierarchyActive(this, now);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c, uint8_t hooks) {
    Component* raw = c.get();
    // Owner and hook bits must be set before the scene is told, since it may run Awake and
    // OnEnable at once and put the component on its update lists.
    raw->gameObject_ = this;
    raw->hooks_ = hooks;
    components_.push_back(std::move(c));
    scene_->OnComponentAttached(raw);
    return raw;
}

void GameObject::CollectInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    // Iterative depth-first walk so that deep trees cannot exhaust the stack.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        // Skipping an inactive object skips its whole subtree, as nothing below it can be active.
        if (!includeInactive && !g->activeInHierarchy()) continue;
        for (const auto& c : g->components_)
            if (!c->destroyed_ && !visit(c.get())) return;
        // Pushed in reverse so that the first child is popped first and siblings are visited in
        // order.
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_) return;
    for (GameObject* g = newParent; g; g = g->parent_)
        if (g == this) return;  // would make a cycle
    bool was = activeInHierarchy();
    // SiblingList depends on parent_: this call must come before the parent changes to give the
    // old list, and the later one after it to give the new list.
    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    // What watches this subtree now watches under the new parent.
    const int watchers = static_cast<int>(transform_.watchers_);
    if (watchers && parent_) parent_->transform_.AddWatchers(-watchers);
    parent_ = newParent;
    if (watchers && parent_) parent_->transform_.AddWatchers(watchers);
    transform_.Touch();
    SiblingList().push_back(std::move(self));
    bool now = activeInHierarchy();
    if (was != now) scene_->SetHierarchyActive(this, now);
}

int GameObject::SiblingIndex() const {
    const auto& list = const_cast<GameObject*>(this)->SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int cur = SiblingIndex();
    if (cur < 0) return;
    // The index is the position after the move: with A, B, C, moving A to 1 gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == cur) return;
    std::unique_ptr<GameObject> self = std::move(list[cur]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + index, std::move(self));
}

}  // namespace Engine
