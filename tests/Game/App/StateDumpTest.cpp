/*
 * Checks the JSON dump of a run, which joins the run's own figures (frames, time, seed) with
 * sections that callbacks supply. Tests register callbacks under a name, then call Build for the
 * JSON in memory or Write to put it in a file. The registry and the clock are shared by the whole
 * program, so the fixture clears both before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Game/App/StateDump.h"

using Commute::StateDump;
using nlohmann::json;

namespace {

class StateDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        StateDump::Clear();
        Engine::Time::Reset();
    }
    void TearDown() override {
        StateDump::Clear();
        Engine::Time::Reset();
    }
};

TEST_F(StateDumpTest, HoldsTheRunFiguresAndEverySectionAsItIsAtDumpTime) {
    // Thirty steps of 1/60 second make 0.5 seconds. The sum of rounded steps may be slightly off,
    // so the time is compared with a tolerance.
    for (int i = 0; i < 30; ++i) Engine::Time::BeginFrame(Engine::Time::kFixedStep);
    Engine::Random::InitState(1234);
    int coins = 5;
    // Captured by reference, so the dump shows 9, the value at Build, and not the 5 held at
    // registration.
    StateDump::Register("coins", [&] { return json(coins); });
    StateDump::Register("board", [] { return json{{"vehicles", json::array()}}; });
    StateDump::Register("board", [] { return json{{"vehicles", json::array({1})}}; });
    StateDump::Register("gone", [] { return json(1); });
    StateDump::Unregister("gone");
    coins = 9;

    json d = StateDump::Build();
    EXPECT_EQ(d["frames"], 30);
    EXPECT_NEAR(d["time"].get<double>(), 0.5, 1e-5);
    EXPECT_EQ(d["seed"], 1234u);
    EXPECT_EQ(d["coins"], 9) << "sections are read when the dump is made";
    EXPECT_EQ(d["board"]["vehicles"], json::array({1})) << "a later registration replaces the earlier";
    EXPECT_FALSE(d.contains("gone"));
}

TEST_F(StateDumpTest, SectionsCannotTakeTheRunsOwnKeys) {
    for (const char* key : {"frames", "time", "unscaledTime", "seed"})
        EXPECT_THROW(StateDump::Register(key, [] { return json(0); }), std::invalid_argument) << key;
}

TEST_F(StateDumpTest, WritesAFileThatReadsBackAndNamesAnUnwritableOne) {
    StateDump::Register("level", [] { return json{{"name", "Level_001"}}; });
    // The process id keeps test programs running side by side from sharing a file.
    auto file = std::filesystem::temp_directory_path() / ("dump-" + std::to_string(::getpid()) + ".json");
    std::string error;
    ASSERT_TRUE(StateDump::Write(file.string(), error)) << error;
    std::ifstream in(file);
    json back = json::parse(in);
    EXPECT_EQ(back["level"]["name"], "Level_001");
    // SetUp reset the clock and no frame has begun since.
    EXPECT_EQ(back["frames"], 0);
    std::filesystem::remove(file);

    EXPECT_FALSE(StateDump::Write("/no/such/folder/dump.json", error));
    EXPECT_NE(error.find("/no/such/folder/dump.json"), std::string::npos) << error;
}

}  // namespace
