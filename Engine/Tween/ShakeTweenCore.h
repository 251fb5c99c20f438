#pragma once
// A shake: `vibrato` jolts to random offsets within `strength` (per axis),
// each swinging back across the rest value and turned away from the straight
// swing by up to `randomness` degrees; with fade-out every jolt is smaller
// than the one before. The last stretch returns to rest, and nothing is
// rounded to whole units. The jolts are drawn from the global generator when
// the tween starts.
#include <vector>

#include "Engine/Tween/OffsetTweenCore.h"

namespace Engine {

class ShakeTweenCore : public OffsetTweenCore {
public:
    ShakeTweenCore(Transform& t, Channel c, Vector3 strength, int vibrato, float randomness, bool fadeOut);

protected:
    void Capture() override;
    Vector3 Offset(float p) const override;

private:
    Vector3 strength_;
    int shakes_;
    float randomness_;
    bool fadeOut_;
    std::vector<Vector3> points_;  // rest, the jolts, rest
};

}  // namespace Engine
