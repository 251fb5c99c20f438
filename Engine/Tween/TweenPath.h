#pragma once
// A path through world points for path tweens, walked at constant speed.
//
// Catmull-Rom: a smooth curve through the start and every point, in order.
// Cubic Bezier: after the start the points come in groups of three, each a
// segment's end point followed by its two control points (the first control
// shapes the segment's start, the second its end); a trailing incomplete
// group is ignored. Either way the curve passes exactly through the start and
// every segment's end point.
//
// The length is measured with `resolution` straight pieces per segment; the
// measured table maps a distance to a curve parameter, and the point is then
// taken on the true curve, so distances at segment ends land exactly on the
// path's points.
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Math/Math.h"

namespace Engine {

enum class PathType : uint8_t { CatmullRom, CubicBezier };

class TweenPath {
public:
    TweenPath() = default;
    TweenPath(PathType type, Vector3 start, std::span<const Vector3> points, int resolution);

    int SegmentCount() const { return segments_; }
    float Length() const { return table_.empty() ? 0.0f : table_.back(); }
    // The point `fraction` (0..1, clamped) of the way along the path's length.
    Vector3 PointAt(float fraction) const;
    Vector3 PointAtDistance(float distance) const;
    // Distance along the path to its i-th point (0 = the start, then each segment's end in turn).
    float NodeDistance(int i) const;
    // The point with parameter u (0..1) on segment `segment`.
    Vector3 SegmentPoint(int segment, float u) const;

private:
    PathType type_ = PathType::CatmullRom;
    int resolution_ = 1;
    int segments_ = 0;
    // Catmull-Rom: the start and the points. Bezier: 4 per segment.
    std::vector<Vector3> nodes_;
    // Measured distance at each of segments_ * resolution_ + 1 samples.
    std::vector<float> table_;
};

}  // namespace Engine
