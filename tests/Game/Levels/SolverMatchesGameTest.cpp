// The solver's board against the real game, headless: every shipped level
// and a set of small boards that end in every way, 50 seeded random
// sequences of taps the solver calls possible, each played
// in the game (through the pointer, the camera ray and the physics, waiting
// for the board to settle) and in the solver's model. After every tap both
// must agree on the vehicles that have left their cells, the tray slot by
// slot, the queue fronts, the moves left and the outcome.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInputBackend.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scenes/BoardScene.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/MovesTracker.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/BoardRules.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/PieceLine.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Levels/BoardLayout.h"
#include "Game/Scripts/Levels/LevelBuilder.h"
#include "Game/Scripts/Levels/SolverBoard.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = COMMUTE_DEFAULT_ASSETS;

// A level file and the saved index it is played at (a shipped level's
// place in the catalogue).
struct Shipped {
    const char* name;
    int index;
    bool fixture = false;  // from tests/fixtures/levels rather than the shipped levels
};

std::string Join(const std::vector<std::string>& items) {
    std::string s;
    for (const auto& i : items) s += (s.empty() ? "" : " ") + (i.empty() ? std::string("-") : i);
    return s;
}

std::string OutcomeName(SolverBoard::Outcome o) {
    return o == SolverBoard::Outcome::Won ? "won" : o == SolverBoard::Outcome::Lost ? "lost" : "playing";
}

// One level played in the real game, read back in the solver's terms.
struct GameRun : TestSupport::SceneFixture {
    GameRun(const LevelFile& level, const BoardLayout& layout, int index) : file(level) {
        PlayerPrefsManager::SetLevelIndex(index);
        Engine::Input::SetBackend(&pointer);
        // The moves counter of the game scene, which the board scene leaves out.
        moves = Engine::GameObject::Create("Moves")->AddComponent<MovesTracker>();
        parts = Commute::BoardScene::Build(file, kAssets);
        Step();
        // As the game scene does once the level is in play.
        moves->InitForLevel(file.moves, file.movesEnabled, file.movesUnlimited);
        // Every vehicle by where it starts: its cell, and the tunnel behind it.
        for (const auto& v : file.vehicles) {
            GridCell* cell = LevelBuilder::FindCell(*parts.level, v.at);
            const std::string at = std::to_string(v.at.x) + "," + std::to_string(v.at.y);
            names[cell->_placedPiece.Get()] = at;
            order.push_back(cell->_placedPiece.Get());
            for (size_t k = 0; k < cell->_tunnelPieces.size(); ++k) {
                names[cell->_tunnelPieces[k].Get()] = at + "#" + std::to_string(k + 1);
                order.push_back(cell->_tunnelPieces[k].Get());
            }
        }
        for (const auto& q : file.queues) queueSizes.push_back(static_cast<int>(q.passengers.size()));
        usable = BoardRules::UsableBases(UnlockLevels(layout), index);
    }
    ~GameRun() {
        Engine::Input::SetBackend(nullptr);
        PlayerPrefsManager::SetLevelIndex(0);
    }
    static std::vector<int> UnlockLevels(const BoardLayout& layout) {
        std::vector<int> u;
        for (const auto& b : layout.tray.bases) u.push_back(b.unlockLevel);
        return u;
    }

    void Tap(LevelFile::At at) {
        Engine::Vector2 p;
        ASSERT_TRUE(Commute::BoardScene::CellOnScreen(at, p));
        pointer.Press(p);
        Step();
        pointer.Release(p);
        Step();
    }
    // Until nothing drives, boards or walks any more and the end rules have
    // looked at the board; false when it never comes to rest.
    bool Settle() {
        Step(2);
        for (int frame = 0; frame < kSettleFrames; ++frame) {
            if (parts.player->BoardSettled()) {
                Step(2);
                return true;
            }
            Step();
        }
        return false;
    }

    SolverBoard::View View() const {
        SolverBoard::View v;
        for (const GamePiece* p : order)
            if (p && p->removed) v.removed.push_back(names.at(p));
        const BaseTray* tray = parts.tray;
        for (int i = 0; i < static_cast<int>(tray->baseContents.size()); ++i) {
            const GamePiece* p = tray->baseContents[i].contentTransform.Get();
            const std::string slot = p ? names.at(p) + ":" + std::to_string(p->_contains()) : std::string();
            if (i < usable)
                v.tray.push_back(slot);
            else if (!slot.empty())
                v.tray.push_back("locked base " + std::to_string(i) + " holds " + slot);
        }
        const Player* player = parts.player;
        for (size_t q = 0; q < player->_playingLines.size(); ++q)
            v.fronts.push_back(queueSizes[q] - static_cast<int>(player->_playingLines[q]->_linedPieces.size()));
        v.movesLeft = moves->MovesLeft();
        const Level* level = Level::Instance.Get();
        v.outcome = !level || !level->_levelEnded ? SolverBoard::Outcome::Playing
                    : level->CompleteWithVictory() ? SolverBoard::Outcome::Won
                                                   : SolverBoard::Outcome::Lost;
        return v;
    }

