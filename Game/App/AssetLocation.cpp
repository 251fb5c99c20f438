/*
 * Looks for the content folder by testing a short list of places relative to the program, and
 * falls back to the first of them.
 */
#include "Game/App/AssetLocation.h"

#include <SDL.h>

namespace Commute {

std::filesystem::path AssetLocation::ProgramDirectory() {
    char* base = SDL_GetBasePath();
    // An empty result makes the candidates relative to the current directory.
    if (!base) return {};
    std::filesystem::path dir(base);
    // SDL allocates the string and the caller frees it, after the path has copied it.
    SDL_free(base);
    return dir;
}

std::vector<std::filesystem::path> AssetLocation::Candidates(const std::filesystem::path& programDirectory) {
    return {programDirectory / "assets", programDirectory / COMMUTE_INSTALLED_ASSETS};
}

std::optional<std::filesystem::path> AssetLocation::Find(const std::filesystem::path& programDirectory) {
    for (const auto& dir : Candidates(programDirectory)) {
        // With an error code, a folder that cannot be examined counts as not found instead of
        // throwing.
        std::error_code ec;
        // The settings are what the game reads first; a folder without them
        // is not the game's.
        if (std::filesystem::is_regular_file(dir / "Settings" / "Settings Facade.json", ec))
            return dir.lexically_normal();
    }
    return std::nullopt;
}

std::filesystem::path AssetLocation::Default() {
    const std::filesystem::path program = ProgramDirectory();
    if (auto found = Find(program)) return *found;
    return Candidates(program).front();
}

}  // namespace Commute
