/*
 * Evaluates a Bezier chain by arc length. SetPoints rebuilds table_, the running length at each
 * sample; Locate bisects it to turn a percent into a segment and parameter, and Evaluate takes
 * position and direction from there. The table must always match points_, since lookups index it
 * by segment and step, so both change together in SetPoints. Lengths are sums of straight pieces,
 * a close approximation of the curve.
 */
#include "Engine/Spline/Spline.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Spline::SetPoints(std::vector<SplinePoint> points) {
    points_ = std::move(points);
    RebuildTable();
    // Bumped even when the new points equal the old ones.
    ++version_;
}

// Needs s from 0 to pointCount() - 2, as nothing is checked here. At t 0.5 the four weights are
// 1/8, 3/8, 3/8 and 1/8.
Vector3 Spline::SegmentPosition(int s, float t) const {
    const SplinePoint& a = points_[s];
    const SplinePoint& b = points_[s + 1];
    const float u = 1 - t;
    return a.position * (u * u * u) + a.tangent2 * (3 * u * u * t) + b.tangent * (3 * u * t * t) +
           b.position * (t * t * t);
}

// Not normalized, and zero at an end whose handle sits on its point, which Evaluate has to handle.
Vector3 Spline::SegmentDerivative(int s, float t) const {
    const SplinePoint& a = points_[s];
    const SplinePoint& b = points_[s + 1];
    const float u = 1 - t;
    return (a.tangent2 - a.position) * (3 * u * u) + (b.tangent - a.tangent2) * (6 * u * t) +
           (b.position - b.tangent) * (3 * t * t);
}

void Spline::RebuildTable() {
    table_.clear();
    if (points_.size() < 2) return;
    const int segments = pointCount() - 1;
    table_.reserve(static_cast<size_t>(segments * kSamplesPerSegment + 1));
    float total = 0;
    Vector3 last = points_[0].position;
    for (int s = 0; s < segments; ++s)
        for (int j = 0; j < kSamplesPerSegment; ++j) {
            // Step 0 is the segment's own start, so the first entry is 0 and later ones close the
            // segment before. Two segments make 65 entries.
            const Vector3 p = SegmentPosition(s, static_cast<float>(j) / kSamplesPerSegment);
            total += Vector3::Distance(last, p);
            table_.push_back(total);
            last = p;
        }
    total += Vector3::Distance(last, points_.back().position);
    table_.push_back(total);
}

float Spline::PointPercent(int index) const {
    if (points_.size() < 2 || index <= 0) return 0.0f;
    if (index >= pointCount() - 1) return 1.0f;
    const float len = length();
    // A spline of coincident points has no length: its points share it evenly.
    if (len <= 0) return static_cast<float>(index) / static_cast<float>(pointCount() - 1);
    // Each point has its own entry: with three points, point 1 reads entry 32, and 6 out of a
    // length of 10 gives 0.6.
    return table_[static_cast<size_t>(index * kSamplesPerSegment)] / len;
}

float Spline::DistanceToPercent(float distance) const {
    const float len = length();
    return len <= 0 ? 0.0f : std::clamp(distance / len, 0.0f, 1.0f);
}

// Needs at least two points; Evaluate deals with fewer before calling.
void Spline::Locate(float percent, int& segment, float& t) const {
    const int segments = pointCount() - 1;
    percent = std::clamp(percent, 0.0f, 1.0f);
    const float len = length();
    if (len <= 0) {
        // Without length, percent is shared evenly: 0.5 of three segments is 1.5, so segment 1 at
        // t 0.5. The min keeps percent 1 in the last segment at t 1.
        const float f = percent * static_cast<float>(segments);
        segment = std::min(segments - 1, static_cast<int>(f));
        t = f - static_cast<float>(segment);
        return;
    }
    const float d = percent * len;
    // First sample at or past d; the piece before it holds d.
    const auto it = std::lower_bound(table_.begin(), table_.end(), d);
    size_t hi = static_cast<size_t>(it - table_.begin());
    if (hi == 0) {
        segment = 0;
        t = 0;
        return;
    }
    hi = std::min(hi, table_.size() - 1);
    const size_t lo = hi - 1;
    const float span = table_[hi] - table_[lo];
    const float f = span > 0 ? (d - table_[lo]) / span : 0.0f;
    const float sample = static_cast<float>(lo) + f;
    segment = std::min(segments - 1, static_cast<int>(lo) / kSamplesPerSegment);
    // With lo 40 and f 0.5, sample 40.5 lies in segment 1 at t 0.265625. With lo 31 and f 1 it
    // stays in segment 0 at t 1, so a point's direction can come from its arriving side.
    t = std::clamp(sample / kSamplesPerSegment - static_cast<float>(segment), 0.0f, 1.0f);
}

Vector3 Spline::EvaluatePosition(float percent) const { return Evaluate(percent).position; }

SplineSample Spline::Evaluate(float percent) const {
    SplineSample out;
    out.percent = std::clamp(percent, 0.0f, 1.0f);
    if (points_.empty()) return out;
    if (points_.size() == 1) {
        out.position = points_[0].position;
        return out;
    }
    int s = 0;
    float t = 0;
    Locate(out.percent, s, t);
    out.position = SegmentPosition(s, t);
    Vector3 d = SegmentDerivative(s, t);
    // A handle sitting on its point gives no direction at the very end: look
    // a little inside the segment instead.
    if (d.Magnitude() < 1e-5f) d = SegmentPosition(s, std::min(1.0f, t + 1e-3f)) - SegmentPosition(s, std::max(0.0f, t - 1e-3f));
    // Last resort is the line between the two points; if they coincide too, direction keeps its
    // default.
    if (d.Magnitude() < 1e-6f) d = points_[s + 1].position - points_[s].position;
    if (d.Magnitude() > 1e-6f) out.direction = d.Normalized();
    return out;
}

}  // namespace Engine
