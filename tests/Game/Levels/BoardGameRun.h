#pragma once
// One level played headless in the real game (the board scene, tapped
// through the pointer, the camera ray and the physics, waiting for the board
// to settle after every tap) side by side with the solver's model of it.
// After every tap both must agree on the vehicles that have left their cells,
// the tray slot by slot, the queue fronts, the moves left and the outcome.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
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

namespace TestSupport {

inline std::vector<int> UnlockLevels(const BoardLayout& layout) {
    std::vector<int> u;
    for (const auto& b : layout.tray.bases) u.push_back(b.unlockLevel);
    return u;
}

// One level played in the real game, read back in the solver's terms.
struct BoardGameRun : SceneFixture {
    BoardGameRun(const LevelFile& level, const BoardLayout& layout, int index) : file(level) {
        PlayerPrefsManager::SetLevelIndex(index);
        Engine::Input::SetBackend(&pointer);
        // The moves counter of the game scene, which the board scene leaves out.
        moves = Engine::GameObject::Create("Moves")->AddComponent<MovesTracker>();
        parts = Commute::BoardScene::Build(file, COMMUTE_DEFAULT_ASSETS);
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
    ~BoardGameRun() {
        Engine::Input::SetBackend(nullptr);
        PlayerPrefsManager::SetLevelIndex(0);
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

inline std::string OutcomeName(SolverBoard::Outcome o) {
    return o == SolverBoard::Outcome::Won ? "won" : o == SolverBoard::Outcome::Lost ? "lost" : "playing";
}

// What differs between the two views, or "" when they agree.
inline std::string Differences(const SolverBoard::View& game, const SolverBoard::View& solver) {
    auto join = [](const std::vector<std::string>& items) {
        std::string s;
        for (const auto& i : items) s += (s.empty() ? "" : " ") + (i.empty() ? std::string("-") : i);
        return s;
    };
    std::ostringstream d;
    if (game.removed != solver.removed)
        d << "\n  removed: game [" << join(game.removed) << "] solver [" << join(solver.removed) << "]";
    if (game.tray != solver.tray) d << "\n  tray: game [" << join(game.tray) << "] solver [" << join(solver.tray) << "]";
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

// Plays one level to its end in the game and in the solver's model, tap by
// tap: `choose` picks the next tap (a cell number) among those the solver
// calls possible, or -1 to stop. Fails the test at the first tap where the
// two disagree; `what` names the play in every message. Returns the outcome
// both reached.
inline SolverBoard::Outcome PlayInGameAndSolver(const LevelFile& level, const BoardLayout& layout, const SolverBoard& board,
                                                int index, const std::string& what,
                                                const std::function<int(const std::vector<int>& possible, int tap)>& choose) {
    BoardGameRun game(level, layout, index);
    std::vector<uint8_t> here = board.Start(), next(board.PositionSize());
    uint64_t hash = board.Hash(here.data());
    std::vector<int> taps;
    if (!game.Settle()) {
        ADD_FAILURE() << what << ": the board never settles at the start";
        return SolverBoard::Outcome::Playing;
    }
    std::string diff = Differences(game.View(), board.ViewOf(here.data(), 0));
    if (!diff.empty()) {
        ADD_FAILURE() << what << " before the first tap: " << diff;
        return SolverBoard::Outcome::Playing;
    }
    for (int tap = 1;; ++tap) {
        const SolverBoard::Outcome outcome = board.OutcomeOf(here.data(), tap - 1);
        if (outcome != SolverBoard::Outcome::Playing) return outcome;
        board.Taps(here.data(), taps);
        const int cell = choose(taps, tap);
        if (cell < 0) return outcome;
        const LevelFile::At at = board.CellAt(cell);
        game.Tap(at);
        if (!game.Settle()) {
            ADD_FAILURE() << what << " tap " << tap << ": the board never settles";
            return SolverBoard::Outcome::Playing;
        }
        hash = board.Play(here.data(), hash, cell, next.data());
        here.swap(next);
        diff = Differences(game.View(), board.ViewOf(here.data(), tap));
        if (!diff.empty()) {
            ADD_FAILURE() << what << " tap " << tap << " (cell " << at.x << "," << at.y << "): " << diff;
            return SolverBoard::Outcome::Playing;
        }
    }
}

}  // namespace TestSupport
