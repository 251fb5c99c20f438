#pragma once
// Invoking an optional callback: nothing happens when nobody listens. The
// one-name-per-arity split (SafeInvoke for none or one value, SaveInvoke for
// two or three) is the game's established spelling. A listener that throws
// stops the call; the listeners after it do not run.
#include <functional>
#include <type_traits>

#include "Engine/Core/Event.h"

class ActionExtensions {
public:
    static void SafeInvoke(const std::function<void()>& action) {
        if (action) action();
    }
    template <class T>
    static void SafeInvoke(const std::function<void(T)>& action, std::type_identity_t<T> value) {
        if (action) action(value);
    }
    template <class T1, class T2>
    static void SaveInvoke(const std::function<void(T1, T2)>& action, std::type_identity_t<T1> a,
                           std::type_identity_t<T2> b) {
        if (action) action(a, b);
    }
    template <class T1, class T2, class T3>
    static void SaveInvoke(const std::function<void(T1, T2, T3)>& action, std::type_identity_t<T1> a,
                           std::type_identity_t<T2> b, std::type_identity_t<T3> c) {
        if (action) action(a, b, c);
    }

    // Notifications: every subscriber, in subscription order. A null
    // notification counts as absent.
    static void SafeInvoke(Engine::Event<>* e) {
        if (e && e->HasListeners()) e->Raise();
    }
    static void SafeInvoke(Engine::Event<>& e) { SafeInvoke(&e); }
    template <class T>
    static void SafeInvoke(Engine::Event<T>* e, std::type_identity_t<T> value) {
        if (e && e->HasListeners()) e->Raise(value);
    }
    template <class T>
    static void SafeInvoke(Engine::Event<T>& e, std::type_identity_t<T> value) {
        SafeInvoke(&e, value);
    }
    template <class T1, class T2>
    static void SaveInvoke(Engine::Event<T1, T2>* e, std::type_identity_t<T1> a, std::type_identity_t<T2> b) {
        if (e && e->HasListeners()) e->Raise(a, b);
    }
    template <class T1, class T2>
    static void SaveInvoke(Engine::Event<T1, T2>& e, std::type_identity_t<T1> a, std::type_identity_t<T2> b) {
        SaveInvoke(&e, a, b);
    }
    template <class T1, class T2, class T3>
    static void SaveInvoke(Engine::Event<T1, T2, T3>* e, std::type_identity_t<T1> a, std::type_identity_t<T2> b,
                           std::type_identity_t<T3> c) {
        if (e && e->HasListeners()) e->Raise(a, b, c);
    }
    template <class T1, class T2, class T3>
    static void SaveInvoke(Engine::Event<T1, T2, T3>& e, std::type_identity_t<T1> a, std::type_identity_t<T2> b,
                           std::type_identity_t<T3> c) {
        SaveInvoke(&e, a, b, c);
    }
};
