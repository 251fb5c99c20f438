/*
 * Keeps the list of enabled renderers, hands out shared or private materials, and computes world
 * boxes. Enabling appends a renderer to one static list; disabling or destroying it takes it out
 * again. slot_ is its index in that list, or -1 while it is not listed. Materials sit in
 * materials_ beside a parallel owned_ flag, so the two vectors must change length together.
 */
#include "Engine/Render/MeshRenderer.h"

#include <algorithm>

#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {
std::vector<MeshRenderer*>& Live() {
    static std::vector<MeshRenderer*> list;
    return list;
}
}  // namespace

MeshRenderer::MeshRenderer(MeshPtr m, MaterialPtr material) : mesh(std::move(m)) {
    if (material) SetSharedMaterial(std::move(material));
}

MeshRenderer::~MeshRenderer() { Unregister(); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Live(); }

void MeshRenderer::OnEnable() {
    if (slot_ >= 0) return;
    slot_ = static_cast<int>(Live().size());
    Live().push_back(this);
}

void MeshRenderer::OnDisable() { Unregister(); }

void MeshRenderer::Unregister() {
    if (slot_ < 0) return;
    auto& l = Live();
    // The last entry fills the gap, so removal needs no search but changes the order. With four
    // entries and slot_ 1, entry 3 moves to 1 and its slot_ becomes 1. slot_ is reset last,
    // because the moved entry may be this one.
    l[static_cast<size_t>(slot_)] = l.back();
    l[static_cast<size_t>(slot_)]->slot_ = slot_;
    l.pop_back();
    slot_ = -1;
}

void MeshRenderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

void MeshRenderer::SetSharedMaterial(MaterialPtr m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(m);
        owned_[0] = false;
    }
}

Material& MeshRenderer::material(int index) {
    auto i = static_cast<size_t>(std::max(0, index));
    if (i >= materials_.size()) {
        materials_.resize(i + 1);
        owned_.resize(i + 1, false);
    }
    if (!owned_[i]) {
        // An empty entry, such as a gap left by the resize, gets a default material because there
        // is nothing to copy.
        materials_[i] = materials_[i] ? materials_[i]->Copy() : std::make_shared<Material>();
        owned_[i] = true;
    }
    return *materials_[i];
}

bool MeshRenderer::ownsMaterial(int index) const {
    return index >= 0 && static_cast<size_t>(index) < owned_.size() && owned_[static_cast<size_t>(index)];
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh || mesh->positions.empty()) {
        Vector3 p = transform().position();
        return {p, p};
    }
    Bounds local = mesh->bounds();
    Matrix4x4 m = transform().localToWorldMatrix();
    Bounds out{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    // Bits 0, 1 and 2 of i pick max or min on x, y and z: i = 5 is (max.x, min.y, max.z). Rotation
    // can make any corner the outermost.
    for (int i = 0; i < 8; ++i) {
        Vector3 c{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                  i & 4 ? local.max.z : local.min.z};
        Vector3 w = m.MultiplyPoint(c);
        out.min = {std::min(out.min.x, w.x), std::min(out.min.y, w.y), std::min(out.min.z, w.z)};
        out.max = {std::max(out.max.x, w.x), std::max(out.max.y, w.y), std::max(out.max.z, w.z)};
    }
    return out;
}

}  // namespace Engine
