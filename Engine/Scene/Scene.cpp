/*
 * Owns the root objects and drives component hooks, routines and destruction. EnableComponent puts
 * a component on the per-frame lists, and DisableComponent or destruction takes it off. Removal
 * only nulls a slot, because hooks can change a list while a loop walks it; Compact closes the
 * gaps afterwards. Walks that wake, activate or destroy a subtree first take a snapshot of Refs,
 * since a hook may change the tree under them. Destroy only queues a request, and FlushDestroyed
 * carries it out through DestroyNow or DestroyComponentNow.
 */
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Time/Time.h"

namespace Engine {

namespace {
// Objects of a subtree in depth-first order, parents before children.
std::vector<GameObject*> Subtree(GameObject* root) {
    std::vector<GameObject*> out;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        out.push_back(g);
        const auto& ch = g->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

// Returns a copy, so a hook that adds a component cannot invalidate the caller's loop.
std::vector<Component*> ComponentsOf(const GameObject* g) {
    std::vector<Component*> out;
    out.reserve(g->components().size());
    for (const auto& c : g->components()) out.push_back(c.get());
    return out;
}
}  // namespace

// The new scene becomes the active one and remembers the one it replaced, for the destructor to
// restore.
Scene::Scene() : previous_(active_) { active_ = this; }

Scene::~Scene() {
    tearingDown_ = true;
    while (!roots_.empty()) DestroyNow(roots_.back().get());
    for (auto& s : routines_) {
        if (s->handle) s->handle.destroy();
        s->handle = nullptr;
        s->stopped = true;
    }
    routines_.clear();
    if (active_ == this) active_ = previous_;
}

Scene& Scene::Active() {
    if (!active_) throw std::logic_error("no active scene");
    return *active_;
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = &parent->gameObject();
        raw->parent_->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

GameObject* Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    // While the depth is above zero, attaching a component or activating an object runs no Awake.
    // An Instantiate inside a build raises it to 2, and only the outermost call, back at 0, wakes
    // what was built.
    ++buildDepth_;
    GameObject* root = CreateGameObject(prefab.name, parent);
    try {
        if (prefab.build) prefab.build(*root);
    } catch (...) {
        --buildDepth_;
        // A build that throws leaves no partial tree: the root goes at once, and components that
        // never had Awake get no OnDestroy.
        DestroyNow(root);
        throw;
    }
    if (--buildDepth_ == 0) WakeTree(root);
    return root;
}

void Scene::OnComponentAttached(Component* c) {
    // A component passed over here gets its Awake later, from WakeTree after a build or from
    // SetHierarchyActive when its object becomes active.
    if (buildDepth_ > 0 || !c->gameObject_->activeInHierarchy()) return;
    // Set before the call, so that an Awake which switches its own object off and on does not run
    // a second time.
    c->awoken_ = true;
    c->Awake();
    // Checked again because Awake may have disabled the component or deactivated its object.
    if (c->enabled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy()) EnableComponent(c);
}

void Scene::WakeTree(GameObject* root) {
    // Everything under the root first, in tree order; then whatever else the
    // build attached components to while waking was held back.
    std::vector<GameObject*> objects = Subtree(root);
    std::vector<GameObject*> others;
    for (auto& r : roots_)
        for (GameObject* g : Subtree(r.get()))
            if (!g->transform().IsChildOf(root->transform())) others.push_back(g);
    objects.insert(objects.end(), others.begin(), others.end());
    std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
    for (auto& ref : refs) {
        GameObject* g = ref.Get();
        if (!g || !g->activeInHierarchy()) continue;
        std::vector<Ref<Component>> comps;
        for (Component* c : ComponentsOf(g)) comps.emplace_back(c);
        for (auto& cref : comps) {
            Component* c = cref.Get();
            // The awoken_ test lets the walk cover the whole scene: components that had their
            // Awake earlier are passed over.
            if (!c || c->awoken_ || c->destroyed_ || !g->activeInHierarchy()) continue;
            c->awoken_ = true;
            c->Awake();
            if (c->enabled_ && !c->destroyed_ && g->activeInHierarchy()) EnableComponent(c);
        }
    }
}

// Called after the flag or parent has changed, so activeInHierarchy already gives the new state.
// When a root is switched on, a child whose own flag is off still reports false and is skipped,
// along with everything below it.
void Scene::SetHierarchyActive(GameObject* root, bool active) {
    std::vector<Ref<GameObject>> refs;
    for (GameObject* g : Subtree(root)) refs.emplace_back(g);
    for (auto& ref : refs) {
        GameObject* g = ref.Get();
        if (!g || g->activeInHierarchy() != active) continue;
        std::vector<Ref<Component>> comps;
        for (Component* c : ComponentsOf(g)) comps.emplace_back(c);
        for (auto& cref : comps) {
            Component* c = cref.Get();
            if (!c || c->destroyed_) continue;
            if (active) {
                // Tested for each component, since a hook of the one before may have switched the
                // object off again.
                if (buildDepth_ > 0 || g->activeInHierarchy() != active) continue;
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                if (c->enabled_ && !c->destroyed_ && g->activeInHierarchy()) EnableComponent(c);
            } else {
                DisableComponent(c);
            }
        }
    }
}

void Scene::EnableComponent(Component* c) {
    // Makes repeated calls harmless, for instance when Awake already enabled the component through
    // SetActive.
    if (c->live_ || c->destroyed_) return;
    c->live_ = true;
    AddToLists(c);
    // A component that has had its Start is not queued when it is enabled again.
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.push_back(c);
    }
    c->OnEnable();
}

void Scene::DisableComponent(Component* c) {
    if (!c->live_) return;
    // Cleared before the hook, so a disable asked for from inside OnDisable returns at the guard
    // above.
    c->live_ = false;
    RemoveFromLists(c);
    // Disabling the component alone is enough to end its routines, even if its object stays
    // active.
    StopRoutinesOf(c);
    c->OnDisable();
}

// The slot tests prevent double entries. New entries go to the end, so a component that is
// disabled and enabled again moves behind the others in update order.
void Scene::AddToLists(Component* c) {
    if ((c->hooks_ & Component::kUpdateHook) && c->updateSlot_ < 0) {
        c->updateSlot_ = static_cast<int>(updaters_.size());
        updaters_.push_back(c);
    }
    if ((c->hooks_ & Component::kLateUpdateHook) && c->lateUpdateSlot_ < 0) {
        c->lateUpdateSlot_ = static_cast<int>(lateUpdaters_.size());
        lateUpdaters_.push_back(c);
    }
}

void Scene::RemoveFromLists(Component* c) {
    if (c->updateSlot_ >= 0) {
        updaters_[c->updateSlot_] = nullptr;
        c->updateSlot_ = -1;
        updatersDirty_ = true;
    }
    if (c->lateUpdateSlot_ >= 0) {
        lateUpdaters_[c->lateUpdateSlot_] = nullptr;
        c->lateUpdateSlot_ = -1;
        lateUpdatersDirty_ = true;
    }
    if (c->startQueued_) {
        // The queue is searched because components keep no slot for it.
        for (auto& q : startQueue_)
            if (q == c) q = nullptr;
        c->startQueued_ = false;
    }
}

// Closes the gaps in place, keeping the order and rewriting the slots: A, null, C becomes A, C,
// and C's slot goes from 2 to 1. Must not run while the list is being walked by index.
void Scene::Compact(std::vector<Component*>& list, int Component::*slot) {
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
        if (!list[r]) continue;
        list[w] = list[r];
        list[w]->*slot = static_cast<int>(w);
        ++w;
    }
    list.resize(w);
}

