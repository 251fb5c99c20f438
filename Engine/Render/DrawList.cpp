/*
 * Turns mesh renderers into instanced batches for each pass. Build collects one item per drawn
 * material, with one model matrix per renderer, then routes the items to pass lists, counts them,
 * settles whether shadows are drawn, and has Emit append each list. All passes write into the one
 * instances array, and a batch names its range there. Batches point at meshes and materials owned
 * elsewhere, so those must outlive the use of the list.
 */
#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <functional>

#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderView.h"
#include "Engine/Render/Shader.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {
int ShininessId() {
    static int id = Shader::PropertyToID("_Shininess");
    return id;
}
int EmissionId() {
    static int id = Shader::PropertyToID("_Emission");
    return id;
}
}  // namespace

int DrawList::OutlineId() {
    static int id = Shader::PropertyToID("_Outline");
    return id;
}
int DrawList::OutlineColorId() {
    static int id = Shader::PropertyToID("_OutlineColor");
    return id;
}

void DrawList::Clear() {
    instances.clear();
    shadow.clear();
    still.clear();
    opaque.clear();
    stillDecal.clear();
    outline.clear();
    decal.clear();
    transparent.clear();
    items_.clear();
    models_.clear();
    hasCasters = false;
    shadowPass = false;
    casterBounds = {};
    renderers = triangles = shadowCasters = outlined = transparentCount = 0;
}

