/*
 * Takes level reports, keeps the recent ones in memory and, when a log file is set, appends each
 * as a line of JSON. The three level methods differ only in the event name they hand to Report,
 * which stores, writes and then runs the callback. Ready listeners wait in a list until Initialize
 * empties it. ReadLog reads such a file back.
 */
#include "Engine/Platform/LocalPublisherSdk.h"

#include <fstream>
#include <iostream>
#include <string>

#include "Engine/Platform/JsonText.h"
#include "Engine/Time/Time.h"

namespace Engine {

void LocalPublisherSdk::AddReadyListener(Callback listener) {
    if (!listener) return;
    if (ready_) {
        listener();
        return;
    }
    readyListeners_.push_back(std::move(listener));
}

void LocalPublisherSdk::Initialize() {
    if (ready_) return;
    // Set before the listeners run, so one that adds another has it called at once, and a nested
    // Initialize returns immediately.
    ready_ = true;
    // Moved out first: a listener may add another.
    std::vector<Callback> listeners = std::move(readyListeners_);
    readyListeners_.clear();
    for (auto& l : listeners) l();
}

void LocalPublisherSdk::LevelStarted(LevelKind kind, int64_t level, Callback callback, const std::string& text) {
    Report("level_started", kind, level, callback, text);
}

void LocalPublisherSdk::LevelCompleted(LevelKind kind, int64_t level, Callback callback, const std::string& text) {
    Report("level_completed", kind, level, callback, text);
}

void LocalPublisherSdk::LevelFailed(LevelKind kind, int64_t level, Callback callback, const std::string& text) {
    Report("level_failed", kind, level, callback, text);
}

void LocalPublisherSdk::Report(const char* event, LevelKind kind, int64_t level, const Callback& callback,
                               const std::string& text) {
    nlohmann::json line = {{"event", event},
                           {"kind", static_cast<int32_t>(kind)},
                           {"level", level},
                           {"text", text},
                           {"time", Time::unscaledTimeAsDouble()}};
    // Trimmed in blocks: at 512 entries the oldest 256 go, leaving 257 with the new one, so most
    // reports move nothing.
    if (events_.size() >= 2 * kKeptEvents) events_.erase(events_.begin(), events_.begin() + kKeptEvents);
    events_.push_back(line);
    if (!logFile_.empty()) {
        // A run killed in the middle of a line left it without its end: this
        // report starts on a line of its own, so the broken one is all that is lost.
        bool newLine = false;
        // Needed once per object, since later reports end their own lines.
        if (!tailChecked_) {
            tailChecked_ = true;
            std::ifstream tail(logFile_, std::ios::binary | std::ios::ate);
            // The file is opened at its end, so tellg is its size. An absent or empty file has no
            // last byte to look at.
            if (tail && tail.tellg() > 0) {
                tail.seekg(-1, std::ios::end);
                newLine = tail.get() != '\n';
            }
        }
        std::ofstream out(logFile_, std::ios::binary | std::ios::app);
        if (newLine) out << "\n";
        out << line.dump() << "\n";
        // Output is buffered, so a full disk may show only after the flush; the stream is tested
        // after it.
        out.flush();
        if (!out && !complained_) {
            complained_ = true;
            std::cerr << "commute: cannot write the analytics log '" << logFile_.string() << "'\n";
        }
    }
    // Runs last, and also when the log could not be written.
    if (callback) callback();
}

std::vector<nlohmann::json> LocalPublisherSdk::ReadLog(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // A line cut short by a crash is skipped; the rest still reads.
        JsonText::Failure failure;
        // The failure text is dropped on purpose: a bad line only goes missing from the result.
        if (auto j = JsonText::Parse(line, failure)) out.push_back(std::move(*j));
    }
    return out;
}

}  // namespace Engine
