#pragma once
// A punch: the property is pushed by `punch` and springs back, then swings
// `vibrato` more times, each swing smaller (dying linearly to nothing at the
// end), and settles at rest. Vibrato 0 is a single push and return.
// `elasticity` scales the swings past the rest value: 0 never crosses it
// (the property bounces back on the push side only), 1 swings as far past
// rest as the push went.
#include "Engine/Tween/OffsetTweenCore.h"

namespace Engine {

class PunchTweenCore : public OffsetTweenCore {
public:
    PunchTweenCore(Transform& t, Channel c, Vector3 punch, int vibrato, float elasticity);

protected:
    Vector3 Offset(float p) const override;

private:
    Vector3 punch_;
    int lobes_;  // the push and the swings after it
    float elasticity_;
};

}  // namespace Engine