    // Thirty seconds of play.
    static constexpr int kSettleFrames = 1800;
    MovesTracker* moves = nullptr;
    LevelFile file;
    Engine::ScriptedInputBackend pointer;
    Commute::BoardScene::Parts parts;
    std::map<const GamePiece*, std::string> names;
    std::vector<const GamePiece*> order;
    std::vector<int> queueSizes;
    int usable = 0;
};

// What differs between the two views, or "" when they agree.
std::string Differences(const SolverBoard::View& game, const SolverBoard::View& solver) {
    std::ostringstream d;
    if (game.removed != solver.removed)
        d << "\n  removed: game [" << Join(game.removed) << "] solver [" << Join(solver.removed) << "]";
    if (game.tray != solver.tray) d << "\n  tray: game [" << Join(game.tray) << "] solver [" << Join(solver.tray) << "]";
    if (game.fronts != solver.fronts) {
        d << "\n  queue fronts: game [";
        for (int f : game.fronts) d << " " << f;
        d << " ] solver [";
        for (int f : solver.fronts) d << " " << f;
        d << " ]";
    }
    if (game.movesLeft != solver.movesLeft) d << "\n  moves left: game " << game.movesLeft << " solver " << solver.movesLeft;
    if (game.outcome != solver.outcome)
        d << "\n  outcome: game " << OutcomeName(game.outcome) << " solver " << OutcomeName(solver.outcome);
    return d.str();
}

class SolverMatchesGame : public ::testing::TestWithParam<Shipped> {};

TEST_P(SolverMatchesGame, OnFiftySeededRandomPlays) {
    const Shipped& shipped = GetParam();
    const fs::path dir = shipped.fixture ? fs::path(COMMUTE_FIXTURES_DIR) / "levels" : kAssets / "Levels";
    const LevelFile level = LevelFile::Load(dir / (std::string(shipped.name) + ".json"));
    const VehicleModels models = VehicleModels::Load(kAssets / "Vehicles.json");
    const BoardLayout layout = BoardLayout::Load(kAssets / "Scenes" / "Game.json");
    const SolverBoard board(level, models, layout.tray,
                            BoardRules::UsableBases(GameRun::UnlockLevels(layout), shipped.index));
    int ended = 0;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        std::mt19937 rng(seed);
        GameRun game(level, layout, shipped.index);
        std::vector<uint8_t> here = board.Start(), next(board.PositionSize());
        uint64_t hash = board.Hash(here.data());
        std::vector<int> taps;
        ASSERT_TRUE(game.Settle()) << shipped.name << " seed " << seed << ": the board never settles at the start";
        std::string diff = Differences(game.View(), board.ViewOf(here.data(), 0));
        ASSERT_EQ(diff, "") << shipped.name << " seed " << seed << " before the first tap";
        for (int tap = 1;; ++tap) {
            if (board.OutcomeOf(here.data(), tap - 1) != SolverBoard::Outcome::Playing) {
                ++ended;
                break;
            }
            board.Taps(here.data(), taps);
            const int cell = taps[rng() % taps.size()];
            game.Tap(board.CellAt(cell));
            ASSERT_TRUE(game.Settle()) << shipped.name << " seed " << seed << " tap " << tap << ": the board never settles";
            hash = board.Play(here.data(), hash, cell, next.data());
            here.swap(next);
            diff = Differences(game.View(), board.ViewOf(here.data(), tap));
            ASSERT_EQ(diff, "") << shipped.name << " seed " << seed << " tap " << tap << " (cell "
                                << board.CellAt(cell).x << "," << board.CellAt(cell).y << ")";
        }
    }
    // Every random play ends, won or lost.
    EXPECT_EQ(ended, 50);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SolverMatchesGame,
                         ::testing::Values(Shipped{"Tutorial_01", 0}, Shipped{"Tutorial_02", 1}, Shipped{"Tutorial_03", 2},
                                           Shipped{"Level_01", 3}, Shipped{"Level_02", 4}, Shipped{"Level_03", 5},
                                           Shipped{"Level_04", 6}, Shipped{"Level_05", 7}, Shipped{"Level_06", 8},
                                           Shipped{"Level_07", 9}, Shipped{"Level_08", 10}, Shipped{"Level_09", 11},
                                           Shipped{"Level_10", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// Small boards that end in every way: budgets, pairs, tunnels, breaking
// cells, full trays, boards that get stuck.
INSTANTIATE_TEST_SUITE_P(Fixtures, SolverMatchesGame,
                         ::testing::Values(Shipped{"budget", 0, true}, Shipped{"budget_pair", 0, true},
                                           Shipped{"breaking", 0, true}, Shipped{"pairs", 0, true},
                                           Shipped{"tunnel", 0, true}, Shipped{"stuck_two_colour", 0, true},
                                           Shipped{"lose", 0, true}, Shipped{"pair_one_base", 0, true},
                                           Shipped{"pair_walled", 0, true}, Shipped{"full_tray", 0, true},
                                           Shipped{"sends", 5, true}, Shipped{"reveal", 13, true},
                                           // Drafts of the level generator, every mechanic mixed.
                                           Shipped{"generated_rush_hour_mix", 9, true},
                                           Shipped{"generated_side_streets", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
