#pragma once
// The stand-in for the publisher's service on desktop: ready right after
// initialisation, and every level report appended as one JSON line to a log
// file (analytics.jsonl in the save folder):
//   {"event": "level_started", "kind": 1, "level": 0, "text": "", "time": 0.5}
// `time` is seconds of unscaled game time since launch, so a headless run
// logs the same times on every machine. Without a file the reports are only
// kept in memory. A log that cannot be written is reported once on stderr;
// the game goes on.
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Platform/PublisherSdk.h"

namespace Engine {

class LocalPublisherSdk : public PublisherSdk {
public:
    static constexpr const char* kLogFileName = "analytics.jsonl";

    LocalPublisherSdk() = default;
    explicit LocalPublisherSdk(std::filesystem::path logFile) : logFile_(std::move(logFile)) {}

    void AddReadyListener(Callback listener) override;
    void Initialize() override;
    bool IsReady() const override { return ready_; }

    void LevelStarted(LevelKind kind, int64_t level, Callback callback, const std::string& text) override;
    void LevelCompleted(LevelKind kind, int64_t level, Callback callback, const std::string& text) override;
    void LevelFailed(LevelKind kind, int64_t level, Callback callback, const std::string& text) override;

    // The reports of this run, oldest first: the last kKeptEvents at least,
    // never more than twice as many, so a long run does not keep them all.
    static constexpr size_t kKeptEvents = 256;
    const std::vector<nlohmann::json>& events() const { return events_; }
    const std::filesystem::path& logFile() const { return logFile_; }

    // Every line of a log file that reads as JSON, oldest first (earlier
    // runs included); an absent file gives none.
    static std::vector<nlohmann::json> ReadLog(const std::filesystem::path& file);

private:
    void Report(const char* event, LevelKind kind, int64_t level, const Callback& callback, const std::string& text);

    std::filesystem::path logFile_;
    std::vector<Callback> readyListeners_;
    std::vector<nlohmann::json> events_;
    bool ready_ = false;
    bool complained_ = false;
    bool tailChecked_ = false;
};

}  // namespace Engine
