/*
 * Holds the one current PrefsStore, which is never null: it starts in memory and is replaced whole
 * by Open or UseMemory. Replacing it destroys the old store and releases its directory lock, so
 * references from Store must not be kept across either call.
 */
#include "Engine/Prefs/Prefs.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace Engine {

namespace {
std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store = std::make_unique<PrefsStore>();
    return store;
}
}  // namespace

// The lock belongs to an open file, not to the process, so a second open of the same directory
// would be refused while the old store still held it.
bool Prefs::Open(const std::filesystem::path& directory, std::string& error, std::span<const PrefsStore::Range> ranges) {
    // Release our own hold on a directory before opening it again.
    if (Current()->persistent() && Current()->directory() == directory) Current() = std::make_unique<PrefsStore>();
    auto store = PrefsStore::Open(directory, error, ranges);
    if (!store) return false;
    Current() = std::move(store);
    return true;
}

void Prefs::UseMemory() { Current() = std::make_unique<PrefsStore>(); }

PrefsStore& Prefs::Store() { return *Current(); }

std::filesystem::path Prefs::DefaultDirectory(const std::string& organisation, const std::string& application) {
    if (char* p = SDL_GetPrefPath(organisation.c_str(), application.c_str())) {
        std::filesystem::path dir(p);
        // SDL allocated the string, so SDL must free it, after the path has copied it.
        SDL_free(p);
        return dir;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / application;
}

}  // namespace Engine
