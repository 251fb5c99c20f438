#pragma once
// What a designer asks the level generator for: the board, the vehicles and
// colours, the mechanics and how many of each, the queues, a moves budget,
// goals and the difficulty band the level must land in. Reading checks every
// field and number against its range (docs/level-design.md) and throws a
// ResourceError naming the file and the JSON path of the first mistake.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Scripts/Core/LevelType.h"
#include "Game/Scripts/Gameplay/BlockColor.h"
#include "Game/Scripts/Gameplay/VehicleType.h"
#include "Game/Scripts/Levels/LevelDifficulty.h"
#include "Game/Scripts/Levels/LevelFile.h"

struct LevelRecipe {
    enum class Shape { Rectangle, Notched, Funnel, Hourglass, Any };

    static constexpr int kMinSide = 2, kMaxSide = 16;
    static constexpr int kMaxVehicles = 40;
    static constexpr int kMaxTunnels = 8;
    static constexpr int kMaxTunnelVehicles = 10;
    static constexpr int kMaxGoals = 8;
    static constexpr int kMaxSpareMoves = 1000;
    static constexpr int kMaxIndex = 100000;

    std::string name;
    LevelType type = LevelType::Common;

    // Rows count the exit row at the top.
    int columns = 5, rows = 5;
    Shape shape = Shape::Rectangle;
    int obstacles = 0;

    // Vehicles on the board per model, indexed by VehicleType.
    std::array<int, kVehicleTypeCount> vehicles{};
    // The colours to use: the listed ones, or `colorCount` drawn anew for each candidate.
    std::vector<BlockColor> colors;
    int colorCount = 0;

    int twoColour = 0;
    int covered = 0;
    int tunnels = 0;
    int tunnelVehicles = 1;  // waiting in each tunnel
    int breaking = 0;
    int linkedPairs = 0;

    int queueCount = 1;
    int queueLength = 4;

    // A fixed budget, or the fewest taps plus `spareMoves`; neither: no budget.
    std::optional<int> moves;
    std::optional<int> spareMoves;
    std::vector<LevelFile::Goal> goals;

    // The saved level index the level is meant for: it decides the tray bases.
    int index = 0;

    // The band: every range given must hold.
    std::optional<LevelDifficulty::Range> score, minTaps, randomWinRate, deadEndRate, meanBranching;

    int VehicleCount() const;

    static LevelRecipe Load(const std::filesystem::path& path);
    // `fileName` is what messages call the file.
    static LevelRecipe Parse(std::string_view text, const std::string& fileName);
};
