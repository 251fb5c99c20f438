/*
 * Integer preferences live in a map and, for a store opened on a directory, are written to a JSON
 * file after each change. Open takes an exclusive lock on the directory, then Load parses the
 * file, dropping single bad values or setting a wholly damaged file aside. Changes go through
 * Save, which writes a temporary file and renames it over the real one, so the old file stays
 * whole until the new one is complete. A failed write leaves the map in use and is remembered for
 * Flush to retry.
 */
#include "Engine/Prefs/PrefsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Platform/JsonText.h"
#include "Engine/Platform/SaveSync.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int err) { return std::strerror(err); }

// A single write may take only part of the data, so the loop goes on from where the last one
// stopped. A call interrupted by a signal is repeated.
bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// prefs.json.damaged-20250101-120000, with a counter when that name is taken.
fs::path BackupName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    fs::path base = file;
    base += std::string(".damaged-") + stamp;
    fs::path candidate = base;
    std::error_code ec;
    // The stamp counts whole seconds, so two backups can want the same name; the second gets "-2",
    // the third "-3". If the check itself fails, exists returns false and the loop ends.
    for (int i = 2; fs::exists(candidate, ec); ++i) {
        candidate = base;
        candidate += "-";
        candidate += std::to_string(i);
    }
    return candidate;
}

// The text with every number beyond a double's range turned into a string of
// its digits; everything else, strings included, stays as it is.
std::string QuoteHugeNumbers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            out += c;
            // The character after a backslash is copied with it, so an escaped quote doesn't end
            // the string.
            if (c == '\\' && i + 1 < text.size()) out += text[++i];
            else if (c == '"') inString = false;
            ++i;
        } else if (c == '"') {
            inString = true;
            out += c;
            ++i;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i + 1;
            while (end < text.size() && std::strchr("0123456789+-.eE", text[end])) ++end;
            const std::string number(text.substr(i, end - i));
            const double v = std::strtod(number.c_str(), nullptr);
            // strtod gives infinity for 1e999, which comes out as "1e999" in quotes. A tiny number
            // such as 1e-999 is finite and stays as it was.
            out += std::isfinite(v) ? number : "\"" + number + "\"";
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// The process id written into the lock file by its holder, or 0.
long ReadLockHolder(int fd) {
    char buf[32] = {};
    // One byte less than the zeroed buffer is read, so the text always ends in a zero for strtol.
    ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return 0;
    return std::strtol(buf, nullptr, 10);
}

}  // namespace

PrefsStore::PrefsStore() = default;

// Only the lock is released; the lock file itself stays in the directory. A store in memory has no
// descriptor to close.
PrefsStore::~PrefsStore() {
    if (lockFd_ >= 0) {
        ::flock(lockFd_, LOCK_UN);
        ::close(lockFd_);
    }
}

fs::path PrefsStore::file() const { return persistent() ? directory_ / kFileName : fs::path(); }

// Returns null with the reason in error when the directory can't be used or locked. Damaged
// content is no failure: Load deals with it, and the store opens with whatever values could be
// kept.
std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& directory, std::string& error,
                                             std::span<const Range> ranges) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec || !fs::is_directory(directory, ec)) {
        error = "cannot use the save directory " + directory.string() + ": " +
                (ec ? ec.message() : std::string("not a directory"));
        return nullptr;
    }
    const fs::path lockPath = directory / kLockName;
    // Opened without O_TRUNC, since the file may still carry the process id of a running game that
    // holds the lock.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot use the save directory " + directory.string() + ": cannot open " + lockPath.string() +
                ": " + ErrnoText(errno);
        return nullptr;
    }
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other game to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because reading the holder and closing the file can both change errno.
        int err = errno;
        long holder = ReadLockHolder(fd);
        ::close(fd);
        if (err == EWOULDBLOCK) {
            error = "the save directory " + directory.string() + " is in use by another running game" +
                    (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
                    "; close it or use another save directory";
        } else {
            error = "cannot lock " + lockPath.string() + ": " + ErrnoText(err);
        }
        return nullptr;
    }
    // Who holds the lock, for the message a second game shows.
    std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    // Emptied first so that a shorter id leaves no digits of an older one behind. The result is
    // ignored: the lock holds with or without this note.
    if (::ftruncate(fd, 0) == 0) (void)::pwrite(fd, pid.data(), pid.size(), 0);

    auto store = std::unique_ptr<PrefsStore>(new PrefsStore());
    // Load finds its files through directory_ and may call Save, so the directory is set and the
    // lock held before it runs.
    store->directory_ = directory;
    store->lockFd_ = fd;
    store->Load(ranges);
    return store;
}

