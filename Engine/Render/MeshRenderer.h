#pragma once
// Draws a mesh with one material per submesh (extra materials draw the whole
// mesh again, for overlays). Only renderers that are active and enabled are
// drawn; they register themselves while they are.
#include <vector>

#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);
    ~MeshRenderer() override;

    MeshPtr mesh;
    bool castShadows = true;
    // Not drawn (nor casting) when its object lies farther than this from
    // the camera (0: at any distance): scenery along a long road keeps only
    // what is near the camera on the draw lists.
    float drawDistance = 0;
    // Scenery that seldom changes (tiles, pads, the road). A backend may keep
    // the picture of all such opaque renderers between frames; any change to
    // one of them is still drawn, the picture is only drawn again.
    bool isStatic = false;

    // The materials as assigned, shared with whoever else uses them.
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(MaterialPtr m);
    // This renderer's own instance of material `index`: copied from the
    // assigned material on first use, so that changing it ("_Outline" of one
    // vehicle) leaves everyone else's alone. Assigning a material again drops
    // the instance.
    Material& material(int index = 0);
    bool ownsMaterial(int index = 0) const;

    // World-space box around the mesh.
    Bounds worldBounds() const;

    // Every active and enabled renderer, in no particular order.
    static const std::vector<MeshRenderer*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unregister();
    std::vector<MaterialPtr> materials_;
    std::vector<bool> owned_;
    int slot_ = -1;
};

}  // namespace Engine
