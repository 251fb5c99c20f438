#pragma once
// One frame's geometry, sorted into passes and grouped into instanced
// batches: every renderer that shares a mesh, submesh, shader and texture is
// drawn in one call. Backends only execute the batches, so every backend
// reports the same counts for the same scene.
#include <cstdint>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Render/Mesh.h"

namespace Engine {

class Material;
class MeshRenderer;
class Scene;
struct RenderView;

struct DrawInstance {
    Matrix4x4 model;
    Color color;
    Vector4 params;  // x: outline width, y: shininess, z: emission, w: spare
    Color outlineColor;
};

struct DrawBatch {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;  // shader and texture of the whole batch
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
};

class DrawList {
public:
    // Gathers the active renderers of `scene` (all scenes when null).
    void Build(const Scene* scene, const RenderView& view);
    void Clear();

    std::vector<DrawInstance> instances;
    // `still` and `stillDecal`: the opaque and the decal batches of
    // renderers marked `isStatic`, drawn before the other opaque ones and
    // the other decals.
    std::vector<DrawBatch> shadow, still, opaque, outline, stillDecal, decal, transparent;
    Bounds casterBounds;  // world box around every shadow caster
    bool hasCasters = false;
    bool shadowPass = false;  // a shadowing light and something to shadow
    int renderers = 0;
    int triangles = 0;
    int shadowCasters = 0;
    int outlined = 0;
    int transparentCount = 0;  // transparent and decal renderers

    // Names of the material properties the instances carry.
    static int OutlineId();
    static int OutlineColorId();

private:
    struct Item {
        const MeshRenderer* renderer;
        const Mesh* mesh;
        int submesh;
        const Material* material;
        uint64_t key;
        float depth;
        int rendererIndex;
    };
    void Emit(std::vector<Item>& items, std::vector<DrawBatch>& out, bool mergeAll);
    std::vector<Item> items_;
    std::vector<Item> scratch_;
    std::vector<Matrix4x4> models_;
};

}  // namespace Engine
