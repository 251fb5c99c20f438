#pragma once
// Where the game's content is when --assets does not say: found from where
// the program itself lies, never from where it was built, so a moved build
// tree and an installed game both find theirs.
//   <program folder>/assets                  a build tree (the build links it
//                                            to the source tree's assets/)
//   <program folder>/../share/commute/assets the installed layout (bin/ and
//                                            share/, as the install rules place them)
#include <filesystem>
#include <optional>
#include <vector>

namespace Commute {

class AssetLocation {
public:
    // The folder of the running program (empty when the system cannot say).
    static std::filesystem::path ProgramDirectory();
    // The folders looked at, in order.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& programDirectory);
    // The first candidate that holds the game's settings.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& programDirectory);
    // Find() for the running program, or, when nothing is found, the first
    // candidate (so that the message about it names a real place).
    static std::filesystem::path Default();
};

}  // namespace Commute
