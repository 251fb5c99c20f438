/*
 * Builds the ribbon in two stages: RebuildImmediate samples the spline into rows_, and Fill turns
 * the rows inside the clip into vertices and triangles. A new clip runs only Fill unless the
 * spline's version has moved on. One Mesh is made and then refilled in place, so holders of the
 * pointer see each change. Width, edges and colours are read on each fill, while sampleDensity and
 * the offset of the stored rows take effect only on a rebuild.
 */
#include "Engine/Spline/PathGenerator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Spline/SplineComputer.h"

namespace Engine {

void PathGenerator::Awake() {
    if (auto* r = gameObject().GetComponent<MeshRenderer>()) r->mesh = mesh();
}

void PathGenerator::SetClipRange(float from, float to) {
    from = std::clamp(from, 0.0f, 1.0f);
    to = std::clamp(to, 0.0f, 1.0f);
    // An unchanged clip returns before the version check, so a changed spline then waits for the
    // next mesh() call.
    if (from == clipFrom_ && to == clipTo_ && mesh_) return;
    clipFrom_ = from;
    clipTo_ = to;
    // Before the first build the range is only remembered.
    if (!mesh_) return;
    if (SplineChanged()) RebuildImmediate();
    else Fill();
}

bool PathGenerator::SplineChanged() const {
    const SplineComputer* s = spline.Get();
    // A missing spline counts as unchanged, which keeps the last mesh.
    return s && s->spline().version() != builtVersion_;
}

const MeshPtr& PathGenerator::mesh() {
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    if (SplineChanged()) RebuildImmediate();
    return mesh_;
}

PathGenerator::Row PathGenerator::RowAt(float percent) const {
    const SplineComputer* s = spline.Get();
    const SplineSample at = s->Evaluate(percent);
    Vector3 right = Vector3::Cross(Vector3::up(), at.direction);
    // The cross product is level, so the ribbon never banks. It vanishes where the curve runs
    // straight up or down, hence the fixed axis.
    right = right.Magnitude() > 1e-5f ? right.Normalized() : Vector3::right();
    return {at.percent, at.position + Vector3::up() * offset, right, at.percent * s->length()};
}

void PathGenerator::RebuildImmediate() {
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    rows_.clear();
    const SplineComputer* s = spline.Get();
    builtVersion_ = s ? s->spline().version() : ~0u;
    if (s && s->pointCount() >= 2) {
        const Spline& sp = s->spline();
        for (int seg = 0; seg + 1 < sp.pointCount(); ++seg) {
            const float a = sp.PointPercent(seg), b = sp.PointPercent(seg + 1);
            const float segLength = (b - a) * sp.length();
            // A segment 3.2 long at density 2 gets 7 pieces. Going segment by segment puts a row
            // on every spline point, so corners are not cut.
            const int n = std::max(1, static_cast<int>(std::ceil(segLength * sampleDensity)));
            // Stops short of the segment's end, which the next segment or the closing row adds.
            for (int j = 0; j < n; ++j) rows_.push_back(RowAt(a + (b - a) * static_cast<float>(j) / n));
        }
        rows_.push_back(RowAt(1.0f));
    }
    Fill();
}

void PathGenerator::AppendRow(const Row& r) {
    const float half = width * 0.5f;
    Mesh& m = *mesh_;
    auto vertex = [&](float across, float drop, Color c, float u) {
        m.positions.push_back(r.center + r.right * across + Vector3::down() * drop);
        m.normals.push_back(Vector3::up());
        m.colors.push_back(c);
        m.uvs.push_back({u, r.along});
    };
    // Vertices run left to right, and their number must match Columns(), which Fill uses as its
    // stride.
    if (edgeWidth > 0) {
        vertex(-half - edgeWidth, edgeDrop, edgeColor, 0);
        vertex(-half, 0, color, 0);
        vertex(half, 0, color, 1);
        vertex(half + edgeWidth, edgeDrop, edgeColor, 1);
    } else {
        vertex(-half, 0, color, 0);
        vertex(half, 0, color, 1);
    }
}

void PathGenerator::Fill() {
    Mesh& m = *mesh_;
    m.positions.clear();
    m.normals.clear();
    m.colors.clear();
    m.uvs.clear();
    m.indices.clear();
    if (!rows_.empty() && clipTo_ > clipFrom_) {
        // The cut rows are evaluated afresh, so the ends move smoothly. With rows every 0.25, a
        // clip of 0.3 to 0.75 gives rows at 0.3, 0.5 and 0.75.
        AppendRow(RowAt(clipFrom_));
        // Rows strictly inside the clip, found by bisection: they are in percent order.
        auto first = std::upper_bound(rows_.begin(), rows_.end(), clipFrom_,
                                      [](float p, const Row& r) { return p < r.percent; });
        for (auto it = first; it != rows_.end() && it->percent < clipTo_; ++it) AppendRow(*it);
        AppendRow(RowAt(clipTo_));
        const uint32_t cols = static_cast<uint32_t>(Columns());
        const uint32_t rows = static_cast<uint32_t>(m.positions.size()) / cols;
        for (uint32_t i = 0; i + 1 < rows; ++i)
            for (uint32_t c = 0; c + 1 < cols; ++c) {
                // With two columns, the second strip has l0 2, r0 3, l1 4, r1 5, giving triangles
                // 2 4 3 and 3 4 5.
                const uint32_t l0 = i * cols + c, r0 = l0 + 1, l1 = l0 + cols, r1 = l1 + 1;
                m.indices.insert(m.indices.end(), {l0, l1, r0, r0, l1, r1});
            }
    }
    // Also reached when the clip is empty, so that the clearing is announced too.
    m.MarkChanged();
}

}  // namespace Engine