// Ends in one of three ways: no file or a clean one returns quietly, a file with some bad values
// goes to KeepGoodValues, and one that can't be read or parsed is renamed aside, leaving the map
// empty.
void PrefsStore::Load(std::span<const Range> ranges) {
    const fs::path path = file();
    std::error_code ec;
    // A temporary file left by a write that never reached its rename holds
    // nothing the main file lacks: the old values are still in place.
    fs::remove(directory_ / kTempName, ec);
    if (!fs::exists(path, ec)) return;

    std::string text;
    std::string reason;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::ostringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    std::vector<std::string> bad;
    if (!in && !in.eof()) {
        reason = "it cannot be read";
    } else if (Parse(text, values_, reason, &bad)) {
        for (const Range& r : ranges) {
            auto it = values_.find(r.key);
            // Both bounds are allowed values, and a key missing from the file is no error. With a
            // range of 0 to 10, a saved 10 stays and 11 is dropped.
            if (it == values_.end() || (it->second >= r.min && it->second <= r.max)) continue;
            bad.push_back("values." + std::string(r.key) + ": expected " + std::to_string(r.min) + " to " +
                          std::to_string(r.max) + ", got " + std::to_string(it->second));
            values_.erase(it);
        }
        if (bad.empty()) return;
        KeepGoodValues(path, bad);
        return;
    }
    values_.clear();
    backup_ = BackupName(path);
    // Moving the file away keeps the next Save from replacing the damaged content.
    fs::rename(path, backup_, ec);
    if (ec) {
        std::fprintf(stderr, "commute: saved progress in %s is damaged (%s) and could not be moved aside (%s); starting from the defaults\n",
                     path.c_str(), reason.c_str(), ec.message().c_str());
        backup_.clear();
        return;
    }
    std::fprintf(stderr, "commute: saved progress in %s is damaged (%s); kept it as %s and started from the defaults\n",
                 path.c_str(), reason.c_str(), backup_.c_str());
}

// Copies the file instead of renaming it, so the original is still in place should the Save that
// follows fail.
void PrefsStore::KeepGoodValues(const fs::path& path, const std::vector<std::string>& bad) {
    std::string list;
    for (const auto& b : bad) list += (list.empty() ? "" : "; ") + b;
    std::error_code ec;
    backup_ = BackupName(path);
    fs::copy_file(path, backup_, ec);
    if (ec) backup_.clear();
    // The good values go back to the file at once, so the next start reads
    // them without the bad ones and says nothing more.
    Save();
    std::fprintf(stderr, "commute: saved progress in %s has values the game cannot use (%s); %s%s, those keys start from their defaults\n",
                 path.c_str(), list.c_str(), backup_.empty() ? "could not keep a copy" : "kept a copy as ",
                 backup_.c_str());
}

