#pragma once
// Moves a Transform's world position along a TweenPath that starts where the
// object stands when the tween starts. Facing along the path turns the
// object's forward axis toward the point `lookAhead` (a fraction of the
// path's length) further on; near the end it keeps the direction of the
// path's last stretch.
#include <vector>

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TweenCore.h"
#include "Engine/Tween/TweenPath.h"

namespace Engine {

class PathTweenCore : public TweenCore {
public:
    PathTweenCore(Transform& t, std::vector<Vector3> points, PathType type, int resolution, bool faceAlong,
                  float lookAhead);

    Transform* transform;
    const TweenPath& path() const { return path_; }

protected:
    void Capture() override;
    void Apply(float eased, int loop) override;

private:
    std::vector<Vector3> points_;
    PathType type_;
    int resolution_;
    bool faceAlong_;
    float lookAhead_;
    TweenPath path_;
};

}  // namespace Engine
