#pragma once
// Base of everything that lives in a scene, and the weak reference to it.
// A Ref reads as empty once its target has been destroyed, so a stale
// reference (a destroyed level, a vanished target) is simply "none".
#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *life_ = false; }

    // Shared with every Ref to this object; false once the object is gone.
    const std::shared_ptr<bool>& LifeToken() const { return life_; }

protected:
    Object() : life_(std::make_shared<bool>(true)) {}

private:
    std::shared_ptr<bool> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }

    T* Get() const { return life_ && *life_ ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    void Reset(T* target) {
        ptr_ = target;
        if (target) {
            if constexpr (std::is_base_of_v<Object, T>) {
                life_ = static_cast<const Object*>(target)->LifeToken();
            } else {
                // An interface: the object that implements it holds the token.
                static_assert(std::is_polymorphic_v<T>, "Ref needs an Object or an interface");
                const Object* obj = dynamic_cast<const Object*>(target);
                life_ = obj ? obj->LifeToken() : std::make_shared<bool>(true);
            }
        } else {
            life_.reset();
        }
    }
    T* ptr_ = nullptr;
    std::shared_ptr<bool> life_;
};

}  // namespace Engine
