/*
 * Checks the saved player values by comparing their getters and setters with the raw store beneath
 * them. Two tables tie each key to its default and its pair of functions, and most tests loop over
 * those tables, so a new value is covered once it has a row. The fixture supplies a store in
 * memory, while the tests about restarts and damaged saves open a temporary directory instead. The
 * range test also matches its limits to the integer table by position.
 */
#include "Game/Scripts/Core/PlayerPrefsManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "Engine/Prefs/Prefs.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"

namespace {

// One stored integer: its raw key, the value read when nothing is stored, and the functions that
// read and write it.
struct IntValue {
    const char* key;
    int fallback;
    std::function<int()> get;
    std::function<void(int)> set;
};
// Built on the first call and shared after that. The order of the rows matters, because the range
// test pairs row i with entry i of its list of maximums.
const std::vector<IntValue>& IntValues() {
    static const std::vector<IntValue> v = {
        {"Level", 0, PlayerPrefsManager::LevelIndex, PlayerPrefsManager::SetLevelIndex},
        {"Coins", 0, PlayerPrefsManager::Coins, PlayerPrefsManager::SetCoins},
        {"UpgradeElement", 0, PlayerPrefsManager::UpgradeElement, PlayerPrefsManager::SetUpgradeElement},
        {"Booster1Uses", 0, PlayerPrefsManager::Booster1Uses, PlayerPrefsManager::SetBooster1Uses},
        {"Booster2Uses", 0, PlayerPrefsManager::Booster2Uses, PlayerPrefsManager::SetBooster2Uses},
        {"Booster3Uses", 0, PlayerPrefsManager::Booster3Uses, PlayerPrefsManager::SetBooster3Uses},
        {"Booster4Uses", 0, PlayerPrefsManager::Booster4Uses, PlayerPrefsManager::SetBooster4Uses},
    };
    return v;
}

// The flag counterpart of IntValue. The store holds these as integers, 0 for off and 1 for on,
// which is why the tests read and write them with GetInt and SetInt.
struct FlagValue {
    const char* key;
    bool fallback;
    std::function<bool()> get;
    std::function<void(bool)> set;
};
const std::vector<FlagValue>& Flags() {
    static const std::vector<FlagValue> v = {
        {"HapticEnabled", true, PlayerPrefsManager::HapticEnabled, PlayerPrefsManager::SetHapticEnabled},
        {"SoundEnabled", true, PlayerPrefsManager::SoundEnabled, PlayerPrefsManager::SetSoundEnabled},
        {"ReachedGoalsTutorial", true, PlayerPrefsManager::ReachedGoalsTutorial,
         PlayerPrefsManager::SetReachedGoalsTutorial},
        {"ColorBlindMode", false, PlayerPrefsManager::ColorBlindMode, PlayerPrefsManager::SetColorBlindMode},
    };
    return v;
}

class PlayerPrefsManagerTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so the checks of defaults can rely on
    // starting before anything is written.
    TestSupport::MemoryPrefs prefs;
};

}  // namespace

TEST_F(PlayerPrefsManagerTest, EveryValueUsesItsOwnKeyAndDefault) {
    for (const auto& v : IntValues()) {
        SCOPED_TRACE(v.key);
        EXPECT_EQ(v.get(), v.fallback);
        // The written value differs from the default, 13 against 0, so a setter that did nothing
        // would be noticed. The -1 in the raw read below would appear if the value had gone to
        // another key.
        v.set(v.fallback + 13);
        EXPECT_EQ(Engine::Prefs::GetInt(v.key, -1), v.fallback + 13);
        // The other direction: a value put straight into the store must reach the getter, so the
        // getter may not answer from a remembered copy.
        Engine::Prefs::SetInt(v.key, 40);
        EXPECT_EQ(v.get(), 40);
    }
    for (const auto& f : Flags()) {
        SCOPED_TRACE(f.key);
        EXPECT_EQ(f.get(), f.fallback);
        f.set(false);
        EXPECT_EQ(Engine::Prefs::GetInt(f.key, -1), 0);
        f.set(true);
        EXPECT_EQ(Engine::Prefs::GetInt(f.key, -1), 1);
    }
}

TEST_F(PlayerPrefsManagerTest, AFlagIsOnOnlyWhenStoredAsOne) {
    for (const auto& f : Flags()) {
        // Only exactly 1 means on. Three of the flags default to true, so reading false here also
        // shows that an odd stored number does not bring the default back.
        for (int stored : {2, -1, 0, 255}) {
            SCOPED_TRACE(std::string(f.key) + "=" + std::to_string(stored));
            Engine::Prefs::SetInt(f.key, stored);
            EXPECT_FALSE(f.get());
        }
        Engine::Prefs::SetInt(f.key, 1);
        EXPECT_TRUE(f.get());
    }
}

TEST_F(PlayerPrefsManagerTest, DeleteAllBringsEveryDefaultBackAtOnce) {
    for (const auto& v : IntValues()) v.set(99);
    // Each flag is set to the opposite of its default. Otherwise a DeleteAll that left the flags
    // alone would pass unnoticed.
    for (const auto& f : Flags()) f.set(!f.fallback);
    PlayerPrefsManager::DeleteAll();
    for (const auto& v : IntValues()) EXPECT_EQ(v.get(), v.fallback) << v.key;
    for (const auto& f : Flags()) EXPECT_EQ(f.get(), f.fallback) << f.key;
}

