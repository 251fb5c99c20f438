#pragma once
// One vehicle on the board: its model, colours, seats and the passengers
// given to it, where it stands, and whether it has left its cell. The
// vehicle's node carries a box collider that the pointer ray hits; its
// animator sits on the visual child so that states can bounce and shake the
// model while tweens move the vehicle itself.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Game/Scripts/Gameplay/BlockColor.h"
#include "Game/Scripts/Gameplay/VehicleType.h"

namespace Engine {
class Animator;
class ParticleSystem;
class TextLabel;
}  // namespace Engine

class GridCell;
class LinePiece;

class GamePiece : public Engine::Component {
public:
    // The colour and model types live in their own cheap headers; the names
    // nested here are the ones the board records use.
    using BlockColor = ::BlockColor;
    using VehicleType = ::VehicleType;

    // What one model looks like and how it is painted; exactly the selected
    // model's root is shown.
    struct Vehicle {
        Engine::Ref<Engine::GameObject> _parent;
        // The first renderer of each side carries the outline.
        std::vector<Engine::Ref<Engine::MeshRenderer>> _leftSide;
        std::vector<Engine::Ref<Engine::MeshRenderer>> _rightSide;
        Engine::Ref<Engine::GameObject> _cover;
        int _vehicleCapacity = 0;
        float _exitTime = 0;
        // One per BlockColor, indexed by its value.
        std::vector<std::shared_ptr<Engine::Material>> _materials;
    };

    // The value the vehicle shader reads: 0 draws no outline, 3 draws one.
    static constexpr float kOutlineOn = 3.0f;
    static constexpr float kOutlineOff = 0.0f;

    Engine::Ref<GamePiece> _linkedPiece;
    VehicleType vehicleType = VehicleType::PLANE;
    std::vector<Vehicle> _vehicles;
    int _capacity = 3;
    std::vector<Engine::Ref<LinePiece>> _containedPieces;
    bool _hidden = false;
    BlockColor thisColor = BlockColor::WHITE;
    bool _twoColors = false;
    BlockColor secondColor = BlockColor::WHITE;
    Engine::Ref<Engine::GameObject> _swapSymbol;
    Engine::Ref<Engine::TextLabel> _containsText;
    float entrySpeed = 1.0f;
    bool onBase = false;
    Engine::Ref<Engine::Animator> _anim;
    bool removed = false;
    Engine::Ref<GridCell> _placedOn;
    Engine::Ref<Engine::GameObject> _bond;
    std::vector<Engine::Ref<GridCell>> _piecePath;
    Engine::Ref<GridCell> _originCell;
    bool _boarding = false;
    Engine::Ref<Engine::ParticleSystem> _moveSmoke;
    Engine::Ref<Engine::ParticleSystem> _completeConfetti;
    Engine::Ref<Engine::ParticleSystem> _uncoverPuff;

    // The world points of the last drive handed to the vehicle: its path, the
    // turn onto the road, the road and the turn into its base.
    std::vector<Engine::Vector3> _route;

    // Board motions under way: the drive to the tray, a booster or undo
    // flight, a swap hop, coming out of a tunnel. The departure drive is not
    // one: the vehicle has left the board by then.
    int _motions = 0;
    bool InMotion() const { return _motions > 0; }
    // In the air between two cells in a swap: off its cell, but not gone.
    bool _hopping = false;
    // A motion has ended: the board may have come to rest.
    void EndMotion();

    // The breaking cells of the drive's path that still stand, each with the
    // share of the drive (0..1) at which the vehicle has left it: when it
    // reaches the next point of its route.
    struct PendingBreak {
        Engine::Ref<GridCell> cell;
        float at = 0;
    };
    std::vector<PendingBreak> _pendingBreaks;
    // Breaks the cells the drive has left by now (`driven`: share of the drive).
    void BreakPassedCells(float driven);

    int _contains() const { return static_cast<int>(_containedPieces.size()); }
    int PiecesInside() const;

    // Capacity, model and colours from the selected model record.
    void Configure();
    void SetColor();

    // Outline on when a way out exists from the vehicle's cell; the result
    // tells the caller whether there is one.
    bool ReCheckPath();
    void EnableOutline();
    void DisableOutline();
    // Whether the outline is drawn, read back from the left side's material.
    bool OutlineShown() const;

    void PlayAnim(std::string_view animType);
    void UnhidePiece();
    void BreakBond();
    // Takes the marker made for this vehicle and its partner (see
    // BoardEvents::PairLinked): turned along the pair and carried by this one.
    void AttachBond(Engine::GameObject* bond);

    // Takes the vehicle off its cell towards a tray base along `setPath`
    // (nothing: it bounces and stays).
    void setTarget(const std::optional<std::vector<GridCell*>>& setPath, Engine::Transform* setBase,
                   const std::vector<Engine::Ref<Engine::GameObject>>& entryPoints);

    // The points a drive passes, in order (see setTarget).
    static std::vector<Engine::Vector3> BuildRoute(const std::vector<GridCell*>& path, Engine::Vector3 base,
                                                   const std::vector<Engine::Vector3>& entryPoints);

    // Straight to a base in a short arc, without the road.
    void setTargetBooster(Engine::Transform* setBase);
    // Back from the tray onto the cell it left, its passengers back at the
    // fronts of their queues.
    void RevertToCell();
    // A hop onto another vehicle's cell; swaps come in pairs and the partner's
    // hop fills the cell left. Only a vehicle standing on its cell hops
    // (StandsOnCell): one still driving to the tray ignores the call.
    void SwapCell(GridCell* _newTargetCell);
    bool StandsOnCell() const { return !removed && _placedOn; }
    // The last seat is filled: the vehicle leaves and frees its base.
    void RemovePiece();
    void UpdatePieceText();
    // The swap booster's mark on the first vehicle picked.
    void GetPickedUp();
    void GetReturned();

    // The departure drive of cars, bikes and buses: a cubic Bezier path in
    // groups of end point and two controls, as offsets from the base.
    static constexpr Engine::Vector3 kExitOffsets[6] = {{1, 0, -1},  {0, 0, -1}, {0, 0, -1},
                                                        {12, 0, -1}, {2, 0, -1}, {12, 0, -1}};
    // The booster flight and the undo flight: one arc this high over the midpoint.
    static constexpr float kArcHeight = 2.0f;
    static constexpr float kFlightTime = 0.25f;
    static constexpr float kUndoTurnTime = 0.15f;
    // A swap hop rises one unit and swings this far to the right of its way.
    static constexpr float kHopSide = 0.6f;
    static constexpr float kHopTime = 0.25f;

protected:
    void Start() override;

private:
    void SetCapacity();
    void SetModel();
    void ActivateNeighbors();
    // Off the cell: the next tunnel vehicle takes it, or it is free.
    void LeaveCell();
    // The drive has reached the base.
    void ArriveOnBase();
    void SetBodyEnabled(bool on);
    const Vehicle* SelectedModel() const;
    void SetOutline(float value);
};
