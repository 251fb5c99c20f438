// The whole game as QA runs it, from launch: `commute --headless --save-dir D
// --script S --dump-state -`, read back from the dump and the save folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/Game/Scenes/CommuteRun.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exit = -1;
    nlohmann::json dump;
    std::string err;
};

using TestSupport::Slurp;

struct SaveFolder {
    SaveFolder() : dir(fs::temp_directory_path() / ("commute-game-run-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~SaveFolder() { fs::remove_all(dir); }

    Outcome Commute(const std::string& args) const {
        TestSupport::CommuteRun run = TestSupport::RunCommute(dir, args + " --dump-state -");
        Outcome r;
        r.exit = run.exit;
        r.err = run.err;
        if (!run.out.empty()) r.dump = nlohmann::json::parse(run.out, nullptr, false);
        return r;
    }
    fs::path dir;
};

const std::string kScripts = std::string(COMMUTE_FIXTURES_DIR) + "/scripts/";

std::vector<std::string> Events(const nlohmann::json& analytics) {
    std::vector<std::string> out;
    for (const auto& e : analytics)
        out.push_back(e.at("event").get<std::string>() + " " + std::to_string(e.at("kind").get<int>()) + " " +
                      std::to_string(e.at("level").get<int>()));
    return out;
}

TEST(GameRunTest, AFreshSaveOpensTheFirstTutorialAndALaterRunPastTheTutorialsPlaysFromTheStartScreen) {
    SaveFolder save;
    Outcome first = save.Commute("--script " + kScripts + "settle.script");
    ASSERT_EQ(first.exit, 0) << first.err;
    EXPECT_EQ(first.dump.at("levelIndex"), 0);
    EXPECT_EQ(first.dump.at("uiState"), "ActionPhase");
    EXPECT_EQ(first.dump.at("level").at("type"), "Tutorial");
    EXPECT_EQ(first.dump.at("level").at("ended"), false);
    // The first launch hands out the booster bar's start amounts.
    EXPECT_EQ(first.dump.at("boosters"), nlohmann::json::array({1, 1, 1, 1}));
    EXPECT_EQ(Events(first.dump.at("analytics")), std::vector<std::string>{"level_started 1 0"});

    Outcome second = save.Commute("--start-level 3 --script " + kScripts + "play.script");
    ASSERT_EQ(second.exit, 0) << second.err;
    EXPECT_EQ(second.dump.at("uiState"), "ActionPhase");
    EXPECT_EQ(second.dump.at("level").at("type"), "Common");
    EXPECT_EQ(second.dump.at("level").at("name"), "Morning Rush");
    // The log keeps every run's reports, one JSON line each.
    EXPECT_EQ(Events(second.dump.at("analytics")),
              (std::vector<std::string>{"level_started 1 0", "level_started 0 3"}));
    std::ifstream log(save.dir / "save" / "analytics.jsonl");
    std::string line;
    int lines = 0;
    while (std::getline(log, line)) lines += nlohmann::json::parse(line).at("text") == "";
    EXPECT_EQ(lines, 2);
}

TEST(GameRunTest, AClickOnAnElementThatIsNotShownStopsTheRunNamingTheLine) {
    SaveFolder save;
    Outcome r = save.Commute("--script " + kScripts + "click-hidden.script");
    EXPECT_EQ(r.exit, 2);
    EXPECT_NE(r.err.find("click-hidden.script:2: click: no visible element named 'ContinueButton'"), std::string::npos)
        << r.err;
}

TEST(GameRunTest, AFreshSavePlaysTheTutorialsAndTheFirstLevelByTapsAndLandsOnTheStartScreen) {
    // The taps are the solver's winning order for each level, through the real
    // input path; wins go on with the win screen's continue button.
    SaveFolder save;
    Outcome r = save.Commute("--seed 7 --script " + kScripts + "first_session.script");
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.dump.at("uiState"), "Start");
    EXPECT_EQ(r.dump.at("levelIndex"), 4);
    const auto scene = nlohmann::json::parse(Slurp(fs::path(COMMUTE_DEFAULT_ASSETS) / "Scenes/Game.json"));
    EXPECT_EQ(r.dump.at("coins"), 4 * scene.at("coinsAddByLvl").get<int>());
    std::vector<std::string> completed;
    for (const auto& e : r.dump.at("analytics"))
        if (e.at("event") == "level_completed") completed.push_back(std::to_string(e.at("level").get<int>()));
    EXPECT_EQ(completed, (std::vector<std::string>{"0", "1", "2", "3"}));
    // The save folder's log holds the same reports as the dump.
    std::ifstream log(save.dir / "save" / "analytics.jsonl");
    int lines = 0;
    for (std::string l; std::getline(log, l);) lines += l.empty() ? 0 : 1;
    EXPECT_EQ(lines, static_cast<int>(r.dump.at("analytics").size()));
}

TEST(GameRunTest, AWonRegularLevelLandsOnTheRoadWithTheMarkerOnItsWayToTheNextNode) {
    SaveFolder save;
    Outcome won = save.Commute("--seed 7 --start-level 3 --script " + kScripts + "road_after_win.script");
    ASSERT_EQ(won.exit, 0) << won.err;
    EXPECT_EQ(won.dump.at("uiState"), "Start");
    EXPECT_EQ(won.dump.at("levelIndex"), 4);
    const nlohmann::json& road = won.dump.at("road");
    EXPECT_EQ(road.at("shown"), true);
    EXPECT_EQ(road.at("moving"), true);
    // The first regular level's node was lit when the road was first shown.
    EXPECT_EQ(road.at("marked"), nlohmann::json::array({2}));

    // The next launch shows the same place at rest: the marker on the next
    // level's node, every node before it lit.
    Outcome later = save.Commute("--script " + kScripts + "settle.script");
    ASSERT_EQ(later.exit, 0) << later.err;
    const nlohmann::json& rest = later.dump.at("road");
    EXPECT_EQ(rest.at("shown"), true);
    EXPECT_EQ(rest.at("moving"), false);
    EXPECT_EQ(rest.at("point"), 3);
    EXPECT_EQ(rest.at("marked"), nlohmann::json::array({2}));
    EXPECT_GT(rest.at("percent").get<double>(), road.at("percent").get<double>());
}

}  // namespace
