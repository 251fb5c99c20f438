#pragma once
// Makes a level file from a recipe and a seed. Each try builds a candidate
// board from its own seeded generator (so the same seed always gives the same
// file, on every machine), checks it with the game's level loader, solves it
// with the LevelSolver and keeps the first candidate whose figures fall inside
// the recipe's band. Colours always balance: every colour has exactly as many
// passengers as seats.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Game/Scripts/Levels/BoardLayout.h"
#include "Game/Scripts/Levels/LevelDifficulty.h"
#include "Game/Scripts/Levels/LevelRecipe.h"
#include "Game/Scripts/Levels/VehicleModels.h"

class LevelGenerator {
public:
    static constexpr int kMaxTries = 10000;
    static constexpr size_t kMinStates = 1000, kMaxStates = 4'000'000;

    struct Options {
        int tries = 100;
        // Positions the solver may keep for one candidate; a candidate it
        // gives up on is passed over.
        size_t maxStates = 300'000;
        // The game scene's tray: which bases the recipe's index opens, and where they stand.
        BoardLayout::Tray tray;
    };
    struct Result {
        bool found = false;
        int tryIndex = -1;  // the try that fits, from 0
        std::string levelText;
        LevelDifficulty::Metrics metrics;
        double score = 0;
        int bases = 0;
        // What happened to the tries that did not fit.
        int unbuilt = 0, unsolvable = 0, gaveUp = 0, outsideBand = 0;
        double lowestScore = 0, highestScore = 0;  // of the solvable candidates
    };

    static Result Generate(const LevelRecipe& recipe, uint64_t seed, const VehicleModels& models,
                           const Options& options);
    // One try's level file before solving (a budget of spare moves is still
    // unset), or nothing when the recipe's pieces did not fit on the board.
    static std::optional<std::string> Candidate(const LevelRecipe& recipe, uint64_t seed, int tryIndex,
                                                const VehicleModels& models, int bases);
    static bool InBand(const LevelRecipe& recipe, const LevelDifficulty::Metrics& m, double score);
};
