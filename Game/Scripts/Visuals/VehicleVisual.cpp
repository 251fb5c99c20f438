/*
 * Assembles vehicle objects from mesh sets and hands them over as GamePiece::Vehicle records.
 * BuildAll runs Build for each type in turn; Build takes its meshes from MeshesOf, hangs the parts
 * under one root, and records that root, the two side renderers, the cover and the paint set.
 * Materials come from VisualMaterials by name, so vehicles share them instead of owning copies.
 * The root, the cover and the symbol renderers are left off, so a new vehicle shows nothing until
 * other code switches it on.
 */
#include "Game/Scripts/Visuals/VehicleVisual.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Visuals/BikeModel.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/BoardDecor.h"
#include "Game/Scripts/Visuals/BusModel.h"
#include "Game/Scripts/Visuals/CarModel.h"
#include "Game/Scripts/Visuals/ColorSymbolBadge.h"
#include "Game/Scripts/Visuals/HelicopterModel.h"
#include "Game/Scripts/Visuals/PlaneModel.h"
#include "Game/Scripts/Visuals/Spinner.h"
#include "Game/Scripts/Visuals/VisualMaterials.h"

using Engine::GameObject;
using Engine::MeshRenderer;

const VehicleMeshes& VehicleVisual::MeshesOf(VehicleType t) {
    switch (t) {
        case VehicleType::PLANE: return PlaneModel::Meshes();
        case VehicleType::CAR: return CarModel::Meshes();
        case VehicleType::HELICOPTER: return HelicopterModel::Meshes();
        case VehicleType::BIKE: return BikeModel::Meshes();
        case VehicleType::BUS: return BusModel::Meshes();
    }
    // Reached only by a value that matches no enumerator. The switch has no default, so a compiler
    // can warn when a new type lacks its case.
    return CarModel::Meshes();
}

GamePiece::Vehicle VehicleVisual::Build(VehicleType type, Engine::Transform& parent) {
    const VehicleMeshes& m = MeshesOf(type);
    GamePiece::Vehicle v;
    GameObject* root = GameObject::Create(std::string(VehicleTypeName(type)), &parent);
    v._parent = root;
    auto side = [&](const char* name, const Engine::MeshPtr& mesh) {
        auto* r = GameObject::Create(name, &root->transform())
                      ->AddComponent<MeshRenderer>(mesh, VisualMaterials::Vehicle(BlockColor::WHITE));
        // Replaces the single material given above: paint in slot 0, details in slot 1. A repaint
        // has to leave slot 1 alone, or wheels and windows would take the body colour.
        r->SetSharedMaterials({VisualMaterials::Vehicle(BlockColor::WHITE), VisualMaterials::Details()});
        r->castShadows = false;  // the blob shadow grounds it
        return r;
    };
    BoardDecor::BlobShadow(root->transform(), m.shadowSize);
    v._leftSide.push_back(side("Left", m.left));
    v._rightSide.push_back(side("Right", m.right));
    for (const auto& s : m.spinning) {
        GameObject* g = GameObject::Create("Rotor", &root->transform());
        g->transform().SetLocalPosition(s.position);
        g->AddComponent<MeshRenderer>(s.mesh, VisualMaterials::Details())->castShadows = false;
        auto* spin = g->AddComponent<Spinner>();
        spin->axis = s.axis;
        spin->degreesPerSecond = s.degreesPerSecond;
    }
    GameObject* cover = GameObject::Create("Cover", &root->transform());
    // The palettes recolour the cover with the board.
    cover->AddComponent<MeshRenderer>(m.cover, VisualMaterials::Surface("Vehicle Cover", BlockPalette::kCover, 10));
    GameObject* mark = GameObject::Create("CoverMark", &cover->transform());
    // Lifted slightly off the cover's top so the two surfaces don't flicker through each other,
    // then turned to lie flat.
    mark->transform().SetLocalPosition({0, m.coverTop + 0.01f, 0});
    mark->transform().SetLocalEulerAngles({90, 0, 0});
    auto* q = mark->AddComponent<Engine::TextLabel>();
    q->text = "?";
    q->characterSize = 0.42f;
    q->color = Engine::Color::Hex(0x8a93b0);
    // The mark is a child of the cover, so this one switch hides both.
    cover->SetActive(false);
    v._cover = cover;

    // Colour-blind symbols on top of each side.
    auto symbol = [&](const char* name, float x) {
        GameObject* g = GameObject::Create(name, &root->transform());
        g->transform().SetLocalPosition({x, m.symbolPlace.y, m.symbolPlace.z});
        g->transform().SetLocalScale(Engine::Vector3::one() * m.symbolSize);
        auto* r = g->AddComponent<MeshRenderer>();
        r->castShadows = false;
        // The renderer has no mesh or material yet, so it stays disabled until a symbol is given
        // to it.
        r->SetEnabled(false);
        return r;
    };
    auto* badge = root->AddComponent<ColorSymbolBadge>();
    badge->left = symbol("SymbolLeft", m.symbolPlace.x);
    // Mirrored across the middle: a place at x = -0.3 puts the left symbol at -0.3 and the right
    // one at 0.3.
    badge->right = symbol("SymbolRight", -m.symbolPlace.x);

    v._materials = VisualMaterials::VehicleSet();
    root->SetActive(false);
    return v;
}

std::vector<GamePiece::Vehicle> VehicleVisual::BuildAll(Engine::Transform& parent) {
    std::vector<GamePiece::Vehicle> out;
    // The cast needs the enum values to run from 0 without gaps; a vehicle's index in the result
    // is then its type's value.
    for (int i = 0; i < kVehicleTypeCount; ++i) out.push_back(Build(static_cast<VehicleType>(i), parent));
    return out;
}