void Scene::RunUpdates() {
    // Start comes first, also for components that another Start brings in.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        startQueue_[i] = nullptr;
        c->startQueued_ = false;
        if (!c->live_ || c->started_) continue;
        // Set before the call, so a component that disables and enables itself in Start is not
        // queued again.
        c->started_ = true;
        c->Start();
    }
    startQueue_.clear();

    // The count is fixed first, so entries added by an Update wait for the next frame. With three
    // entries, one that is disabled and enabled again gets slot 3 and is not updated twice.
    // Indexing also survives a reallocation.
    const size_t n = updaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i];
        if (c && c->live_ && c->started_) c->Update();
    }
    if (updatersDirty_) {
        Compact(updaters_, &Component::updateSlot_);
        updatersDirty_ = false;
    }
}

void Scene::RunLateUpdates() {
    const size_t n = lateUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = lateUpdaters_[i];
        // A component first enabled during this frame's updates is already listed but not started,
        // so it is passed over.
        if (c && c->live_ && c->started_) c->LateUpdate();
    }
    if (lateUpdatersDirty_) {
        Compact(lateUpdaters_, &Component::lateUpdateSlot_);
        lateUpdatersDirty_ = false;
    }
}

RoutineHandle Scene::StartRoutine(Component* owner, Routine routine) {
    // On this return the Routine parameter still owns the coroutine and frees it without running
    // it.
    if (!owner || owner->destroyed_ || !owner->gameObject_->activeInHierarchy()) return {};
    auto s = std::make_shared<RoutineState>();
    Routine::Handle h = routine.Release();
    if (!h) return {};
    h.promise().state = s.get();
    s->handle = h;
    s->owner = owner;
    // Listed before the first resume, so that StopRoutinesOf can find the routine while it runs.
    routines_.push_back(s);
    ResumeRoutine(s);
    return RoutineHandle(s);
}

