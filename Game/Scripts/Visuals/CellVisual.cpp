/*
 * Builds the node tree for one board cell with all its possible looks at once: a floor tile, an
 * obstacle, a tunnel with a count label and a tile in pieces. The meshes are made on first use in
 * function statics and shared by all cells, so a cell adds only objects and renderers. The extra
 * looks start inactive, and the returned pointers let the caller switch them without building
 * anything later.
 */
#include "Game/Scripts/Visuals/CellVisual.h"

#include "Engine/Render/MeshBuilder.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/ModelKit.h"
#include "Game/Scripts/Visuals/VisualMaterials.h"

using Engine::GameObject;
using Engine::Mesh;
using Engine::MeshBuilder;
using Engine::MeshPtr;
using Engine::MeshRenderer;
using Engine::Vector2;

namespace {
// Cells are one unit apart, so this leaves a gap of 0.06 between neighbouring tiles.
constexpr float kTileSize = 0.94f;
constexpr float kTileDepth = 0.14f;

// A soft cushion tile whose top face is at y = 0.
Mesh Cushion(Vector2 size, float depth, float radius, float bevel) {
    // The outline is extruded along z around its middle. Turning it by 90 degrees lays it flat,
    // and lowering it by half the depth brings its top to y = 0.
    Mesh m;
    m.Append(MeshBuilder::ExtrudeBeveled(MeshBuilder::RoundedRectOutline(size, radius, 2), depth, bevel, 1),
             ModelKit::At({0, -depth * 0.5f, 0}, {90, 0, 0}));
    return m;
}

MeshPtr TileMesh() {
    static MeshPtr m = std::make_shared<Mesh>(Cushion({kTileSize, kTileSize}, kTileDepth, 0.14f, 0.035f));
    return m;
}

MeshPtr ExitMesh() {
    static MeshPtr m = [] {
        ModelKit k;
        k.Paint(Cushion({kTileSize, kTileSize}, kTileDepth, 0.14f, 0.035f), ModelKit::At({}));
        // Two chevrons pointing the way out (+z).
        std::vector<Vector2> chevron = {{0, 0.1f}, {-0.22f, -0.06f}, {-0.22f, -0.14f}, {0, 0.02f}, {0.22f, -0.14f}, {0.22f, -0.06f}};
        // Laid flat, the outline's y becomes z, so the chevron tips end at z = -0.02 and 0.22.
        // Each one spans y from -0.002 to 0.01: its underside is sunk into the tile and only the
        // top shows.
        for (float z : {-0.12f, 0.12f})
            k.Detail(MeshBuilder::Extrude(chevron, 0.012f), ModelKit::At({0, 0.004f, z}, {90, 0, 0}), BlockPalette::kExitMark);
        return k.Whole();
    }();
    return m;
}

MeshPtr ObstacleMesh() {
    static MeshPtr m = [] {
        ModelKit k;
        // The block spans y from -0.06 to 0.44, so its rounded lower edge sinks into the tile
        // instead of hovering over it.
        k.Paint(MeshBuilder::RoundedBox({0.9f, 0.5f, 0.9f}, 0.14f, 3), ModelKit::At({0, 0.25f - 0.06f, 0}));
        // The cap's top is at 0.455, only 0.015 above the block; the rest of its depth is buried.
        k.Detail(Cushion({0.62f, 0.62f}, 0.05f, 0.1f, 0.02f), ModelKit::At({0, 0.455f, 0}), BlockPalette::kObstacleTop);
        return k.Whole();
    }();
    return m;
}

MeshPtr TunnelMesh() {
    static MeshPtr m = [] {
        ModelKit k;
        // The arch stands at the back of the cell; vehicles come out of it toward +z.
        k.Paint(MeshBuilder::ExtrudeBeveled(MeshBuilder::ArchOutline(0.96f, 0.82f, 0.16f, 12), 0.36f, 0.04f, 2),
                ModelKit::At({0, 0, -0.34f}));
        // The dark panel fills z from -0.52 to -0.48, at the very back of the arch, which reaches
        // forward to -0.16. That makes the opening look deep.
        k.Detail(MeshBuilder::Extrude(MeshBuilder::ArchOutline(0.66f, 0.66f, 0.33f, 12), 0.04f),
                 ModelKit::At({0, 0, -0.5f}), BlockPalette::kTunnelInside);
        return k.Whole();
    }();
    return m;
}

// The tile cut into four pieces along a crooked crack through an off-centre point.
std::vector<MeshPtr> Shards() {
    static std::vector<MeshPtr> pieces = [] {
        const float h = kTileSize * 0.5f;
        // The cracks meet at c and run to n, e, s and w on the tile's edges. Neighbouring pieces
        // share these points, so before shrinking they cover the square exactly.
        const Vector2 c{0.06f, -0.05f};
        const Vector2 n{-0.05f, h}, e{h, 0.08f}, s{0.1f, -h}, w{-h, -0.06f};
        const std::vector<std::vector<Vector2>> polys = {
            {c, e, {h, h}, n}, {c, n, {-h, h}, w}, {c, w, {-h, -h}, s}, {c, s, {h, -h}, e}};
        std::vector<MeshPtr> out;
        // Each outline is copied, because its points are moved below while the table stays
        // constant.
        for (auto poly : polys) {
            // The average of the piece's four points. For the first piece it is (0.2375, 0.2425),
            // and shrinking then moves the outer corner from 0.47 to about 0.454 on both axes.
            Vector2 mid{};
            for (auto p : poly) mid += p;
            mid = mid / static_cast<float>(poly.size());
            // Shrink toward the piece's middle: the gaps are the cracks.
            for (auto& p : poly) p = mid + (p - mid) * 0.93f;
            auto m = std::make_shared<Mesh>();
            // The tops end at 0.004, a hair above the plain tile's.
            m->Append(MeshBuilder::ExtrudeBeveled(poly, kTileDepth, 0.02f, 1),
                      ModelKit::At({0, -kTileDepth * 0.5f + 0.004f, 0}, {90, 0, 0}));
            out.push_back(m);
        }
        return out;
    }();
    return pieces;
}
}  // namespace

