/*
 * Measures the path once, in the constructor, and answers later queries from that table without
 * changing anything. A fraction becomes a distance, a binary search finds the sample just before
 * it, and the sample's index splits into a segment and a parameter that SegmentPoint evaluates.
 * The constructor measures through SegmentPoint too, so nodes_ and segments_ must be filled before
 * the measuring loops run.
 */
#include "Engine/Tween/TweenPath.h"

#include <algorithm>

namespace Engine {

TweenPath::TweenPath(PathType type, Vector3 start, std::span<const Vector3> points, int resolution)
    : type_(type), resolution_(std::max(1, resolution)) {
    if (type == PathType::CatmullRom) {
        nodes_.push_back(start);
        nodes_.insert(nodes_.end(), points.begin(), points.end());
        segments_ = static_cast<int>(nodes_.size()) - 1;
    } else {
        Vector3 from = start;
        // Adding to i, rather than subtracting from the unsigned size, keeps short lists from
        // wrapping around. With 7 points the groups start at 0 and 3, and the seventh point is
        // dropped.
        for (size_t i = 0; i + 2 < points.size(); i += 3) {
            // Stored in curve order: from, control 1, control 2, end.
            nodes_.insert(nodes_.end(), {from, points[i + 1], points[i + 2], points[i]});
            from = points[i];
        }
        // Without a full group the start stays as the only node, so front() below is valid and 1 /
        // 4 gives zero segments.
        if (nodes_.empty()) nodes_.push_back(start);
        segments_ = static_cast<int>(nodes_.size()) / 4;
    }
    table_.reserve(static_cast<size_t>(segments_ * resolution_) + 1);
    table_.push_back(0.0f);
    Vector3 prev = nodes_.front();
    for (int s = 0; s < segments_; ++s) {
        for (int k = 1; k <= resolution_; ++k) {
            const Vector3 p = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(resolution_));
            table_.push_back(table_.back() + Vector3::Distance(prev, p));
            prev = p;
        }
    }
}

Vector3 TweenPath::SegmentPoint(int segment, float u) const {
    if (segments_ == 0) return nodes_.empty() ? Vector3{} : nodes_.front();
    segment = std::clamp(segment, 0, segments_ - 1);
    if (type_ == PathType::CubicBezier) {
        const Vector3* n = &nodes_[static_cast<size_t>(segment) * 4];
        if (u <= 0) return n[0];
        if (u >= 1) return n[3];
        const float v = 1 - u;
        return n[0] * (v * v * v) + n[1] * (3 * v * v * u) + n[2] * (3 * v * u * u) + n[3] * (u * u * u);
    }
    const int last = static_cast<int>(nodes_.size()) - 1;
    const Vector3 p1 = nodes_[static_cast<size_t>(segment)];
    const Vector3 p2 = nodes_[static_cast<size_t>(segment) + 1];
    if (u <= 0) return p1;
    if (u >= 1) return p2;
    // Beyond the ends the curve continues straight: mirror the neighbour.
    const Vector3 p0 = segment > 0 ? nodes_[static_cast<size_t>(segment) - 1] : p1 * 2 - p2;
    const Vector3 p3 = segment + 2 <= last ? nodes_[static_cast<size_t>(segment) + 2] : p2 * 2 - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

float TweenPath::NodeDistance(int i) const {
    if (table_.empty()) return 0;
    // Each segment adds resolution_ entries after the leading zero, so with a resolution of 10 the
    // end of the second segment is entry 20.
    const size_t k = static_cast<size_t>(std::clamp(i, 0, segments_)) * static_cast<size_t>(resolution_);
    return table_[std::min(k, table_.size() - 1)];
}

Vector3 TweenPath::PointAt(float fraction) const { return PointAtDistance(Mathf::Clamp01(fraction) * Length()); }

Vector3 TweenPath::PointAtDistance(float distance) const {
    if (segments_ == 0) return nodes_.empty() ? Vector3{} : nodes_.front();
    if (distance <= 0) return SegmentPoint(0, 0);
    // Must come before the search: for such a distance upper_bound would return end() and table_[k
    // + 1] would lie past the table.
    if (distance >= Length()) return SegmentPoint(segments_ - 1, 1);
    // Last sample at or before the distance.
    auto it = std::upper_bound(table_.begin(), table_.end(), distance);
    const size_t k = static_cast<size_t>(it - table_.begin()) - 1;
    const float span = table_[k + 1] - table_[k];
    const float a = span > 0 ? (distance - table_[k]) / span : 0.0f;
    const int segment = static_cast<int>(k) / resolution_;
    // With a resolution of 10, k = 23 and a = 0.5, the segment is 2 and u is (3 + 0.5) / 10 =
    // 0.35.
    const float u = (static_cast<float>(k % static_cast<size_t>(resolution_)) + a) / static_cast<float>(resolution_);
    return SegmentPoint(segment, u);
}

}  // namespace Engine
