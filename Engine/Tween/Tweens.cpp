/*
 * Keeps one shared list of tween cores and steps, kills and counts them. A factory fills a core,
 * registers it and returns a Tween made from it; UpdateAll then advances the entries and drops the
 * dead ones at its end. Killing does not by itself take a core off the list, so dead entries can
 * linger until then and the queries have to filter them. Nested cores are passed over by each loop
 * that steps, kills or counts.
 */
#include "Engine/Tween/Tweens.h"

#include <algorithm>
#include <vector>

#include "Engine/Tween/AlphaTweenCore.h"
#include "Engine/Tween/TweenCore.h"
#include "Engine/Tween/ValueTweenCore.h"

namespace Engine {

namespace {

struct Registry {
    std::vector<std::shared_ptr<TweenCore>> list;
    // Depth of UpdateAll calls in progress. Entries are removed only at zero, so an update started
    // from a callback cannot shrink the list under the outer loop.
    int updating = 0;
};

// The registry is built on first use, so a tween made during static initialisation still finds it
// ready.
Registry& R() {
    static Registry r;
    return r;
}

// Shared body of the To overloads. The start value is left unset because the core reads it through
// the getter, and a negative duration becomes 0.
template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto core = std::make_shared<ValueTweenCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->to = end;
    core->duration = std::max(0.0f, duration);
    Tweens::Register(core);
    return Tween(core);
}

}  // namespace

void Tweens::Register(std::shared_ptr<TweenCore> core) {
    // A core listed twice would advance twice per update, so a repeated registration does nothing.
    if (!core || core->listed) return;
    core->listed = true;
    R().list.push_back(std::move(core));
}

void Tweens::UpdateAll(float scaledDelta, float unscaledDelta) {
    Registry& r = R();
    ++r.updating;
    // Tweens registered from here on wait for the next update.
    const size_t n = r.list.size();
    for (int pass = 0; pass < 2; ++pass) {
        const bool unscaled = pass == 1;
        const double dt = unscaled ? unscaledDelta : scaledDelta;
        for (size_t i = 0; i < n; ++i) {
            // The list may grow (not shrink) while callbacks run; the element stays alive.
            TweenCore* c = r.list[i].get();
            // The flags are read when each entry's turn comes, so a tween paused by an earlier
            // callback in this update is not advanced.
            if (c->unscaled != unscaled || c->nested || c->paused || !c->Alive()) continue;
            c->Advance(dt);
        }
    }
    --r.updating;
    if (r.updating == 0) {
        std::erase_if(r.list, [](const std::shared_ptr<TweenCore>& c) {
            if (c->Alive() && !c->nested) return false;
            // Clearing the mark lets a core that is still held elsewhere be registered again.
            c->listed = false;
            return true;
        });
    }
}

int Tweens::Kill(const void* target, bool complete) {
    if (!target) return 0;
    Registry& r = R();
    int killed = 0;
    for (size_t i = 0; i < r.list.size(); ++i) {
        std::shared_ptr<TweenCore> c = r.list[i];  // completing may add tweens to the list
        if (!c->nested) killed += c->KillMatching(target, complete);
    }
    return killed;
}

void Tweens::KillAll(bool complete) {
    Registry& r = R();
    // The size is read again on each turn, so tweens added while others complete are killed as
    // well.
    for (size_t i = 0; i < r.list.size(); ++i) {
        std::shared_ptr<TweenCore> c = r.list[i];
        if (!c->nested) c->KillNow(complete);
    }
    // During an update the entries must stay in place, and after completing the list may hold new
    // tweens; in both cases removal is left to UpdateAll.
    if (r.updating == 0 && !complete) {
        for (auto& c : r.list) c->listed = false;
        r.list.clear();
    }
}

int Tweens::ActiveCount() {
    int n = 0;
    for (const auto& c : R().list) n += c->Alive() && !c->nested ? 1 : 0;
    return n;
}

bool Tweens::IsTweening(const void* target) {
    if (!target) return false;
    for (const auto& c : R().list)
        if (!c->nested && c->AnyMatching(target)) return true;
    return false;
}

Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float d) {
    return MakeValue<float>(std::move(g), std::move(s), end, d);
}
Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d) {
    return MakeValue<Vector2>(std::move(g), std::move(s), end, d);
}
Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d) {
    return MakeValue<Vector3>(std::move(g), std::move(s), end, d);
}
Tween Tweens::To(std::function<Quaternion()> g, std::function<void(Quaternion)> s, Quaternion end, float d) {
    return MakeValue<Quaternion>(std::move(g), std::move(s), end, d);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float d) {
    return MakeValue<Color>(std::move(g), std::move(s), end, d);
}

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                      float duration) {
    auto core = std::make_shared<AlphaTweenCore>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->to = endAlpha;
    core->duration = std::max(0.0f, duration);
    Register(core);
    return Tween(core);
}

// With no getter the start stays as given here. From 2 to 5, an eased value of 0.5 hands 3.5 to
// onValue in loop 0 and 6.5 in loop 1.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto core = std::make_shared<ValueTweenCore<float>>();
    core->from = from;
    core->to = to;
    core->setter = std::move(onValue);
    core->duration = std::max(0.0f, duration);
    Register(core);
    return Tween(core);
}

}  // namespace Engine
