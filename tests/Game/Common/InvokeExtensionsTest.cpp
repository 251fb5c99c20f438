/*
 * Exercises the helpers that call a callback, an event or a listener list which may be absent.
 * Values pass straight through to the receivers, which write to a log, so one comparison checks
 * the arguments, the order and the number of calls together. The helpers guard against a missing
 * target only: an exception thrown by a listener still travels to the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/ListenerList.h"
#include "Game/Scripts/Common/Extensions/ActionExtensions.h"
#include "Game/Scripts/Common/Extensions/ListenerExtensions.h"

namespace {

using Log = std::vector<std::string>;

// Calling an empty std::function directly would throw std::bad_function_call, and a null event
// pointer can't be called at all. The test passes if nothing throws or crashes; the last event
// exists but has no listeners.
TEST(InvokeExtensionsTest, AbsentCallbacksDoNothing) {
    std::function<void()> none;
    std::function<void(int)> noneInt;
    std::function<void(int, int)> noneTwo;
    std::function<void(int, bool, float)> noneThree;
    ActionExtensions::SafeInvoke(none);
    ActionExtensions::SafeInvoke(noneInt, 3);
    ActionExtensions::SaveInvoke(noneTwo, 1, 2);
    ActionExtensions::SaveInvoke(noneThree, 1, true, 2.0f);
    Engine::Event<>* absent = nullptr;
    Engine::Event<bool>* absentBool = nullptr;
    Engine::ListenerList* absentList = nullptr;
    ActionExtensions::SafeInvoke(absent);
    ActionExtensions::SafeInvoke(absentBool, true);
    ListenerExtensions::SafeInvoke(absentList);
    Engine::Event<int, int> empty;
    ActionExtensions::SaveInvoke(empty, 1, 2);
}

TEST(InvokeExtensionsTest, EveryArityPassesItsValuesToListenersInSubscriptionOrder) {
    Log log;
    std::function<void(int)> one = [&](int v) { log.push_back("fn " + std::to_string(v)); };
    // Packing the arguments into digits exposes a swapped order: 4 and 2 must log 42, not 24.
    std::function<void(int, int)> two = [&](int a, int b) { log.push_back("fn " + std::to_string(a * 10 + b)); };
    std::function<void(int, int, int)> three = [&](int a, int b, int c) {
        log.push_back("fn " + std::to_string(a * 100 + b * 10 + c));
    };
    ActionExtensions::SafeInvoke(one, 7);
    ActionExtensions::SaveInvoke(two, 4, 2);
    ActionExtensions::SaveInvoke(three, 1, 2, 3);

    Engine::Event<int, int> scored;
    scored += [&](int s, int total) { log.push_back("first " + std::to_string(s) + "/" + std::to_string(total)); };
    scored += [&](int s, int total) { log.push_back("second " + std::to_string(s) + "/" + std::to_string(total)); };
    ActionExtensions::SaveInvoke(scored, 30, 100);
    Engine::Event<bool> sound;
    sound += [&](bool on) { log.push_back(on ? "on" : "off"); };
    ActionExtensions::SafeInvoke(sound, false);
    EXPECT_EQ(log, (Log{"fn 7", "fn 42", "fn 123", "first 30/100", "second 30/100", "off"}));
}

TEST(InvokeExtensionsTest, AFailingListenerStopsTheRestAndReachesTheCaller) {
    Log log;
    Engine::Event<> e;
    e += [&] { log.push_back("a"); };
    e += [] { throw std::runtime_error("boom"); };
    e += [&] { log.push_back("c"); };
    EXPECT_THROW(ActionExtensions::SafeInvoke(e), std::runtime_error);
    // Only "a" is logged: the second listener throws, so the third is not reached.
    EXPECT_EQ(log, (Log{"a"}));
}

TEST(InvokeExtensionsTest, ListenerListsCallAuthoredThenRuntimeListeners) {
    Log log;
    Engine::ListenerList list;
    auto token = list.AddListener([&] { log.push_back("runtime 1"); });
    // Added between the two runtime listeners, yet called before both.
    list.AddAuthored([&] { log.push_back("authored"); });
    list.AddListener([&] { log.push_back("runtime 2"); });
    ListenerExtensions::SafeInvoke(&list);
    EXPECT_EQ(log, (Log{"authored", "runtime 1", "runtime 2"}));
    log.clear();
    list.RemoveListener(token);
    ListenerExtensions::SafeInvoke(list);
    list.RemoveAllListeners();
    ListenerExtensions::SafeInvoke(list);
    // The first entries come from the call after the token's removal, which drops "runtime 1".
    // RemoveAllListeners then clears the runtime listeners but keeps the authored one, which gives
    // the last entry.
    EXPECT_EQ(log, (Log{"authored", "runtime 2", "authored"}));
}

}  // namespace
