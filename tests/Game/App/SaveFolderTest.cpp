// The default save folder is made of the game's names; it must stay where
// earlier versions kept the players' progress.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Prefs/Prefs.h"
#include "Game/App/AppName.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SaveFolderTest, TheGamesNamesGiveTheFolderOfEarlierVersions) {
    TestSupport::TempDir data;
    ScopedEnv xdg("XDG_DATA_HOME", data.path().string());
    const auto dir = Engine::Prefs::DefaultDirectory(Commute::kOrganisation, Commute::kAppName);
    EXPECT_EQ(dir.string(), (data.path() / "Commute/Commute/").string());
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST(SaveFolderTest, TheFolderIsMadeOfTheNamesPassedIn) {
    TestSupport::TempDir data;
    ScopedEnv xdg("XDG_DATA_HOME", data.path().string());
    EXPECT_EQ(Engine::Prefs::DefaultDirectory("Maker", "Other").string(), (data.path() / "Maker/Other/").string());
}

TEST(SaveFolderTest, WithoutAPlatformFolderTheGameKeepsItsOldFallback) {
    // A data home that is a file: the platform cannot make the folder there.
    TestSupport::TempDir home;
    TestSupport::WriteFile(home.path() / "not-a-folder", "");
    ScopedEnv xdg("XDG_DATA_HOME", (home.path() / "not-a-folder").string());
    ScopedEnv homeEnv("HOME", home.path().string());
    EXPECT_EQ(Engine::Prefs::DefaultDirectory(Commute::kOrganisation, Commute::kAppName),
              home.path() / ".local/share/Commute");
}

}  // namespace
