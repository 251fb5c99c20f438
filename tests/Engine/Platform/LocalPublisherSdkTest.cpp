#include "Engine/Platform/LocalPublisherSdk.h"

#include <gtest/gtest.h>

#include "tests/Engine/Prefs/PrefsTestSupport.h"

namespace {

// A run killed while it wrote a report leaves the log's last line without its
// end; the next run's first report must not be glued onto it and lost.
TEST(LocalPublisherSdkTest, AReportAfterALineCutShortStartsOnALineOfItsOwn) {
    TestSupport::TempDir dir;
    const auto log = dir.path() / Engine::LocalPublisherSdk::kLogFileName;
    TestSupport::WriteFile(log, "{\"event\": \"level_started\", \"kind\": 1, \"level\": 3}\n{\"event\": \"level_comp");
    Engine::LocalPublisherSdk sdk(log);
    sdk.LevelStarted(Engine::PublisherSdk::LevelKind{}, 4, nullptr, "");
    sdk.LevelFailed(Engine::PublisherSdk::LevelKind{}, 4, nullptr, "");
    const auto lines = Engine::LocalPublisherSdk::ReadLog(log);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["level"], 3);
    EXPECT_EQ(lines[1]["event"], "level_started");
    EXPECT_EQ(lines[1]["level"], 4);
    EXPECT_EQ(lines[2]["event"], "level_failed");
}

// A long run keeps only the latest reports in memory; the log keeps them all.
TEST(LocalPublisherSdkTest, KeepsABoundedNumberOfReportsInMemory) {
    TestSupport::TempDir dir;
    const auto log = dir.path() / Engine::LocalPublisherSdk::kLogFileName;
    Engine::LocalPublisherSdk sdk(log);
    const int total = 10 * static_cast<int>(Engine::LocalPublisherSdk::kKeptEvents);
    for (int i = 0; i < total; ++i) sdk.LevelStarted(Engine::PublisherSdk::LevelKind{}, i, nullptr, "");
    EXPECT_GE(sdk.events().size(), Engine::LocalPublisherSdk::kKeptEvents);
    EXPECT_LE(sdk.events().size(), 2 * Engine::LocalPublisherSdk::kKeptEvents);
    EXPECT_EQ(sdk.events().back()["level"], total - 1);
    EXPECT_EQ(Engine::LocalPublisherSdk::ReadLog(log).size(), static_cast<size_t>(total));
}

}  // namespace
