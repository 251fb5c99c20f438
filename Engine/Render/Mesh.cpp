/*
 * Builds and edits triangle meshes and hands out the ids by which backends know them. Each
 * construction, copies included, takes a new id, and each destruction queues that id until
 * TakeReleased collects it. Append, SetColor and RecalculateNormals raise the version themselves,
 * whereas direct edits of the arrays need MarkChanged. The id counter is atomic and the queue is
 * locked, but the mesh data has no lock.
 */
#include "Engine/Render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace Engine {

namespace {
std::atomic<uint64_t> gNextId{1};
std::mutex gReleasedMutex;
std::vector<uint64_t>& Released() {
    static std::vector<uint64_t> list;
    return list;
}
}  // namespace

Mesh::Mesh() : id_(gNextId++) {}

// The copy takes its own id and starts again at version 1, so it never shares uploaded buffers
// with its source.
Mesh::Mesh(const Mesh& o)
    : positions(o.positions),
      normals(o.normals),
      colors(o.colors),
      uvs(o.uvs),
      indices(o.indices),
      submeshes(o.submeshes),
      id_(gNextId++) {}

Mesh::~Mesh() {
    std::lock_guard lock(gReleasedMutex);
    Released().push_back(id_);
}

std::vector<uint64_t> Mesh::TakeReleased() {
    std::lock_guard lock(gReleasedMutex);
    std::vector<uint64_t> out;
    // Swapping empties the queue under the lock, so each id is handed out once.
    out.swap(Released());
    return out;
}

Mesh::SubMesh Mesh::GetSubMesh(int i) const {
    // Without submeshes the index is ignored and the whole list returned; otherwise an index out
    // of range throws.
    if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return submeshes.at(static_cast<size_t>(i));
}

void Mesh::Append(const Mesh& other, const Matrix4x4& m, Color tint, bool asNewSubMesh) {
    // Taken before any vertex is added: with 24 vertices present, index 2 of the other mesh
    // becomes 26.
    const auto base = static_cast<uint32_t>(positions.size());
    const bool hadColors = !colors.empty() || !other.colors.empty() || !(tint == Color::white());
    const bool hadUvs = !uvs.empty() || !other.uvs.empty();
    // Arrays that are in use must stay one entry per position, so older vertices are filled with
    // defaults before new ones follow.
    if (hadColors && colors.size() < positions.size()) colors.resize(positions.size(), Color::white());
    if (hadUvs && uvs.size() < positions.size()) uvs.resize(positions.size(), Vector2{});
    if (normals.size() < positions.size()) normals.resize(positions.size(), Vector3::up());

    // Normals go through the inverse transpose so that squashed parts keep
    // their shading.
    Matrix4x4 nm = m.Inverse();
    auto normalOf = [&](Vector3 n) {
        Vector3 r{nm.m[0][0] * n.x + nm.m[0][1] * n.y + nm.m[0][2] * n.z,
                  nm.m[1][0] * n.x + nm.m[1][1] * n.y + nm.m[1][2] * n.z,
                  nm.m[2][0] * n.x + nm.m[2][1] * n.y + nm.m[2][2] * n.z};
        return r.Normalized();
    };
    // A mirroring transform turns the winding around; swap it back.
    Vector3 ax = m.MultiplyVector({1, 0, 0}), ay = m.MultiplyVector({0, 1, 0}), az = m.MultiplyVector({0, 0, 1});
    // A negative determinant means mirroring: scaling by (-1, 1, 1) gives -1.
    const bool flips = Vector3::Dot(Vector3::Cross(ax, ay), az) < 0;

    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(m.MultiplyPoint(other.positions[i]));
        normals.push_back(i < other.normals.size() ? normalOf(other.normals[i]) : Vector3::up());
        if (hadColors) {
            Color c = i < other.colors.size() ? other.colors[i] : Color::white();
            colors.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
        }
        if (hadUvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vector2{});
    }
    // An implicit single submesh has to be written down before a second one opens. With 36 indices
    // present and 6 appended, the list becomes {0, 36} and {36, 6}.
    if (asNewSubMesh && submeshes.empty() && !indices.empty())
        submeshes.push_back({0, static_cast<uint32_t>(indices.size())});
    const auto first = static_cast<uint32_t>(indices.size());
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        uint32_t a = other.indices[i] + base, b = other.indices[i + 1] + base, c = other.indices[i + 2] + base;
        if (flips) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    if (asNewSubMesh) {
        submeshes.push_back({first, static_cast<uint32_t>(indices.size()) - first});
    } else if (!submeshes.empty()) {
        // The last submesh ends at the end of the index list, so growing its count takes in the
        // new triangles.
        submeshes.back().indexCount += static_cast<uint32_t>(indices.size()) - first;
    }
    MarkChanged();
}

void Mesh::SetColor(Color c) {
    colors.assign(positions.size(), c);
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3{});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vector3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        // Clockwise front faces in a left-handed world: (b-a) x (c-a) points out.
        Vector3 n = Vector3::Cross(b - a, c - a);
        // The cross product is as long as twice the triangle's area, so at a shared vertex larger
        // faces weigh more. Flat shading therefore needs vertices that are not shared between
        // faces.
        for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
    }
    for (auto& n : normals) n = n.Normalized();
    MarkChanged();
}

Bounds Mesh::bounds() const {
    if (positions.empty()) return {};
    // Starts from a real vertex, since a box starting at zero would wrongly include the origin.
    Bounds b{positions[0], positions[0]};
    for (const auto& p : positions) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
    return b;
}

}  // namespace Engine
