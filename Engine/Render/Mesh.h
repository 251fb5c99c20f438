#pragma once
// Triangle geometry: positions, normals, per-vertex colours and texture
// coordinates, split into submeshes (one per material of a renderer). Meshes
// are shared between renderers through std::shared_ptr; a backend uploads a
// mesh once and again only after its version changes.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Math/Math.h"

namespace Engine {

struct Bounds {
    Vector3 min{}, max{};
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    Vector3 extents() const { return size() * 0.5f; }
    bool Contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

class Mesh {
public:
    struct SubMesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    Mesh();
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;   // one per position
    std::vector<Color> colors;      // one per position; white when empty
    std::vector<Vector2> uvs;       // one per position; zero when empty
    std::vector<uint32_t> indices;  // triangles, clockwise seen from the front
    std::vector<SubMesh> submeshes; // empty: the whole index list is one submesh

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }
    int subMeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    SubMesh GetSubMesh(int i) const;

    // Appends another mesh, each vertex moved by `m` (normals by its rotation
    // part) and tinted by `tint`; the result stays one submesh unless
    // `asNewSubMesh` opens a new one for the appended triangles.
    void Append(const Mesh& other, const Matrix4x4& m = Matrix4x4::Identity(), Color tint = Color::white(),
                bool asNewSubMesh = false);
    // Every vertex takes this colour.
    void SetColor(Color c);
    // Face normals for flat shading, computed from the triangles.
    void RecalculateNormals();
    Bounds bounds() const;

    // Call after editing the arrays so that backends upload the new data.
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }
    // Unique for the life of the program; backends key their buffers by it.
    uint64_t id() const { return id_; }

    // Ids of meshes destroyed since the last call; a backend frees their buffers.
    static std::vector<uint64_t> TakeReleased();

private:
    uint64_t id_;
    uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Engine
