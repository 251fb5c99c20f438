/*
 * Collects placed parts into running meshes and joins them into two-submesh models on request.
 * Each detail is stored twice, in the full list for Whole and in one side's list for Split, so
 * either can be called without changing the kit.
 */
#include "Game/Scripts/Visuals/ModelKit.h"

#include "Engine/Render/MeshBuilder.h"

using Engine::Mesh;
using Engine::MeshBuilder;

void ModelKit::Paint(const Mesh& part, const Engine::Matrix4x4& place) { paint_.Append(part, place); }

void ModelKit::Detail(const Mesh& part, const Engine::Matrix4x4& place, Engine::Color color) {
    details_.Append(part, place, color);
    // The side is judged after placement, so an off-centre part counts by where it ends up; a
    // middle at exactly x = 0 goes left.
    const float middle = place.MultiplyPoint(part.bounds().center()).x;
    (middle <= 0 ? leftDetails_ : rightDetails_).Append(part, place, color);
}

namespace {
Engine::MeshPtr TwoParts(const Mesh& paint, const Mesh& details) {
    auto m = std::make_shared<Mesh>();
    m->Append(paint, Engine::Matrix4x4::Identity(), Engine::Color::white(), true);
    m->Append(details, Engine::Matrix4x4::Identity(), Engine::Color::white(), true);
    return m;
}
}  // namespace

ModelKit::Sides ModelKit::Split() const {
    Sides s;
    s.left = TwoParts(MeshBuilder::ClipByPlane(paint_, {-1, 0, 0}), leftDetails_);
    s.right = TwoParts(MeshBuilder::ClipByPlane(paint_, {1, 0, 0}), rightDetails_);
    return s;
}

Engine::MeshPtr ModelKit::Whole() const { return TwoParts(paint_, details_); }

Engine::Matrix4x4 ModelKit::At(Engine::Vector3 position, Engine::Vector3 euler, Engine::Vector3 scale) {
    return Engine::Matrix4x4::TRS(position, Engine::Quaternion::Euler(euler), scale);
}
