/*
 * Plays the player's progress along the level road by moving a marker or the end of a drawn path,
 * with the camera travelling beside it. Awake records the camera's reference pose, which
 * InitComponents and Move need. InitComponents restores the state for the saved level and, past
 * the first regular level, hands over to Move for the last step. Both share _sq, so at most one
 * move runs at a time.
 */
#include "Game/Scripts/Juice/Splines/SplineFollowerController.h"

#include <cmath>

#include "Engine/Input/Input.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Spline/PathGenerator.h"
#include "Engine/Spline/SplineComputer.h"
#include "Engine/Spline/SplineFollower.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Scripts/Cheats/DeveloperMode.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Juice/Splines/RoadController.h"
#include "Game/Scripts/Juice/Splines/SplineNodeRenderer.h"

using Engine::Vector3;

namespace {
constexpr Vector3 kForward{0, 0, 1};
}

Engine::Transform* SplineFollowerController::CameraTransform() const {
    Engine::GameObject* cam = _camera.Get();
    return cam ? &cam->transform() : nullptr;
}

int SplineFollowerController::TutorialCount() const {
    const LevelsContainer* levels = _levelsContainer.Get();
    return levels ? static_cast<int>(levels->Tutorials().size()) : 0;
}

// With 3 tutorials a saved index of 7 gives 4; the result is negative while the index is below the
// tutorial count.
int SplineFollowerController::LevelsDone() const { return PlayerPrefsManager::LevelIndex() - TutorialCount(); }

float SplineFollowerController::PointPercent(int index) const {
    const Engine::SplineComputer* s = _spline.Get();
    return s ? s->GetPointPercent(index) : 0.0f;
}

SplineNodeRenderer* SplineFollowerController::Node(int index) const {
    const RoadController* road = _roadController.Get();
    return road ? road->NodeRenderer(index) : nullptr;
}

void SplineFollowerController::Awake() {
    Instance = this;
    const RoadController* road = _roadController.Get();
    const float spacing = road ? road->VerticalDistance() : 0.0f;
    const int startOffset = road ? road->NodesStartOffset() : 0;
    if (Engine::Transform* cam = CameraTransform()) {
        // Shifts the placed camera to its spot for the first regular level: with spacing 10 and a
        // start offset of 3 that is 20 forward. Move counts its steps from here.
        _cameraInitPosition = cam->position() + kForward * (spacing * static_cast<float>(startOffset - 1));
        _initRotation = cam->rotation();
    }
    const bool path = _followerType == SplineFollowerType::Path;
    // Either the marker shows, or the path together with its particle carrier.
    if (Engine::SplineFollower* marker = _splineFollower.Get()) marker->gameObject().SetActive(!path);
    if (Engine::PathGenerator* generator = _pathGenerator.Get()) generator->gameObject().SetActive(path);
    if (Engine::SplineFollower* carrier = _vfxFollower.Get()) carrier->gameObject().SetActive(path);
}

void SplineFollowerController::SetEmitting(bool on) {
    Engine::SplineFollower* carrier = _vfxFollower.Get();
    if (!carrier) return;
    for (Engine::ParticleSystem* p : carrier->gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        if (on)
            p->Play();
        else
            p->Stop();
    }
}

void SplineFollowerController::UpdateFollower(float percent) {
    if (_followerType == SplineFollowerType::Path) {
        if (Engine::PathGenerator* generator = _pathGenerator.Get()) generator->SetClipTo(percent);
        if (Engine::SplineFollower* carrier = _vfxFollower.Get()) carrier->SetPercent(percent);
        // This is a jump without a tween, so the particles are stopped; Move turns them on for the
        // length of its travel.
        SetEmitting(false);
    } else if (Engine::SplineFollower* marker = _splineFollower.Get()) {
        marker->SetPercent(percent);
    }
}

// Reads back the value the tweens write, so during a move it lies between two points.
float SplineFollowerController::CurrentPercent() const {
    if (_followerType == SplineFollowerType::Path) {
        const Engine::PathGenerator* generator = _pathGenerator.Get();
        return generator ? generator->clipTo() : 0.0f;
    }
    const Engine::SplineFollower* marker = _splineFollower.Get();
    return marker ? marker->percent() : 0.0f;
}

int SplineFollowerController::CurrentPoint() const {
    const Engine::SplineComputer* s = _spline.Get();
    if (!s || s->pointCount() == 0) return 0;
    const float p = CurrentPercent();
    // Finds the nearest point by a full scan. Only a strictly smaller distance replaces the best,
    // so halfway between points 4 and 5 gives 4.
    int best = 0;
    for (int i = 1; i < s->pointCount(); ++i)
        if (std::fabs(s->GetPointPercent(i) - p) < std::fabs(s->GetPointPercent(best) - p)) best = i;
    return best;
}

