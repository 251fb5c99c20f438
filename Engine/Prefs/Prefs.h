#pragma once
// The process's preference store: what the game reads and writes its saved
// values through. Until a save directory is opened it is a store in memory,
// so tests and tools that never open one still read defaults and keep what
// they write for the rest of the run.
#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Prefs/PrefsStore.h"

namespace Engine {

class Prefs {
public:
    // Replaces the current store with the one in `directory`. On failure
    // `error` holds the reason and the current store stays, unless it was
    // the one on that same directory (it lets go first, so it can reload).
    // Saved values outside `ranges` are dropped on the way (see PrefsStore).
    static bool Open(const std::filesystem::path& directory, std::string& error,
                     std::span<const PrefsStore::Range> ranges = {});
    // Replaces the current store with an empty one in memory (and releases
    // the save directory of the previous one).
    static void UseMemory();
    static PrefsStore& Store();

    // The platform's per-user folder for the saved progress of `application`
    // by `organisation` (on Linux $XDG_DATA_HOME/<organisation>/<application>/,
    // created when missing). The folder is made of the two names, so a game
    // that changes either loses its players' saves.
    static std::filesystem::path DefaultDirectory(const std::string& organisation, const std::string& application);

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
};

}  // namespace Engine
