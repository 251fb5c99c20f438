#pragma once
// Shows the player's progress on the level road and plays the move from the
// node of the level just won to the next one: the marker drives along the
// road (or the path grows with its trail of sparkles) while the road's camera
// slides forward by one node spacing. Before the road's first frame it lays
// out the progress of the saved level index (InitComponents).
//
// Developer keys while the road is shown: M moves, R resets the saved level
// index to 0 and lays the road out again, U adds one to the saved index
// without redrawing.
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Sequence.h"
#include "Game/Scripts/Juice/Splines/SplineFollowerType.h"

namespace Engine {
class PathGenerator;
class SplineComputer;
class SplineFollower;
}  // namespace Engine
class LevelsContainer;
class RoadController;
class SplineNodeRenderer;

class SplineFollowerController : public Engine::Component {
public:
    static inline Engine::Ref<SplineFollowerController> Instance;

    Engine::Ref<RoadController> _roadController;
    Engine::Ref<Engine::SplineComputer> _spline;
    Engine::Ref<LevelsContainer> _levelsContainer;
    // The road's camera object, moved along the road.
    Engine::Ref<Engine::GameObject> _camera;
    float _movementDuration = 1.0f;
    Engine::Ease _movementEase = Engine::kDefaultEase;
    SplineFollowerType _followerType = SplineFollowerType::Object;
    Engine::Ref<Engine::SplineFollower> _splineFollower;
    Engine::Ref<Engine::PathGenerator> _pathGenerator;
    // The trail carrier: every particle emitter below it is switched together.
    Engine::Ref<Engine::SplineFollower> _vfxFollower;

    void InitComponents();
    void UpdateFollower(float percent);
    void Move();

    bool IsMoving() const { return _sq.IsActive(); }
    Engine::Vector3 cameraInitPosition() const { return _cameraInitPosition; }
    // The percent the marker (or the path's end) shows now.
    float CurrentPercent() const;
    // The spline point nearest to what is shown now.
    int CurrentPoint() const;

protected:
    void Awake() override;
    void Start() override { InitComponents(); }
    void Update() override;
    // The road's camera carries the play camera too: a move still running
    // when the road goes away (play begins) ends at once, so the rig is
    // still by the time the level places its camera.
    void OnDisable() override;

private:
    int LevelsDone() const;
    int TutorialCount() const;
    float PointPercent(int index) const;
    SplineNodeRenderer* Node(int index) const;
    Engine::Transform* CameraTransform() const;
    void SetEmitting(bool on);

    Engine::Sequence _sq;
    Engine::Vector3 _cameraInitPosition;
    Engine::Quaternion _initRotation;
};