CellVisual::Parts CellVisual::Build(Engine::Transform& cell, bool exit, bool checker) {
    Parts p;
    GameObject* tile = GameObject::Create("Tile", &cell);
    // An exit cell ignores the checker tone. Its chevrons were added as details, so it needs the
    // second material, which a plain tile does without.
    if (exit) {
        p.tile = tile->AddComponent<MeshRenderer>(ExitMesh(), VisualMaterials::Surface("Cell_Exit", BlockPalette::kExitTile, 8));
        p.tile->SetSharedMaterials({VisualMaterials::Surface("Cell_Exit", BlockPalette::kExitTile, 8), VisualMaterials::Details()});
    } else {
        p.tile = tile->AddComponent<MeshRenderer>(
            TileMesh(), checker ? VisualMaterials::Surface("Cell_Dark", BlockPalette::kTileDark, 6)
                                : VisualMaterials::Surface("Cell_Light", BlockPalette::kTileLight, 6));
    }
    p.tile->castShadows = false;
    p.tile->isStatic = true;

    p.obstacle = GameObject::Create("Obstacle", &cell);
    auto* block = p.obstacle->AddComponent<MeshRenderer>(ObstacleMesh(), VisualMaterials::Surface("Obstacle", BlockPalette::kObstacle, 12));
    block->SetSharedMaterials({VisualMaterials::Surface("Obstacle", BlockPalette::kObstacle, 12), VisualMaterials::Details()});
    block->isStatic = true;
    p.obstacle->SetActive(false);

    p.tunnel = GameObject::Create("Tunnel", &cell);
    auto* arch = p.tunnel->AddComponent<MeshRenderer>(TunnelMesh(), VisualMaterials::Surface("Tunnel", BlockPalette::kTunnel, 12));
    arch->SetSharedMaterials({VisualMaterials::Surface("Tunnel", BlockPalette::kTunnel, 12), VisualMaterials::Details()});
    arch->isStatic = true;
    // A child of the tunnel, so the label appears and disappears with the arch. It floats above
    // the arch at the same z.
    GameObject* count = GameObject::Create("Count", &p.tunnel->transform());
    count->transform().SetLocalPosition({0, 0.98f, -0.34f});
    p.tunnelCount = count->AddComponent<Engine::TextLabel>();
    p.tunnelCount->faceCamera = true;
    p.tunnelCount->characterSize = 0.42f;
    p.tunnelCount->heavy = true;
    p.tunnelCount->color = Engine::Color::white();
    p.tunnelCount->shadowColor = Engine::Color::Hex(0x2f3550, 0.8f);
    p.tunnel->SetActive(false);

    p.breaking = GameObject::Create("Breaking", &cell);
    int i = 0;
    for (const auto& shard : Shards()) {
        // The vertices are already in the cell's coordinates, so the pieces fit together with
        // every object at the origin. Rotating one turns it about the cell's middle, not its own.
        GameObject* g = GameObject::Create("Piece" + std::to_string(i++), &p.breaking->transform());
        auto* r = g->AddComponent<MeshRenderer>(shard, VisualMaterials::Surface("Cell_Cracked", BlockPalette::kTileDark, 6));
        r->castShadows = false;
        r->isStatic = true;
    }
    p.breaking->SetActive(false);
    return p;
}