void Scene::ResumeRoutine(const std::shared_ptr<RoutineState>& s) {
    s->running = true;
    s->wait = RoutineState::Wait::None;
    s->handle.resume();
    s->running = false;
    if (s->handle.done() || s->error) s->done = true;
    // Frees a routine that ended or was stopped from within its own run, when Stop could only mark
    // it.
    if (s->Finished() && s->handle) {
        s->handle.destroy();
        s->handle = nullptr;
    }
    // Rethrown last, with the frame freed and the state finished, to whoever called StartRoutine
    // or RunRoutines.
    if (s->error) {
        std::exception_ptr e = s->error;
        s->error = nullptr;
        std::rethrow_exception(e);
    }
}

void Scene::RunRoutines() {
    const int frame = Time::frameCount();
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        // Holds a share of the state, because resuming may start routines and reallocate the list.
        std::shared_ptr<RoutineState> s = routines_[i];
        // A wait begun in frame 10 is first examined in frame 11.
        if (s->Finished() || s->running || frame <= s->startFrame) continue;
        bool ready = false;
        switch (s->wait) {
            case RoutineState::Wait::None:
            case RoutineState::Wait::Frame: ready = true; break;
            // The tolerance absorbs rounding in summed time: a wait until 0.5 is ready at
            // 0.4999995.
            case RoutineState::Wait::Seconds: ready = Time::timeAsDouble() >= s->resumeAt - 1e-6; break;
            case RoutineState::Wait::Realtime: ready = Time::unscaledTimeAsDouble() >= s->resumeAt - 1e-6; break;
            case RoutineState::Wait::Until: ready = s->condition(); break;
            case RoutineState::Wait::While: ready = !s->condition(); break;
            case RoutineState::Wait::Routine: {
                // An expired state counts as finished. A nested routine is listed after its
                // parent, so when it finishes during this pass the parent goes on one frame later.
                auto other = s->awaited.lock();
                ready = !other || other->Finished();
                break;
            }
        }
        // The condition may have stopped this routine or its owner.
        if (ready && !s->Finished()) ResumeRoutine(s);
    }
    std::erase_if(routines_, [](const auto& s) { return s->Finished() && !s->running; });
}

// Leaves the entries in the list for RunRoutines to erase after its loop, since a resumed routine
// may call this from inside it.
void Scene::StopRoutinesOf(const Component* owner) {
    for (auto& s : routines_) {
        if (s->owner != owner || s->Finished()) continue;
        s->stopped = true;
        if (!s->running && s->handle) {
            s->handle.destroy();
            s->handle = nullptr;
        }
    }
}

// Stopped routines stay listed until the next RunRoutines, so the list's size would count too
// many.
size_t Scene::RoutineCount() const {
    size_t n = 0;
    for (const auto& s : routines_) n += s->Finished() ? 0 : 1;
    return n;
}

size_t Scene::UpdaterCount() const {
    size_t n = 0;
    for (Component* c : updaters_) n += c ? 1 : 0;
    return n;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyQueued_) return;
    // Marking the subtree makes IsDestroying true for the children too, and a later Destroy of one
    // of them returns early.
    for (GameObject* g : Subtree(object)) g->destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyQueued_ || component->destroyed_) return;
    component->destroyQueued_ = true;
    destroyQueue_.emplace_back(component);
}

