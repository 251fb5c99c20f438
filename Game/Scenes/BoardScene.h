#pragma once
// A level's board on its own, for tests and benchmarks: the camera over the
// board, the board controller, the tray with its bases and locks (as the
// game scene's data lays them out), the road to it, and the level built from
// its file with its queues, set up the way a level sets up the board when it
// starts. The game itself plays `--level FILE` in the game scene.
#include <filesystem>
#include <memory>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Math/Math.h"
#include "Game/Scripts/Levels/BoardLayout.h"
#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/QueueBuilder.h"
#include "Game/Scripts/Levels/VehicleModels.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine
class BaseTray;
class GridCell;
class Player;

namespace Commute {

class BoardScene {
public:
    struct Parts {
        Player* player = nullptr;
        BaseTray* tray = nullptr;
        Engine::Camera* camera = nullptr;
        Engine::GameObject* level = nullptr;
    };

    // Everything besides the level file that a board is built from.
    struct Assets {
        VehicleModels models;
        std::shared_ptr<const Engine::AnimatorController> vehicleStates;
        QueueBuilder::States passengerStates;
        BoardLayout layout;

        // From `assetsDir`; ContentError naming the file when one is broken.
        static Assets Load(const std::filesystem::path& assetsDir);
    };

    // Builds everything in the active scene.
    static Parts Build(const LevelFile& file, const std::filesystem::path& assetsDir);
    static Parts Build(const LevelFile& file, const Assets& assets);

    // A state machine from its file; ContentError when it is broken.
    static std::shared_ptr<const Engine::AnimatorController> LoadStates(const std::filesystem::path& file);

    // The window pixel where the camera shows the centre of a cell; false
    // when the level has no such cell or it is off screen.
    static bool CellOnScreen(LevelFile::At at, Engine::Vector2& pixel);

    // The road above the board (world z); the tray and the queues stand
    // where the game scene's data puts them.
    static constexpr float kRoadZ = 1.5f;
    static constexpr float kUpperRoadZ = 5.0f;
};

}  // namespace Commute
