#pragma once
// A notification: a list of callbacks raised in the order they subscribed.
// Unsubscribing (or subscribing) while the event is being raised is safe: a
// callback removed during a raise is not called afterwards, one added during a
// raise waits for the next raise.
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    // `owner` lets a subscriber drop all of its callbacks at once with UnsubscribeOwner.
    Token Subscribe(Handler handler, const void* owner = nullptr) {
        Token t = ++lastToken_;
        entries_.push_back({t, owner, std::move(handler), true});
        return t;
    }
    Token operator+=(Handler handler) { return Subscribe(std::move(handler)); }

    void Unsubscribe(Token token) {
        for (auto& e : entries_)
            if (e.token == token) e.live = false;
        Compact();
    }
    void UnsubscribeOwner(const void* owner) {
        if (!owner) return;
        for (auto& e : entries_)
            if (e.owner == owner) e.live = false;
        Compact();
    }
    void Clear() {
        for (auto& e : entries_) e.live = false;
        Compact();
    }

    bool HasListeners() const {
        for (const auto& e : entries_)
            if (e.live) return true;
        return false;
    }
    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& e : entries_) n += e.live ? 1 : 0;
        return n;
    }

    // Calls every live callback; a callback that throws stops the raise and the
    // exception reaches the caller.
    void Raise(Args... args) {
        struct Depth {
            Event& ev;
            explicit Depth(Event& e) : ev(e) { ++ev.raising_; }
            ~Depth() { --ev.raising_; ev.Compact(); }
        } depth(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!entries_[i].live) continue;
            Handler h = entries_[i].handler;  // the list may grow while it runs
            h(args...);
        }
    }

private:
    struct Entry {
        Token token;
        const void* owner;
        Handler handler;
        bool live;
    };
    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.live; });
    }
    std::vector<Entry> entries_;
    Token lastToken_ = 0;
    int raising_ = 0;
};

}  // namespace Engine
