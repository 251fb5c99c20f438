/*
 * Checks how AssetLocation::Find picks the content folder when given the folder of the program.
 * For each case a small tree is made under a temporary root, Find is called on its bin folder, and
 * the result is compared with the expected place. A folder counts as content when it holds the
 * settings file that MakeContent writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Game/App/AssetLocation.h"

namespace fs = std::filesystem;
using Commute::AssetLocation;

namespace {

// A folder that looks like the game's content to the finder.
void MakeContent(const fs::path& dir) {
    // The folders must come first, since opening an ofstream does not create them.
    fs::create_directories(dir / "Settings");
    std::ofstream(dir / "Settings" / "Settings Facade.json") << "{}";
}

TEST(AssetLocationTest, FindsTheContentOfABuildTreeOrOfAnInstall) {
    struct Case {
        std::string name;
        std::vector<std::string> content;  // folders made to look like content, under the prefix
        std::vector<std::string> empty;    // folders made without the settings
        std::string expected;              // relative to the prefix; empty: nothing found
    };
    const std::vector<Case> cases{
        {"build tree", {"bin/assets"}, {}, "bin/assets"},
        {"installed", {"share/commute/assets"}, {}, "share/commute/assets"},
        {"both: the build tree's wins", {"bin/assets", "share/commute/assets"}, {}, "bin/assets"},
        {"a stray assets folder is passed over", {"share/commute/assets"}, {"bin/assets"}, "share/commute/assets"},
        {"nothing", {}, {"bin/assets"}, ""},
    };
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("commute-assets-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        // Clears the previous case's tree, whose folders could otherwise be found in this one.
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        for (const auto& d : c.content) MakeContent(root / d);
        for (const auto& d : c.empty) fs::create_directories(root / d);
        auto found = AssetLocation::Find(root / "bin");
        if (c.expected.empty()) {
            // The message is evaluated only when the check fails, which is when found holds a
            // value, so an empty result is not dereferenced.
            EXPECT_FALSE(found) << c.name << ": found " << found->string();
        } else {
            ASSERT_TRUE(found) << c.name;
            // Compares the folders on disk rather than the spelling, so a path that goes through
            // ".." still matches.
            EXPECT_TRUE(fs::equivalent(*found, root / c.expected)) << c.name << ": found " << found->string();
        }
    }
    fs::remove_all(root);
}

}  // namespace