void Scene::FlushDestroyed() {
    while (!destroyQueue_.empty()) {
        // Requests made by OnDestroy land in the emptied queue and are handled by the next turn of
        // the loop, within the same flush.
        std::vector<Ref<Object>> queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            Object* o = ref.Get();
            // Empty when an earlier entry took this one along, such as a component queued after
            // its own GameObject.
            if (!o) continue;
            if (auto* g = dynamic_cast<GameObject*>(o))
                DestroyNow(g);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
    }
    if (updatersDirty_) {
        Compact(updaters_, &Component::updateSlot_);
        updatersDirty_ = false;
    }
    if (lateUpdatersDirty_) {
        Compact(lateUpdaters_, &Component::lateUpdateSlot_);
        lateUpdatersDirty_ = false;
    }
}

void Scene::DestroyNow(GameObject* object) {
    std::vector<Ref<GameObject>> refs;
    for (GameObject* g : Subtree(object)) {
        // Set here as well, because Instantiate, UnloadNonPersistent and the destructor come here
        // without going through Destroy.
        g->destroyQueued_ = true;
        refs.emplace_back(g);
    }
    // Every OnDisable of the subtree, then every OnDestroy.
    for (auto& ref : refs)
        if (GameObject* g = ref.Get())
            for (Component* c : ComponentsOf(g)) DisableComponent(c);
    for (auto& ref : refs) {
        GameObject* g = ref.Get();
        if (!g) continue;
        for (Component* c : ComponentsOf(g)) {
            if (c->destroyed_) continue;
            // Set before the hook, so that during OnDestroy the component is no longer found by
            // GetComponent and can neither be enabled nor start routines.
            c->destroyed_ = true;
            // DisableComponent does nothing for a component that was not live, yet such a one may
            // own routines, as StartRoutine asks only for an active object.
            StopRoutinesOf(c);
            RemoveFromLists(c);
            if (c->awoken_) c->OnDestroy();
        }
    }
    // A hook may already have removed the object, so the Ref is tested before the raw pointer is
    // used.
    if (!refs.front()) return;
    auto& list = object->SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
    if (it == list.end()) return;
    // Unlinked before deletion, so code run by destructors no longer finds the object in the tree;
    // the reset then frees its components and children.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    list.erase(it);
    std::erase(persistent_, doomed.get());
    doomed.reset();
}

void Scene::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    DisableComponent(c);
    c->destroyed_ = true;
    StopRoutinesOf(c);
    RemoveFromLists(c);
    if (c->awoken_) c->OnDestroy();
    auto& comps = c->gameObject_->components_;
    // Looked up only after OnDestroy, which may have changed the list. The erase frees the
    // component, so nothing may use it afterwards.
    auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& r : roots_) {
        for (GameObject* g : Subtree(r.get()))
            if (g->name() == name && g->activeInHierarchy()) return g;
    }
    return nullptr;
}

// Climbs to the root because unloading tests roots only: keeping a child keeps its whole tree.
void Scene::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent()) object = object->parent();
    if (!IsPersistent(object)) persistent_.push_back(object);
}

bool Scene::IsPersistent(const GameObject* root) const {
    return std::find(persistent_.begin(), persistent_.end(), root) != persistent_.end();
}

void Scene::UnloadNonPersistent() {
    // Collected first because DestroyNow changes roots_. Roots that hooks create meanwhile are not
    // in the list and stay.
    std::vector<Ref<GameObject>> doomed;
    for (const auto& r : roots_)
        if (!IsPersistent(r.get())) doomed.emplace_back(r.get());
    unloading_ = true;
    for (auto& ref : doomed)
        if (GameObject* g = ref.Get()) DestroyNow(g);
    unloading_ = false;
}

// These act on the active scene, not on the object's own, and throw when there is none, even for a
// null argument.
GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return Scene::Active().Instantiate(prefab, parent); }
void Destroy(GameObject* object) { Scene::Active().Destroy(object); }
void Destroy(Component* component) { Scene::Active().Destroy(component); }

}  // namespace Engine