void DrawList::Build(const Scene* scene, const RenderView& view) {
    Clear();
    for (const MeshRenderer* r : MeshRenderer::All()) {
        if (scene && &r->gameObject().scene() != scene) continue;
        // Comparing squares spares the root; a drawDistance of zero or less means no limit.
        if (r->drawDistance > 0 &&
            (r->transform().position() - view.position).SqrMagnitude() > r->drawDistance * r->drawDistance)
            continue;
        const Mesh* mesh = r->mesh.get();
        if (!mesh || mesh->indices.empty()) continue;
        const auto& mats = r->sharedMaterials();
        if (mats.empty()) continue;
        const int subCount = mesh->subMeshCount();
        // Spare materials draw the last submesh again: 2 submeshes with 3 materials give submeshes
        // 0, 1, 1. A submesh beyond the last material is skipped, and so is a null material slot.
        const int passes = std::max(subCount, static_cast<int>(mats.size()));
        bool any = false;
        // The slot models_ fills below once at least one item was made. The two must keep in step,
        // since items find their matrix by this index.
        const int index = static_cast<int>(models_.size());
        for (int k = 0; k < passes; ++k) {
            if (k >= static_cast<int>(mats.size()) || !mats[static_cast<size_t>(k)]) continue;
            const Material* m = mats[static_cast<size_t>(k)].get();
            int sub = std::min(k, subCount - 1);
            // Shader, then texture, then mesh: the fewest state changes.
            // The hash is only 32 bits wide in the browser build: widen before the shift.
            uint64_t key = static_cast<uint64_t>(std::hash<std::string>{}(m->shader) & 0xffff) << 48;
            key |= ((m->mainTexture ? m->mainTexture->id() : 0) & 0xffff) << 32;
            // Mesh and submesh fill the low 32 bits: mesh id 5 with submesh 2 gives 5 * 256 + 2 =
            // 1282. Ids are cut to fit, so different meshes may get equal keys; Emit compares the
            // real pointers, so a clash can only split batches.
            key |= (mesh->id() & 0xffffff) << 8;
            key |= static_cast<uint64_t>(sub & 0xff);
            items_.push_back({r, mesh, sub, m, key, 0.0f, index});
            any = true;
        }
        if (!any) continue;
        models_.push_back(r->transform().localToWorldMatrix());
        ++renderers;
    }

    // Per-renderer facts once, per item the pass membership.
    std::vector<Item> stillItems, opaqueItems, outlineItems, shadowItems, transparentItems, decalItems, stillDecalItems;
    for (auto& it : items_) {
        const Matrix4x4& model = models_[static_cast<size_t>(it.rendererIndex)];
        const Mesh::SubMesh sm = it.mesh->GetSubMesh(it.submesh);
        // The decal test comes first, so a material that is both goes in as a decal. Decals and
        // transparent items leave the loop early and so get neither outline nor shadow.
        if (it.material->isDecal()) {
            (it.renderer->isStatic ? stillDecalItems : decalItems).push_back(it);
            continue;
        }
        if (it.material->isTransparent()) {
            Vector3 c = model.GetPosition() - view.position;
            it.depth = Vector3::Dot(c, view.forward);
            transparentItems.push_back(it);
            continue;
        }
        triangles += static_cast<int>(sm.indexCount / 3);
        (it.renderer->isStatic ? stillItems : opaqueItems).push_back(it);
        // The first material's outline goes round the whole mesh, every
        // submesh, so wheels and windows sit inside the same silhouette.
        const Material* first = it.renderer->sharedMaterials()[0].get();
        if (first && first->GetFloat(OutlineId()) > 0.0f) {
            Item o = it;
            o.material = first;
            outlineItems.push_back(o);
        }
        if (it.renderer->castShadows) shadowItems.push_back(it);
    }
    // Counts are per renderer, not per submesh.
    auto countRenderers = [](const std::vector<Item>& v) {
        // Counts runs of equal rendererIndex, so it needs the order of the gathering loop. Two
        // renderers sharing a two-submesh mesh give 0, 0, 1, 1, which counts 2; after a sort by
        // key, 0, 1, 0, 1 would count 4.
        int n = 0, last = -1;
        for (const auto& it : v)
            if (it.rendererIndex != last) ++n, last = it.rendererIndex;
        return n;
    };
    shadowCasters = countRenderers(shadowItems);
    outlined = countRenderers(outlineItems);
    transparentCount = countRenderers(transparentItems) + countRenderers(decalItems) +
                       countRenderers(stillDecalItems);
    for (const auto* v : {&transparentItems, &decalItems, &stillDecalItems})
        for (const auto& it : *v) triangles += static_cast<int>(it.mesh->GetSubMesh(it.submesh).indexCount / 3);

    for (const auto& it : shadowItems) {
        Bounds b = it.renderer->worldBounds();
        if (!hasCasters) {
            casterBounds = b;
            hasCasters = true;
        } else {
            casterBounds.min = {std::min(casterBounds.min.x, b.min.x), std::min(casterBounds.min.y, b.min.y),
                                std::min(casterBounds.min.z, b.min.z)};
            casterBounds.max = {std::max(casterBounds.max.x, b.max.x), std::max(casterBounds.max.y, b.max.y),
                                std::max(casterBounds.max.z, b.max.z)};
        }
    }

    const Light* light = Light::main();
    shadowPass = hasCasters && light && light->shadows && light->shadowStrength > 0.0f;
    // Only the items go: casterBounds and hasCasters stay set without a shadow pass, while the
    // count below drops to zero.
    if (!shadowPass) shadowItems.clear();
    shadowCasters = countRenderers(shadowItems);

    Emit(stillItems, still, true);
    Emit(opaqueItems, opaque, true);
    Emit(outlineItems, outline, true);
    Emit(shadowItems, shadow, true);
    Emit(stillDecalItems, stillDecal, true);
    Emit(decalItems, decal, true);
    // Far to near, so nearer surfaces blend over those behind: depths 2, 12, 5 become 12, 5, 2.
    // Equal depths, such as the submeshes of one renderer, keep their order, and Emit must not
    // sort again by key.
    std::stable_sort(transparentItems.begin(), transparentItems.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    Emit(transparentItems, transparent, false);
}

// Stores one instance per item and groups neighbours. With 4 instances already stored, three alike
// items make a batch with firstInstance 4 and instanceCount 3, and the next batch starts at 7.
// Colours and params travel per instance, so materials that differ only there still share a batch.
void DrawList::Emit(std::vector<Item>& items, std::vector<DrawBatch>& out, bool mergeAll) {
    if (mergeAll)
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    for (const auto& it : items) {
        const Material& m = *it.material;
        DrawInstance inst;
        inst.model = models_[static_cast<size_t>(it.rendererIndex)];
        inst.color = m.color;
        inst.params = {m.GetFloat(OutlineId()), m.GetFloat(ShininessId()), m.GetFloat(EmissionId()), 0.0f};
        inst.outlineColor = m.HasProperty(OutlineColorId()) ? m.GetColor(OutlineColorId()) : Color::Hex(0x2b2140);
        // A batch continues while mesh, submesh, shader and texture stay the same.
        bool same = !out.empty() && out.back().mesh == it.mesh && out.back().submesh == it.submesh &&
                    out.back().material->shader == m.shader &&
                    out.back().material->mainTexture == m.mainTexture &&
                    out.back().firstInstance + out.back().instanceCount == instances.size();
        if (same) {
            ++out.back().instanceCount;
        } else {
            out.push_back({it.mesh, it.submesh, &m, static_cast<uint32_t>(instances.size()), 1});
        }
        instances.push_back(inst);
    }
}

}  // namespace Engine
