#pragma once
// A chain of cubic Bezier segments, one between each two consecutive points
// (point i, its leaving handle, the next point's arriving handle, the next
// point). Positions along it are percents of its arc length, 0 at the first
// point and 1 at the last, so that equal steps of percent are equal steps of
// road. The arc length is measured on a table of samples made whenever the
// points change.
#include <vector>

#include "Engine/Spline/SplinePoint.h"
#include "Engine/Spline/SplineSample.h"

namespace Engine {

class Spline {
public:
    // Straight pieces per segment in the length table.
    static constexpr int kSamplesPerSegment = 32;

    Spline() = default;
    explicit Spline(std::vector<SplinePoint> points) { SetPoints(std::move(points)); }

    void SetPoints(std::vector<SplinePoint> points);
    const std::vector<SplinePoint>& points() const { return points_; }
    int pointCount() const { return static_cast<int>(points_.size()); }
    float length() const { return table_.empty() ? 0.0f : table_.back(); }
    // Bumped on every change of the points, for whoever caches geometry.
    unsigned version() const { return version_; }

    // The percent at which the curve passes point `index` (clamped to the points).
    float PointPercent(int index) const;
    Vector3 EvaluatePosition(float percent) const;
    SplineSample Evaluate(float percent) const;
    // The percent that lies `distance` along the curve from its start.
    float DistanceToPercent(float distance) const;

    // On segment `segment` (from point `segment` to the next) at Bezier parameter t.
    Vector3 SegmentPosition(int segment, float t) const;
    Vector3 SegmentDerivative(int segment, float t) const;

private:
    // Segment and parameter where the curve is at `percent`.
    void Locate(float percent, int& segment, float& t) const;
    void RebuildTable();

    std::vector<SplinePoint> points_;
    // Arc length from the start at each sample: segment s, step j at index
    // s * kSamplesPerSegment + j (the last point once at the end).
    std::vector<float> table_;
    unsigned version_ = 0;
};

}  // namespace Engine