void SplineFollowerController::InitComponents() {
    // The old sequence has to go first: Move returns early while _sq is active, and a leftover
    // tween would keep overwriting the positions set below.
    if (_sq.IsActive()) _sq.Kill();
    const RoadController* road = _roadController.Get();
    const int startOffset = road ? road->NodesStartOffset() : 0;
    const float spacing = road ? road->VerticalDistance() : 0.0f;
    Engine::Transform* cam = CameraTransform();
    const int done = LevelsDone();
    // Without lead-in there is no earlier point to come from, so everything is put in place at
    // once.
    if (done == 0 && startOffset == 0) {
        if (cam) cam->SetPosition(_cameraInitPosition);
        UpdateFollower(PointPercent(0));
        return;
    }
    if (done == 0 && startOffset > 0) {
        // The first regular level: the camera eases onto its node.
        if (cam) cam->SetPosition(_cameraInitPosition - kForward * spacing);
        // The follower stands on the first level's point from the start; only the camera travels.
        UpdateFollower(PointPercent(startOffset));
        _sq = Engine::Sequence::Create();
        _sq.SetTarget(&gameObject());
        if (cam)
            _sq.Append(Engine::TransformTweens::Move(*cam, _cameraInitPosition, _movementDuration).SetEase(_movementEase));
        if (SplineNodeRenderer* node = Node(startOffset)) node->MarkComplete();
        return;
    }
    // Marks the nodes before the current one: with 4 levels done and a start offset of 2, indices
    // 0 to 5, after which Move travels from 5 to 6. Lead-in points have no look and are skipped.
    for (int i = 0; i <= done + startOffset - 1; ++i)
        if (SplineNodeRenderer* node = Node(i)) node->MarkComplete();
    Move();
}

void SplineFollowerController::Move() {
    // A call during a running move is ignored, neither queued nor restarted.
    if (_sq.IsActive()) return;
    const RoadController* road = _roadController.Get();
    const int startOffset = road ? road->NodesStartOffset() : 0;
    const float spacing = road ? road->VerticalDistance() : 0.0f;
    const int a = LevelsDone();
    const int k = startOffset + a;
    const float from = PointPercent(k - 1), to = PointPercent(k);
    _sq = Engine::Sequence::Create();
    _sq.SetTarget(&gameObject());
    // The callbacks run later, so they hold a Ref and test it each time instead of relying on
    // this.
    Engine::Ref<SplineFollowerController> self = this;
    if (_followerType == SplineFollowerType::Path) {
        Engine::Ref<Engine::PathGenerator> generator = _pathGenerator;
        Engine::Ref<Engine::SplineFollower> carrier = _vfxFollower;
        // The sparkles ride the path's end: one tween moves both.
        _sq.Append(Engine::Tweens::Value(from, to, _movementDuration, [generator, carrier](float p) {
                       if (Engine::PathGenerator* g = generator.Get()) g->SetClipTo(p);
                       if (Engine::SplineFollower* c = carrier.Get()) c->SetPercent(p);
                   }).SetEase(_movementEase));
        // Emission is switched on at time 0 and off at the full duration, bracketing the travel.
        _sq.InsertCallback(0, [self] {
            if (SplineFollowerController* c = self.Get()) c->SetEmitting(true);
        });
        _sq.InsertCallback(_movementDuration, [self] {
            if (SplineFollowerController* c = self.Get()) c->SetEmitting(false);
        });
        // k is captured by value, so raising the saved index during the move still reports the
        // node this move was heading for.
        _sq.OnComplete([self, k] {
            if (SplineFollowerController* c = self.Get())
                if (SplineNodeRenderer* node = c->Node(k)) node->NodeReached();
        });
    } else {
        Engine::Ref<Engine::SplineFollower> marker = _splineFollower;
        _sq.Append(Engine::Tweens::Value(from, to, _movementDuration, [marker](float p) {
                       if (Engine::SplineFollower* m = marker.Get()) m->SetPercent(p);
                   }).SetEase(_movementEase));
    }
    if (Engine::Transform* cam = CameraTransform()) {
        // The camera is first set one step back: with 4 levels done and spacing 10 it goes from 30
        // to 40 past its reference position, matching the follower's single step.
        cam->SetPosition(_cameraInitPosition + kForward * (spacing * static_cast<float>(a - 1)));
        cam->SetRotation(_initRotation);
        // Inserted at 0 to run alongside the follower's tween; appended, it would start only after
        // that tween.
        _sq.Insert(0, Engine::TransformTweens::Move(*cam, _cameraInitPosition + kForward * (spacing * static_cast<float>(a)),
                                                     _movementDuration)
                          .SetEase(_movementEase));
    }
}

void SplineFollowerController::OnDisable() {
    // Completed here, not killed as in InitComponents, so that an interrupted move isn't left
    // between two nodes.
    if (_sq.IsActive()) _sq.Complete();
}

void SplineFollowerController::Update() {
    // Developer keys: a player's stray R must not wipe the saved progress.
    if (!DeveloperMode::IsOn()) return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::M)) Move();
    if (Engine::Input::GetKeyDown(Engine::KeyCode::R)) {
        // The index must be saved before InitComponents, which reads it through LevelsDone.
        PlayerPrefsManager::SetLevelIndex(0);
        InitComponents();
    }
    // This raises the saved index without moving anything; pressing M afterwards plays the step to
    // the new level.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::U))
        PlayerPrefsManager::SetLevelIndex(PlayerPrefsManager::LevelIndex() + 1);
}
