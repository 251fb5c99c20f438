#pragma once
// Tweens of a Transform's placement. Each one targets the Transform (so
// Tweens::Kill(&transform) or Kill(gameObject) finds it) and ends silently
// when its GameObject is destroyed. Start values are read when the tween
// starts, after its delay.
#include <cstdint>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenPath.h"

namespace Engine {

enum class RotateMode : uint8_t {
    Shortest,  // to the end orientation along the shorter arc
    Angles,    // each Euler angle on its own: (0, 360, 0) spins a full turn
};

struct PathOptions {
    PathType type = PathType::CatmullRom;
    // Straight pieces per segment used to measure the path for constant speed.
    int resolution = 10;
    // Turn the forward axis along the path, toward the point `lookAhead`
    // (fraction of the path's length) further on.
    bool faceAlong = false;
    float lookAhead = 0.01f;
};

class TransformTweens {
public:
    static Tween Move(Transform& t, Vector3 worldEnd, float duration);
    static Tween MoveLocal(Transform& t, Vector3 localEnd, float duration);
    static Tween Rotate(Transform& t, Quaternion worldEnd, float duration);
    static Tween Rotate(Transform& t, Vector3 worldEulerEnd, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween RotateLocal(Transform& t, Quaternion localEnd, float duration);
    static Tween RotateLocal(Transform& t, Vector3 localEulerEnd, float duration,
                             RotateMode mode = RotateMode::Shortest);
    static Tween Scale(Transform& t, Vector3 localEnd, float duration);
    static Tween Scale(Transform& t, float uniformEnd, float duration);

    // Pushed by `punch` and springing back to rest: `vibrato` swings, with
    // `elasticity` 0 never crossing rest and 1 swinging as far past it as the
    // push went. Local position, local scale, local Euler degrees.
    static Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchRotation(Transform& t, Vector3 punchDegrees, float duration, int vibrato = 10,
                               float elasticity = 1.0f);

    // `vibrato` jolts within `strength` per axis, each turned by up to
    // `randomness` degrees from a straight swing back; with `fadeOut` they die
    // down. Always ends at rest; nothing snaps to whole units.
    static Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, Vector3 strengthDegrees, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);

    // From the world position at the start through the world points `points`.
    static Tween Path(Transform& t, std::vector<Vector3> points, float duration, PathOptions options = {});
};

}  // namespace Engine
