#pragma once
// The publisher's analytics and advertising service as the game sees it: a
// ready listener, initialisation, and the three level reports. The game
// talks to whichever service is installed; by default that is a local one
// that keeps its reports in memory.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class PublisherSdk {
public:
    // What a level report says about the level.
    enum class LevelKind : int32_t { Regular = 0, Tutorial = 1 };
    using Callback = std::function<void()>;

    virtual ~PublisherSdk() = default;

    // Listeners hear the ready report once; one added after it is told at once.
    virtual void AddReadyListener(Callback listener) = 0;
    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;

    // Fire and forget: nothing is retried and nothing is answered, except
    // the optional callback, which runs once the report has been taken.
    virtual void LevelStarted(LevelKind kind, int64_t level, Callback callback, const std::string& text) = 0;
    virtual void LevelCompleted(LevelKind kind, int64_t level, Callback callback, const std::string& text) = 0;
    virtual void LevelFailed(LevelKind kind, int64_t level, Callback callback, const std::string& text) = 0;

    // The installed service (a memory-only local one until another is set).
    static PublisherSdk& Current();
    // Null puts back a fresh memory-only local service.
    static void Install(std::unique_ptr<PublisherSdk> sdk);
};

}  // namespace Engine
