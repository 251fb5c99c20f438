#pragma once
// A list of listeners as screen widgets and authored objects carry them: the
// listeners set up with the object's data (authored) plus any that code adds
// while the game runs. Invoking calls the authored listeners in their order,
// then the run-time ones in the order they were added. Removing run-time
// listeners never touches the authored ones.
#include <functional>

#include "Engine/Core/Event.h"

namespace Engine {

class ListenerList {
public:
    using Listener = std::function<void()>;
    using Token = Event<>::Token;

    void AddAuthored(Listener l) { authored_.Subscribe(std::move(l)); }
    Token AddListener(Listener l, const void* owner = nullptr) { return runtime_.Subscribe(std::move(l), owner); }
    void RemoveListener(Token token) { runtime_.Unsubscribe(token); }
    void RemoveListenersOf(const void* owner) { runtime_.UnsubscribeOwner(owner); }
    void RemoveAllListeners() { runtime_.Clear(); }

    size_t AuthoredCount() const { return authored_.ListenerCount(); }
    size_t ListenerCount() const { return runtime_.ListenerCount(); }

    // A listener that throws stops the call; the exception reaches the caller.
    void Invoke() {
        authored_.Raise();
        runtime_.Raise();
    }

private:
    Event<> authored_;
    Event<> runtime_;
};

}  // namespace Engine
