#include "Game/Scripts/Levels/LevelBuilder.h"

#include <cmath>
#include <map>
#include <string>

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/Set_Cell_Neighbors.h"

using Engine::GameObject;
using Engine::MaterialPtr;
using Engine::MeshPtr;
using Engine::Vector3;
using At = LevelFile::At;

namespace {

// The vehicles' paint, one per colour; palettes recolour these shared materials by name.
constexpr uint32_t kPaint[GamePiece::kBlockColorCount] = {
    0xF4F4F0, 0xFFD93B, 0xFFB627, 0xFF8C1A, 0xFF5A2B, 0xE8333A, 0xFF6FB1,
    0xC39BFF, 0x7B3FD1, 0x2548C9, 0x4FC3F7, 0x1E8C4E, 0x8BE05A, 0x2B2B33};

MaterialPtr SharedPaint(const std::string& name, uint32_t rgb) {
    if (MaterialPtr m = Engine::Material::FindShared(name)) return m;
    MaterialPtr m = Engine::Material::Shared(name);
    m->color = Engine::Color::Hex(rgb);
    return m;
}

MeshPtr Shape(Engine::Mesh mesh) { return std::make_shared<Engine::Mesh>(std::move(mesh)); }

// Body proportions per model: width, height, length.
Vector3 BodySize(GamePiece::VehicleType t) {
    switch (t) {
        case GamePiece::VehicleType::PLANE: return {0.8f, 0.3f, 0.75f};
        case GamePiece::VehicleType::CAR: return {0.56f, 0.36f, 0.76f};
        case GamePiece::VehicleType::HELICOPTER: return {0.56f, 0.46f, 0.7f};
        case GamePiece::VehicleType::BIKE: return {0.32f, 0.4f, 0.7f};
        case GamePiece::VehicleType::BUS: return {0.68f, 0.5f, 0.86f};
    }
    return {0.6f, 0.4f, 0.8f};
}

GameObject* Node(const std::string& name, Engine::Transform& parent, Vector3 at = {}) {
    GameObject* g = GameObject::Create(name, &parent);
    g->transform().SetLocalPosition(at);
    return g;
}

Engine::MeshRenderer* Draw(GameObject& g, MeshPtr mesh, MaterialPtr material) {
    return g.AddComponent<Engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// One vehicle standing at the local origin of `parent`.
GamePiece* MakeVehicle(const LevelFile::VehicleLook& look, Engine::Transform& parent, const VehicleModels& models,
                       const std::shared_ptr<const Engine::AnimatorController>& states) {
    GameObject* g = Node(std::string("Vehicle ") + std::string(GamePiece::TypeName(look.type)) + " " +
                             std::string(GamePiece::ColorName(look.color)),
                         parent);
    auto* body = g->AddComponent<Engine::BoxCollider>();
    body->center = LevelBuilder::kVehicleBodyCenter;
    body->size = LevelBuilder::kVehicleBodySize;

    GamePiece* piece = g->AddComponent<GamePiece>();
    piece->vehicleType = look.type;
    piece->thisColor = look.color;
    piece->_twoColors = look.second.has_value();
    piece->secondColor = look.second.value_or(look.color);
    piece->_hidden = look.hidden;
    piece->entrySpeed = models.Of(look.type).entrySpeed;

    GameObject* visual = Node("Visual", g->transform());
    auto* anim = visual->AddComponent<Engine::Animator>();
    anim->SetController(states);
    piece->_anim = anim;

    std::vector<MaterialPtr> paints;
    for (int c = 0; c < GamePiece::kBlockColorCount; ++c)
        paints.push_back(SharedPaint(
            "Vehicle " + std::string(GamePiece::ColorName(static_cast<GamePiece::BlockColor>(c))), kPaint[c]));
    piece->_vehicles.resize(GamePiece::kVehicleTypeCount);
    for (int t = 0; t < GamePiece::kVehicleTypeCount; ++t) {
        auto type = static_cast<GamePiece::VehicleType>(t);
        GamePiece::Vehicle& rec = piece->_vehicles[t];
        rec._vehicleCapacity = models.Of(type).capacity;
        rec._exitTime = models.Of(type).exitTime;
        rec._materials = paints;
        // Only the chosen model is ever shown, so only it gets parts.
        if (type != look.type) continue;
        Vector3 size = BodySize(type);
        GameObject* root = Node(std::string(GamePiece::TypeName(type)), visual->transform());
        rec._parent = root;
        Vector3 half{size.x * 0.5f, size.y, size.z};
        MeshPtr halfMesh = Shape(Engine::MeshBuilder::RoundedBox(half, 0.06f));
        GameObject* left = Node("Left", root->transform(), {-size.x * 0.25f, size.y * 0.5f, 0});
        GameObject* right = Node("Right", root->transform(), {size.x * 0.25f, size.y * 0.5f, 0});
        rec._leftSide.emplace_back(Draw(*left, halfMesh, paints[static_cast<int>(look.color)]));
        rec._rightSide.emplace_back(Draw(*right, halfMesh, paints[static_cast<int>(piece->secondColor)]));
        GameObject* cover = Node("Cover", root->transform(), {0, size.y * 0.5f, 0});
        Draw(*cover, Shape(Engine::MeshBuilder::RoundedBox(size * 1.04f, 0.08f)), SharedPaint("Vehicle Cover", 0x9AA3AE));
        rec._cover = cover;
    }
    piece->Configure();
    return piece;
}

GameObject* MakeBond(GamePiece& a, GamePiece& b) {
    // Halfway between the two, owned by the first of the pair.
    Vector3 mid = a.transform().position() + (b.transform().position() - a.transform().position()) * 0.5f;
    GameObject* bond = GameObject::Create("Bond", &a.transform());
    bond->transform().SetPosition(mid + Vector3{0, 0.35f, 0});
    Vector3 d = b.transform().position() - a.transform().position();
    float length = std::max(0.2f, d.Magnitude() - 0.6f);
    bond->transform().SetRotation(Engine::Quaternion::LookRotation(d.SqrMagnitude() > 0 ? d : Vector3::forward()));
    Draw(*bond, Shape(Engine::MeshBuilder::RoundedBox({0.12f, 0.12f, length}, 0.05f)), SharedPaint("Bond", 0x3A3F47));
    return bond;
}

}  // namespace

At LevelBuilder::CellCoordinates(const GridCell& cell) {
    Vector3 p = cell.transform().localPosition();
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(-p.z))};
}

