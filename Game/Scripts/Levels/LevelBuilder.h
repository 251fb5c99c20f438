#pragma once
// Turns a level file into the level's node tree: a root with the cell wiring,
// a "Grid" child with one cell object a cell in row order, each vehicle as a
// child of its cell (configured from its model record), tunnel vehicles as
// hidden children of their tunnel mouth in the tunnel pose, and the bond
// marker of every linked pair. Nothing is read from disk here: the caller
// hands in the file, the model table and the vehicles' animation states.
#include <memory>
#include <optional>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/VehicleModels.h"

class GridCell;
class Set_Cell_Neighbors;

class LevelBuilder {
public:
    LevelBuilder(const LevelFile& file, const VehicleModels& models,
                 std::shared_ptr<const Engine::AnimatorController> vehicleStates)
        : file_(file), models_(models), states_(std::move(vehicleStates)) {}

    // Builds and wakes the level under `parent` (a root when null): the grid
    // is wired by the time this returns.
    Engine::GameObject* Build(Engine::Transform* parent = nullptr) const;
    // Builds the level's tree into `root` while a prefab is being built (the
    // caller wakes it).
    void BuildInto(Engine::GameObject& root) const { BuildTree(root); }

    // The grid coordinates of a cell built from a level file.
    static LevelFile::At CellCoordinates(const GridCell& cell);
    // The level's cell at `at`, or null.
    static GridCell* FindCell(const Engine::GameObject& level, LevelFile::At at);

    // Geometry shared by the builder, the taps and the tests.
    // The vehicle's body: its bottom rests on the cell's centre, so the cell's
    // upward ray finds it, and it is low enough that a vehicle in the row in
    // front never hides it from the camera.
    static constexpr Engine::Vector3 kVehicleBodyCenter{0, 0.3f, 0};
    static constexpr Engine::Vector3 kVehicleBodySize{0.8f, 0.6f, 0.8f};
    // The cell's floor: it holds the cell's centre, so a box cast along a
    // column at vehicle height meets it.
    static constexpr Engine::Vector3 kCellFloorCenter{0, -0.05f, 0};
    static constexpr Engine::Vector3 kCellFloorSize{1.0f, 0.2f, 1.0f};
    // The trigger volume a body must leave to break a breaking cell.
    static constexpr Engine::Vector3 kCellVolumeCenter{0, 0.5f, 0};
    static constexpr Engine::Vector3 kCellVolumeSize{0.9f, 1.0f, 0.9f};

private:
    void BuildTree(Engine::GameObject& root) const;

    const LevelFile& file_;
    const VehicleModels& models_;
    std::shared_ptr<const Engine::AnimatorController> states_;
};