TEST_F(PlayerPrefsManagerTest, EverySoundWriteIsAnnouncedEvenWithoutAChange) {
    std::vector<bool> heard;
    auto token = PlayerPrefsManager::SoundEnabledChanged.Subscribe([&](bool v) {
        // Listeners read the new value already stored.
        EXPECT_EQ(PlayerPrefsManager::SoundEnabled(), v);
        heard.push_back(v);
    });
    PlayerPrefsManager::SetSoundEnabled(true);
    PlayerPrefsManager::SetSoundEnabled(true);
    PlayerPrefsManager::SetSoundEnabled(false);
    PlayerPrefsManager::SoundEnabledChanged.Unsubscribe(token);
    // This fourth write comes after the unsubscribe and must not be heard, so the list ends with
    // three entries.
    PlayerPrefsManager::SetSoundEnabled(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
}

TEST_F(PlayerPrefsManagerTest, ProgressSurvivesARestartOnTheSameSaveDirectory) {
    TestSupport::TempDir dir;
    std::string error;
    ASSERT_TRUE(Engine::Prefs::Open(dir.path(), error)) << error;
    PlayerPrefsManager::SetCoins(340);
    PlayerPrefsManager::SetLevelIndex(12);
    PlayerPrefsManager::SetHapticEnabled(false);
    // Stands in for closing the game. Coins reads 0 from the empty memory store, so the 340 seen
    // after reopening can only come from the directory.
    Engine::Prefs::UseMemory();
    EXPECT_EQ(PlayerPrefsManager::Coins(), 0);

    ASSERT_TRUE(Engine::Prefs::Open(dir.path(), error)) << error;
    EXPECT_EQ(PlayerPrefsManager::Coins(), 340);
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), 12);
    EXPECT_FALSE(PlayerPrefsManager::HapticEnabled());
}

// Every count stops at its documented maximum and never goes below 0, so a
// win at the last level or a huge coin balance never wraps round.
TEST_F(PlayerPrefsManagerTest, CountsStayWithinTheirDocumentedRange) {
    // One maximum for each row of IntValues, in the same order; the four boosters share one limit.
    const int maxOf[] = {PlayerPrefsManager::kMaxLevelIndex,   PlayerPrefsManager::kMaxCoins,
                         PlayerPrefsManager::kMaxUpgradeElement, PlayerPrefsManager::kMaxBoosterUses,
                         PlayerPrefsManager::kMaxBoosterUses,  PlayerPrefsManager::kMaxBoosterUses,
                         PlayerPrefsManager::kMaxBoosterUses};
    for (size_t i = 0; i < IntValues().size(); ++i) {
        const auto& v = IntValues()[i];
        SCOPED_TRACE(v.key);
        v.set(2147483647);
        EXPECT_EQ(v.get(), maxOf[i]);
        v.set(-1);
        EXPECT_EQ(v.get(), 0);
    }
    PlayerPrefsManager::SetCoins(PlayerPrefsManager::kMaxCoins - 5);
    // A plain int sum would overflow here, since only 5 coins are left below the maximum. The
    // result must stop at the maximum instead.
    PlayerPrefsManager::AddCoins(2147483647);
    EXPECT_EQ(PlayerPrefsManager::Coins(), PlayerPrefsManager::kMaxCoins);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    PlayerPrefsManager::AddCoins(-2147483647 - 1);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 0);
}

// A saved value the game could not show (a negative level, one past the
// road's end, a balance beyond the counter) falls back to its default on
// start; the other values stay.
TEST_F(PlayerPrefsManagerTest, OutOfRangeSavedValuesFallBackToTheirDefaults) {
    for (const char* level : {"-1", "100000000", "-2147483648"}) {
        SCOPED_TRACE(level);
        TestSupport::TempDir dir;
        TestSupport::WriteFile(dir.path() / Engine::PrefsStore::kFileName,
                               std::string(R"({"format":"commute-prefs","version":1,"values":{"Level":)") + level +
                                   R"(,"Coins":40,"SoundEnabled":0}})");
        std::string error;
        testing::internal::CaptureStderr();
        // Opening succeeds even with a bad value in the file; the problem is only reported on the
        // error stream, which is why that stream is captured. The ranges are passed in here,
        // unlike in the restart test.
        ASSERT_TRUE(Engine::Prefs::Open(dir.path(), error, PlayerPrefsManager::kRanges)) << error;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("values.Level: expected 0 to 99999, got " + std::string(level)), std::string::npos) << err;
        EXPECT_EQ(PlayerPrefsManager::LevelIndex(), 0);
        EXPECT_EQ(PlayerPrefsManager::Coins(), 40);
        // Sound defaults to on, so reading off proves that the saved 0 was kept while the level
        // was dropped.
        EXPECT_FALSE(PlayerPrefsManager::SoundEnabled());
        // Leaves the directory store before the temporary directory goes away at the end of this
        // pass.
        Engine::Prefs::UseMemory();
    }
}