GridCell* LevelBuilder::FindCell(const GameObject& level, At at) {
    Engine::Transform* grid = level.transform().Find("Grid");
    if (!grid) return nullptr;
    for (const auto& child : grid->gameObject().children())
        if (GridCell* c = child->GetComponent<GridCell>())
            if (CellCoordinates(*c) == at) return c;
    return nullptr;
}

GameObject* LevelBuilder::Build(Engine::Transform* parent) const {
    Engine::Prefab prefab{file_.name, [this](GameObject& root) { BuildTree(root); }};
    return Engine::Instantiate(prefab, parent);
}

void LevelBuilder::BuildTree(GameObject& root) const {
    GameObject* grid = Node("Grid", root.transform());
    MeshPtr tile = Shape(Engine::MeshBuilder::RoundedBox({0.94f, 0.12f, 0.94f}, 0.05f));
    MeshPtr block = Shape(Engine::MeshBuilder::RoundedBox({0.86f, 0.7f, 0.86f}, 0.12f));
    MeshPtr cracks = Shape(Engine::MeshBuilder::Box({0.7f, 0.02f, 0.7f}));
    MeshPtr arch = Shape(Engine::MeshBuilder::Extrude(Engine::MeshBuilder::ArchOutline(0.9f, 0.8f, 0.12f), 0.3f));
    MaterialPtr floorPaint = SharedPaint("Cell", 0xE9EEF5);
    MaterialPtr exitPaint = SharedPaint("Cell Exit", 0x6CCB8A);
    MaterialPtr obstaclePaint = SharedPaint("Obstacle", 0x4E5A70);
    MaterialPtr crackPaint = SharedPaint("Cracks", 0x6B5B4B);
    MaterialPtr tunnelPaint = SharedPaint("Tunnel", 0x5C6B80);
    auto breakClip = std::make_shared<Engine::AnimationClip>();
    breakClip->length = 0.4f;
    breakClip->tracks.push_back({Engine::AnimationTrack::Kind::Shake, 0, 0.2f, {0.06f, 0, 0.06f}, 3});
    breakClip->tracks.push_back({Engine::AnimationTrack::Kind::Move, 0.2f, 0.2f, {0, -0.04f, 0}});

    std::map<std::pair<int, int>, GridCell*> cells;
    for (const LevelFile::Cell& c : file_.cells) {
        GameObject* g = Node("Cell " + std::to_string(c.at.x) + "," + std::to_string(c.at.y), grid->transform(),
                             LevelFile::LocalPosition(c.at));
        auto* floor = g->AddComponent<Engine::BoxCollider>();
        floor->center = kCellFloorCenter;
        floor->size = kCellFloorSize;
        auto* volume = g->AddComponent<Engine::BoxCollider>();
        volume->isTrigger = true;
        volume->center = kCellVolumeCenter;
        volume->size = kCellVolumeSize;
        GridCell* cell = g->AddComponent<GridCell>();
        cell->_obstacle = c.obstacle;
        cell->_exitCell = c.exit;
        cell->_breaking = c.breaking;
        cell->_tunnel = c.tunnel;
        GameObject* t = Node("Tile", g->transform(), {0, -0.06f, 0});
        cell->_meshRenderer = Draw(*t, tile, c.exit ? exitPaint : floorPaint);
        GameObject* o = Node("Obstacle", g->transform(), {0, 0.35f, 0});
        Draw(*o, block, obstaclePaint);
        cell->_obstacleModel = o;
        GameObject* b = Node("Cracks", g->transform(), {0, 0.01f, 0});
        Draw(*b, cracks, crackPaint);
        auto* anim = b->AddComponent<Engine::Animation>();
        anim->clip = breakClip;
        cell->_breakingModel = b;
        cell->_breakAnim = anim;
        GameObject* m = Node("Tunnel", g->transform(), {0, 0, -0.35f});
        Draw(*m, arch, tunnelPaint);
        cell->_tunnelModel = m;
        GameObject* label = Node("Count", g->transform(), {0, 1.0f, -0.35f});
        auto* count = label->AddComponent<Engine::TextLabel>();
        count->faceCamera = true;
        count->heavy = true;
        count->characterSize = 0.5f;
        cell->_tunnelAmount = count;
        // The models follow the flags from the start; the cell keeps them so.
        o->SetActive(c.obstacle);
        b->SetActive(c.breaking);
        m->SetActive(c.tunnel);
        cells[{c.at.x, c.at.y}] = cell;
    }

    std::vector<GamePiece*> pieces;
    for (const LevelFile::Vehicle& v : file_.vehicles)
        pieces.push_back(MakeVehicle(v, cells.at({v.at.x, v.at.y})->transform(), models_, states_));
    for (size_t i = 0; i < file_.vehicles.size(); ++i) {
        const auto& link = file_.vehicles[i].link;
        if (!link) continue;
        for (size_t j = 0; j < file_.vehicles.size(); ++j) {
            if (file_.vehicles[j].at != *link) continue;
            pieces[i]->_linkedPiece = pieces[j];
            if (j > i) pieces[i]->_bond = MakeBond(*pieces[i], *pieces[j]);
        }
    }
    for (const LevelFile::Tunnel& t : file_.tunnels) {
        GridCell* mouth = cells.at({t.at.x, t.at.y});
        for (const auto& look : t.vehicles) {
            GamePiece* p = MakeVehicle(look, mouth->transform(), models_, states_);
            p->transform().SetLocalPosition(GridCell::kTunnelPosition);
            p->transform().SetLocalScale(Vector3::zero());
            p->gameObject().SetActive(false);
            mouth->_tunnelPieces.emplace_back(p);
        }
        mouth->UpdateTunnelAmount();
    }

    auto* wiring = root.AddComponent<Set_Cell_Neighbors>();
    wiring->_grid = grid;
}
