#pragma once
// Integer values under string keys, the game's saved progress.
//
// A store opened on a save directory keeps its values in one small file
// there and rewrites the whole file on every change: the new contents go to a
// temporary file that is flushed to disk and then renamed over the old one,
// and the directory is flushed after the rename. A crash or a power cut at any
// moment therefore leaves either the old file or the new one, never a mix.
//
// A file that cannot be read back (cut short, garbage, someone else's file)
// is renamed aside as a backup, one line on stderr says so, and the store
// starts from no values, so every reader gets its default and the game goes
// on. A file that reads but holds some values the game cannot use (not a
// 32-bit integer, outside the range the owner gives for its key) loses only
// those: a copy of the file is kept as the backup, one line names the keys,
// and the good values stay.
//
// Only one running game may own a save directory: the store holds an advisory
// lock (flock) on a lock file beside the values for as long as it is open,
// and a second store on the same directory is refused with a message that
// names the directory. The kernel drops the lock when the owner dies, even
// when it is killed, so a crashed game never blocks the next start.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class PrefsStore {
public:
    // File names inside the save directory.
    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kTempName = "prefs.json.tmp";
    static constexpr const char* kLockName = "prefs.lock";
    // What the file's "format" field must say.
    static constexpr const char* kFormat = "commute-prefs";
    static constexpr int kVersion = 1;

    // The values a key may hold; a saved value outside is dropped on open.
    struct Range {
        std::string_view key;
        int32_t min;
        int32_t max;
    };

    // A store that lives in memory only (tests, runs without a save directory).
    PrefsStore();
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens the store in `directory`, creating the directory when needed. On
    // failure (another game holds the directory, it cannot be created or
    // locked) returns null and sets `error` to one line naming the directory.
    // A damaged file is not a failure: it is backed up and reported on stderr.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& directory, std::string& error,
                                            std::span<const Range> ranges = {});

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the values again when the last write failed. False when the
    // file still does not hold them.
    bool Flush();

    bool persistent() const { return !directory_.empty(); }
    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path file() const;
    // Where the last damaged file was moved, empty when none was.
    const std::filesystem::path& backup() const { return backup_; }

    // Parses the contents of a saved file. Returns false with `reason` set
    // when they are not a store this game wrote. A value that is not a 32-bit
    // integer is left out and described in `badValues`, one entry a key.
    static bool Parse(std::string_view text, std::map<std::string, int32_t, std::less<>>& values, std::string& reason,
                      std::vector<std::string>* badValues = nullptr);
    static std::string Serialize(const std::map<std::string, int32_t, std::less<>>& values);

private:
    void Load(std::span<const Range> ranges);
    void Save();
    void KeepGoodValues(const std::filesystem::path& path, const std::vector<std::string>& bad);

    std::map<std::string, int32_t, std::less<>> values_;
    std::filesystem::path directory_;
    std::filesystem::path backup_;
    int lockFd_ = -1;
    bool writeFailed_ = false;  // reported once until a write succeeds again
};

}  // namespace Engine
