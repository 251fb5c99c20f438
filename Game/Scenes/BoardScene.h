#pragma once
// A level on a bare board, for the board's own tests and benchmarks: the
// camera over the board, the board controller, a tray with one base per
// unlocked base and the road to it, and the level built from its file, which
// hands the board over itself before its first frame. The game itself plays
// levels in the game scene (GameScene), `--level FILE` included.
#include <filesystem>
#include <memory>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Math/Math.h"
#include "Game/Scripts/Levels/LevelFile.h"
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

    // Reads the vehicle model table and the vehicles' states from `assetsDir`
    // (ContentError when they are broken) and builds everything in the active scene.
    static Parts Build(const LevelFile& file, const std::filesystem::path& assetsDir);
    static Parts Build(const LevelFile& file, const VehicleModels& models,
                       std::shared_ptr<const Engine::AnimatorController> vehicleStates);

    static std::shared_ptr<const Engine::AnimatorController> LoadVehicleStates(const std::filesystem::path& file);

    // The window pixel where the camera shows the centre of a cell; false
    // when the level has no such cell or it is off screen.
    static bool CellOnScreen(LevelFile::At at, Engine::Vector2& pixel);

    // Layout of the tray and the road above the board.
    static constexpr float kRoadZ = 1.5f;
    static constexpr float kTrayZ = 3.5f;
    static constexpr float kUpperRoadZ = 5.0f;
    static constexpr float kBaseSpacing = 1.2f;
};

}  // namespace Commute