// Returns false, with values untouched, when the document as a whole is wrong. A single unusable
// value is skipped and described in badValues, if given, and the result is still true.
bool PrefsStore::Parse(std::string_view text, std::map<std::string, int32_t, std::less<>>& values, std::string& reason,
                       std::vector<std::string>* badValues) {
    JsonText::Failure failure;
    std::optional<nlohmann::json> document = JsonText::Parse(text, failure);
    // A number too large for any reader (1e999) is one bad value like a
    // text would be: read it as its text, so only its key is lost.
    if (!document && failure.message == JsonText::kNumberOutOfRange)
        document = JsonText::Parse(QuoteHugeNumbers(text), failure);
    if (!document) {
        reason = text.empty() ? "the file is empty" : failure.Text();
        return false;
    }
    const nlohmann::json& doc = *document;
    if (!doc.is_object()) {
        reason = "expected a JSON object";
        return false;
    }
    auto format = doc.find("format");
    // The type is tested before get, which would throw on a value that isn't a string.
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormat) {
        reason = std::string("not a saved-progress file: expected \"format\": \"") + kFormat + "\"";
        return false;
    }
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || version->get<int64_t>() != kVersion) {
        reason = "expected \"version\": " + std::to_string(kVersion);
        return false;
    }
    auto list = doc.find("values");
    if (list == doc.end() || !list->is_object()) {
        reason = "expected \"values\" to be an object";
        return false;
    }
    std::map<std::string, int32_t, std::less<>> parsed;
    for (auto it = list->begin(); it != list->end(); ++it) {
        const auto& v = it.value();
        // Tests how the number is written, not its worth: 3.0 is a floating-point value to the
        // JSON library and is refused, while 3 is accepted.
        bool ok = v.is_number_integer();
        int64_t n = 0;
        if (ok) {
            // Converting a huge unsigned number straight to int64_t would wrap:
            // 18446744073709551615 would become -1 and pass the 32-bit check. Capped at the
            // int64_t maximum, it fails that check as it should.
            n = v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                    ? std::numeric_limits<int64_t>::max()
                    : v.get<int64_t>();
            ok = n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
        }
        if (!ok) {
            std::string found = v.dump();
            // Keeps a long value from flooding the message: 37 characters and three dots make 40.
            if (found.size() > 40) found = found.substr(0, 37) + "...";
            if (badValues) badValues->push_back("values." + it.key() + ": expected a 32-bit integer, got " + found);
            continue;
        }
        parsed[it.key()] = static_cast<int32_t>(n);
    }
    // Handed over only now, so no failure above leaves a half-filled map with the caller.
    values = std::move(parsed);
    return true;
}

// Writes the format, version and values members that Parse insists on, so the two must change
// together.
std::string PrefsStore::Serialize(const std::map<std::string, int32_t, std::less<>>& values) {
    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = kFormat;
    doc["version"] = kVersion;
    doc["values"] = nlohmann::json::object();
    for (const auto& [k, v] : values) doc["values"][k] = v;
    return doc.dump(2) + "\n";
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void PrefsStore::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    // An unchanged value costs no disk write. A key that isn't there yet is stored and saved even
    // when the value equals the default its readers pass.
    if (it != values_.end() && it->second == value) return;
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else
        it->second = value;
    Save();
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Save();
}

void PrefsStore::DeleteAll() {
    values_.clear();
    Save();
}

// Tries again only if the last write failed, and returns whether the file is now up to date.
// Setting a key to the value it already has does not retry, so this is the way to do so without a
// change.
bool PrefsStore::Flush() {
    if (writeFailed_) Save();
    return !writeFailed_;
}

// The order matters: write, fsync, close, rename, then fsync the directory. Renaming before the
// data is flushed could leave an incomplete file under the real name after a power cut.
void PrefsStore::Save() {
    if (!persistent()) return;
    const fs::path tmp = directory_ / kTempName;
    const fs::path path = file();
    const std::string data = Serialize(values_);
    std::string failure;

    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = "cannot create " + tmp.string() + ": " + ErrnoText(errno);
    } else {
        bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
        int err = errno;
        // close stands on the left so that it runs even when the write failed; otherwise the
        // descriptor would leak.
        ok = (::close(fd) == 0) && ok;
        if (!ok) {
            failure = "cannot write " + tmp.string() + ": " + ErrnoText(err);
        } else if (::rename(tmp.c_str(), path.c_str()) != 0) {
            failure = "cannot replace " + path.string() + ": " + ErrnoText(errno);
        } else {
            // The rename itself lives in the directory; flush it too.
            int dfd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dfd >= 0) {
                ::fsync(dfd);
                ::close(dfd);
            }
        }
    }
    if (failure.empty()) {
        writeFailed_ = false;
        // Reached only once the rename has succeeded, as Commit expects a finished file.
        SaveSync::Commit();
        return;
    }
    std::error_code ec;
    fs::remove(tmp, ec);
    // Reported once per run of failures, not at every change; a successful save clears the flag,
    // so a later failure is reported again.
    if (!writeFailed_)
        std::fprintf(stderr, "Could not save progress (%s); the game goes on with the values in memory\n",
                     failure.c_str());
    writeFailed_ = true;
}

}  // namespace Engine
