#pragma once
// One board cell. Plain cells hold at most one vehicle; obstacles block
// paths; a tunnel mouth lets hidden vehicles out one after another; a
// breaking cell turns into an obstacle once a drive has left it; exit cells
// are the row through which vehicles leave the board.
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Physics/ITriggerListener.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine {
class Animation;
class TextLabel;
}  // namespace Engine

class GamePiece;

class GridCell : public Engine::Component, public Engine::ITriggerListener {
public:
    bool _obstacle = false;
    Engine::Ref<Engine::GameObject> _obstacleModel;
    bool _tunnel = false;
    Engine::Ref<Engine::GameObject> _tunnelModel;
    Engine::Ref<Engine::TextLabel> _tunnelAmount;
    // Front first; they are children of this cell and wait in the tunnel pose.
    std::vector<Engine::Ref<GamePiece>> _tunnelPieces;
    bool _breaking = false;
    Engine::Ref<Engine::GameObject> _breakingModel;
    Engine::Ref<Engine::Animation> _breakAnim;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<GamePiece> _placedPiece;
    bool _exitCell = false;
    // Active cells exactly one unit away, in the grid's child order.
    std::vector<Engine::Ref<GridCell>> _cellNeighbors;

    // How far up the cell looks for the vehicle standing on it.
    static constexpr float kSeatRayLength = 1000.0f;
    // Where a vehicle waits inside the tunnel, relative to the cell.
    static constexpr Engine::Vector3 kTunnelPosition{0, 0, -1};
    static constexpr float kTunnelMoveTime = 0.5f;

    // Seats the vehicle found straight above the cell.
    void CheckPiece();
    void NextTunnelPiece();
    void RevertTunnelPiece();
    void BreakCell();
    // A body has left the cell's trigger volume.
    void OnBodyExit(Engine::GameObject& body);
    void OnTriggerExit(Engine::BoxCollider& other) override;
    // The idle hint calls this on a random cell; cells have nothing to show.
    void ShakeTopPiece() {}
    void ClearCell();

    // The count shown on a tunnel mouth: blank when nobody waits.
    void UpdateTunnelAmount();

    // The running path search's node number and cached position (see Player::FindPath).
    Engine::Vector3 _searchPosition{};
    unsigned _searchStamp = 0;
    int _searchIndex = -1;

protected:
    void Start() override;

private:
    void UpdateCell();
};
