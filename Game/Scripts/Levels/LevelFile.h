#pragma once
// A level as its file describes it: the board drawn as rows of characters,
// the vehicles on it, the tunnels, the queues and the level's settings.
// Reading checks everything the game relies on, so a file that loads can
// always be built and played; anything wrong throws a ContentError naming
// the JSON path and what was expected. docs/level-format.md is the reference.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"
#include "Game/Scripts/Core/LevelType.h"
#include "Game/Scripts/Gameplay/BlockColor.h"
#include "Game/Scripts/Gameplay/VehicleType.h"
#include "Game/Scripts/Levels/ContentError.h"

struct LevelFile {
    // Grid coordinates: x = column from the left, y = row from the top.
    using At = Engine::Vector2Int;

    // What a level file may hold at most (docs/level-format.md): far beyond
    // any board a player could read on a phone, small enough that building,
    // solving and drawing any file that loads stays quick.
    static constexpr int kMaxRows = 64;
    static constexpr int kMaxColumns = 64;
    static constexpr int kMaxQueues = 16;
    static constexpr int kMaxPassengersPerQueue = 1000;
    static constexpr int kMaxTunnelVehicles = 100;
    static constexpr int kMaxQueueLength = 64;
    static constexpr int kMaxCount = 1000000;  // moves, goal amounts and scores
    static constexpr int kMaxTrayBases = 64;
    static constexpr int kMaxTutorialStages = 64;
    static constexpr float kMaxDistance = 10000.0f;  // positions, spacings and angles
    static constexpr float kMaxSeconds = 60.0f;      // tutorial delays

    struct Cell {
        At at;
        bool exit = false;
        bool obstacle = false;
        bool breaking = false;
        bool tunnel = false;
    };
    struct VehicleLook {
        VehicleType type = VehicleType::CAR;
        BlockColor color = BlockColor::WHITE;
        std::optional<BlockColor> second;
        bool hidden = false;
    };
    struct Vehicle : VehicleLook {
        At at;
        // The partner's cell; set on both sides once read.
        std::optional<At> link;
    };
    struct Tunnel {
        At at;
        // Front first: the first comes out when the mouth's vehicle leaves.
        std::vector<VehicleLook> vehicles;
    };
    struct Queue {
        std::vector<BlockColor> passengers;
        int length = 4;
        std::optional<float> spacing;
        std::optional<Engine::Vector3> position;
    };
    struct CameraPose {
        Engine::Vector3 position;
        Engine::Vector3 euler;
    };
    struct Goal {
        int type = 0;  // Type1 = 0, Type2 = 1, Type3 = 2
        int amount = 0;
    };
    struct TutorialStage {
        enum class Target { None, Cell, Booster, Element };
        std::string text;
        Target target = Target::None;
        At cell;
        int booster = 0;
        std::string element;
        float stageDelay = 0;
        float enableControlsDelay = 0;
    };

    std::string file;
    std::string name;
    LevelType type = LevelType::Common;
    int moves = 5;
    bool movesEnabled = true;
    bool movesUnlimited = false;
    int unlockedBases = 5;
    std::vector<Goal> goals;
    int totalGoals = 0;
    int totalGoalScore = 0;
    int columns = 0;  // the widest row
    int rowCount = 0;
    // Row by row from the top, left to right within a row.
    std::vector<Cell> cells;
    std::vector<Vehicle> vehicles;
    std::vector<Tunnel> tunnels;
    std::vector<Queue> queues;
    std::optional<CameraPose> cameraInit;
    std::optional<CameraPose> cameraPlay;
    std::vector<TutorialStage> tutorial;

    const Vehicle* VehicleAt(At at) const;
    const Tunnel* TunnelAt(At at) const;
    // Where a cell sits inside the grid node: column right, rows toward -z.
    static Engine::Vector3 LocalPosition(At at) { return {static_cast<float>(at.x), 0, static_cast<float>(-at.y)}; }

    static LevelFile Load(const std::filesystem::path& path);
    // `fileName` is what messages call the file.
    static LevelFile Parse(std::string_view text, const std::string& fileName);
};
