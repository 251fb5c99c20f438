/*
 * Shows a short-lived face above a target object. PopOver builds a root under the owner with one
 * child that carries the mesh renderer and the animation, hands that child, the animation and the
 * target to the Emoji component, and only then starts it with Play. The mesh and the clip are made
 * on first use and shared by later faces. A delayed call destroys the root once kLife has passed.
 */
#include "Game/Scripts/Visuals/EmojiVisual.h"

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Common/Extensions/ComponentExtensions.h"
#include "Game/Scripts/Juice/Emoji.h"
#include "Game/Scripts/Visuals/ModelKit.h"
#include "Game/Scripts/Visuals/VisualMaterials.h"

using Engine::MeshBuilder;

namespace {

// Equal to the clip's length in PopClip; change both together, or the face goes before its rise
// ends or outstays it.
constexpr float kLife = 1.1f;

// The face looks toward -z: the emoji turns its +z away from the camera.
Engine::MeshPtr FaceMesh() {
    static Engine::MeshPtr mesh = [] {
        ModelKit k;
        // Flattened to 0.45 in depth, the ball reaches only 0.36 * 0.45 = 0.162 toward -z, so the
        // eyes at -0.15 and the beads at -0.155 break through its surface. A deeper ball would
        // swallow them.
        k.Paint(MeshBuilder::Sphere(0.36f, 12, 8), ModelKit::At({}, {}, {1, 1, 0.45f}));
        const Engine::Color ink = Engine::Color::Hex(0x5a3a12);
        for (float x : {-0.12f, 0.12f})
            k.Detail(MeshBuilder::Sphere(0.055f, 6, 4), ModelKit::At({x, 0.09f, -0.15f}, {}, {1, 1.4f, 0.6f}), ink);
        // The grin: small beads along the lower arc.
        for (int i = 0; i <= 6; ++i) {
            // Seven beads, 20 degrees apart: i = 3 gives 270 degrees, the lowest one, at y = -0.19
            // + 0.02 = -0.17.
            const float a = 3.6652f + static_cast<float>(i) * (5.7596f - 3.6652f) / 6;  // 210 to 330 degrees
            k.Detail(MeshBuilder::Sphere(0.032f, 5, 3), ModelKit::At({0.19f * std::cos(a), 0.19f * std::sin(a) + 0.02f, -0.155f}),
                     ink);
        }
        return k.Whole();
    }();
    return mesh;
}

std::shared_ptr<const Engine::AnimationClip> PopClip() {
    static auto clip = std::make_shared<const Engine::AnimationClip>(Engine::AnimationClip::FromJson(nlohmann::json::parse(R"({
        "length": 1.1, "tracks": [
          {"kind": "punchScale", "duration": 0.45, "amount": [0.45, 0.45, 0.45], "vibrato": 4, "elasticity": 0.6},
          {"kind": "move", "duration": 1.1, "amount": [0, 0.7, 0]}]})")));
    return clip;
}

}  // namespace

void EmojiVisual::PopOver(Engine::GameObject& target, Engine::GameObject& owner) {
    Engine::Ref<Engine::GameObject> over = &target;
    Engine::GameObject* root = Engine::Instantiate({"Emoji", [&](Engine::GameObject& r) {
                                                        auto* emoji = r.AddComponent<Emoji>();
                                                        Engine::GameObject* face = Engine::GameObject::Create("Face", &r.transform());
                                                        face->transform().SetLocalPosition({0, 1.5f, 0});
                                                        face->transform().SetLocalScale(Engine::Vector3::one() * 1.7f);
                                                        auto* mr = face->AddComponent<Engine::MeshRenderer>(
                                                            FaceMesh(), VisualMaterials::Surface("Emoji", Engine::Color::Hex(0xffcc33), 20));
                                                        // The order follows the submeshes of
                                                        // ModelKit::Whole: the yellow paint first, then the
                                                        // details, whose ink colour is in their vertices.
                                                        mr->SetSharedMaterials({VisualMaterials::Surface("Emoji", Engine::Color::Hex(0xffcc33), 20),
                                                                                VisualMaterials::Details()});
                                                        mr->castShadows = false;
                                                        auto* pop = face->AddComponent<Engine::Animation>();
                                                        pop->clip = PopClip();
                                                        emoji->_sprite = face;
                                                        emoji->_animation = pop;
                                                        emoji->_target = over;
                                                    }},
                                                    &owner.transform());
    Emoji* emoji = root->GetComponent<Emoji>();
    emoji->Play();
    Engine::Ref<Engine::GameObject> self = root;
    // The face may already be gone when the delay ends, since it is destroyed along with its
    // owner. The callback therefore holds a Ref and asks it again instead of keeping the raw
    // pointer.
    ComponentExtensions::CallWithDelay(emoji, [self] {
        if (Engine::GameObject* g = self.Get()) Engine::Destroy(g);
    }, kLife);
}
