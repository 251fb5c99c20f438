/*
 * Builds the object tree of one level from its parsed file: a grid of cells, the vehicles standing
 * on them and those waiting in tunnels. Build wraps BuildTree in a prefab and instantiates it.
 * BuildTree must make the cells first, because vehicles and tunnels look up their cell by
 * coordinates, and it resolves links only once the vehicles on the board exist. The neighbour
 * wiring is added last, when the grid is full. CellCoordinates and FindCell go the other way, from
 * a built level back to board coordinates, and rely on the "Grid" name and cell positions set
 * here.
 */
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
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/Set_Cell_Neighbors.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/VehicleVisual.h"

using Engine::GameObject;
using Engine::MaterialPtr;
using Engine::MeshPtr;
using Engine::Vector3;
using At = LevelFile::At;

namespace {

// The first caller of a name decides its colour. Later calls get the existing material back and
// their `rgb` is ignored, so a second shade needs a second name.
MaterialPtr SharedPaint(const std::string& name, uint32_t rgb) {
    if (MaterialPtr m = Engine::Material::FindShared(name)) return m;
    MaterialPtr m = Engine::Material::Shared(name);
    m->color = Engine::Color::Hex(rgb);
    return m;
}

MeshPtr Shape(Engine::Mesh mesh) { return std::make_shared<Engine::Mesh>(std::move(mesh)); }

GameObject* Node(const std::string& name, Engine::Transform& parent, Vector3 at = {}) {
    GameObject* g = GameObject::Create(name, &parent);
    g->transform().SetLocalPosition(at);
    return g;
}

// Cell pieces are scenery: they change only when a cell breaks or its tunnel
// empties.
Engine::MeshRenderer* Draw(GameObject& g, MeshPtr mesh, MaterialPtr material) {
    auto* r = g.AddComponent<Engine::MeshRenderer>(std::move(mesh), std::move(material));
    r->isStatic = true;
    return r;
}

// The smoke behind a driving vehicle.
Engine::ParticleSystem* Smoke(Engine::Transform& parent) {
    GameObject* g = Node("Smoke", parent, {0, 0.2f, -0.4f});
    auto* puff = g->AddComponent<Engine::ParticleSystem>();
    // At 16 a second and lives of 0.5 to 0.8 seconds, about 8 to 13 puffs are in the air at a
    // time.
    puff->rateOverTime = 16;
    puff->looping = true;
    puff->startSpeed = {0.3f, 0.6f};
    puff->startLifetime = {0.5f, 0.8f};
    puff->startSize = {0.1f, 0.18f};
    puff->endSize = 2.4f;
    puff->coneAngle = 50;
    puff->startColors = {Engine::Color(1, 1, 1, 0.85f)};
    return puff;
}

// The burst of a full vehicle leaving.
Engine::ParticleSystem* Confetti(Engine::Transform& parent) {
    GameObject* g = Node("Confetti", parent, {0, 0.5f, 0});
    auto* confetti = g->AddComponent<Engine::ParticleSystem>();
    confetti->look = Engine::ParticleSystem::Look::Confetti;
    confetti->bursts = {{0.0f, 45}};
    confetti->duration = 1.0f;
    confetti->startSpeed = {3.0f, 5.0f};
    confetti->startLifetime = {1.0f, 1.6f};
    confetti->startSize = {0.1f, 0.16f};
    confetti->coneAngle = 35;
    confetti->gravity = 6;
    confetti->drag = 1.2f;
    confetti->endAlpha = 0.6f;
    using C = BlockColor;
    confetti->startColors = {BlockPalette::Paint(C::YELLOW), BlockPalette::Paint(C::PINK),
                             BlockPalette::Paint(C::BLUE_LIGHT), BlockPalette::Paint(C::GREEN_LIGHT),
                             BlockPalette::Paint(C::PURPLE_LIGHT)};
    return confetti;
}

// The puff of a cover coming off.
Engine::ParticleSystem* Puff(Engine::Transform& parent) {
    GameObject* g = Node("Uncover", parent, {0, 0.3f, 0});
    auto* puff = g->AddComponent<Engine::ParticleSystem>();
    puff->bursts = {{0.0f, 18}};
    puff->duration = 0.5f;
    puff->startSpeed = {1.0f, 2.0f};
    puff->startLifetime = {0.4f, 0.7f};
    puff->startSize = {0.14f, 0.24f};
    puff->endSize = 2.0f;
    puff->coneAngle = 80;
    puff->drag = 2.0f;
    puff->startColors = {Engine::Color(1, 1, 1, 0.9f), BlockPalette::kCover};
    return puff;
}

// One vehicle standing at the local origin of `parent`.
GamePiece* MakeVehicle(const LevelFile::VehicleLook& look, Engine::Transform& parent, const VehicleModels& models,
                       const std::shared_ptr<const Engine::AnimatorController>& states) {
    GameObject* g = Node(std::string("Vehicle ") + std::string(VehicleTypeName(look.type)) + " " +
                             std::string(BlockColorName(look.color)),
                         parent);
    // The collider sits on the vehicle, not on the model below it, so it stays in place when the
    // animator carries the model away.
    auto* body = g->AddComponent<Engine::BoxCollider>();
    body->center = LevelBuilder::kVehicleBodyCenter;
    body->size = LevelBuilder::kVehicleBodySize;

    GamePiece* piece = g->AddComponent<GamePiece>();
    piece->vehicleType = look.type;
    piece->thisColor = look.color;
    piece->_twoColors = look.second.has_value();
    // A vehicle of one colour gets that colour twice, so secondColor always holds a real value;
    // _twoColors tells the cases apart.
    piece->secondColor = look.second.value_or(look.color);
    piece->_hidden = look.hidden;
    piece->entrySpeed = models.Of(look.type).entrySpeed;

    // The animator moves the model, tweens move the vehicle: a take-off
    // carries the model away while the vehicle itself stays on its base.
    GameObject* visual = Node("Visual", g->transform());
    auto* anim = visual->AddComponent<Engine::Animator>();
    anim->SetController(states);
    piece->_anim = anim;
    piece->_vehicles = VehicleVisual::BuildAll(visual->transform());
    // Visuals for the vehicle types are built together and indexed by the enum's value, so
    // BuildAll must return them in enum order, at least kVehicleTypeCount of them. Their numbers
    // and the type and colours above are in place before Configure runs.
    for (int t = 0; t < kVehicleTypeCount; ++t) {
        auto type = static_cast<VehicleType>(t);
        piece->_vehicles[t]._vehicleCapacity = models.Of(type).capacity;
        piece->_vehicles[t]._exitTime = models.Of(type).exitTime;
    }
    piece->Configure();

    piece->_moveSmoke = Smoke(g->transform());
    // The confetti hangs below the model and goes along with its animation, while the smoke and
    // the puff stay with the vehicle itself.
    piece->_completeConfetti = Confetti(visual->transform());
    piece->_uncoverPuff = Puff(g->transform());

    GameObject* count = Node("Seated", g->transform(), {0, 1.1f, 0});
    auto* label = count->AddComponent<Engine::TextLabel>();
    label->faceCamera = true;
    label->heavy = true;
    label->characterSize = 0.6f;
    label->color = Engine::Color::white();
    label->shadowColor = Engine::Color::Hex(0x2f3550, 0.85f);
    // The label starts switched off, as does the swap mark below; the piece gets a pointer to each
    // so it can reach them later.
    count->SetActive(false);
    piece->_containsText = label;

    GameObject* mark = Node("Swap", g->transform(), {0, 0.95f, 0});
    auto* arrows = mark->AddComponent<Engine::TextLabel>();
    arrows->text = "<>";
    arrows->faceCamera = true;
    arrows->heavy = true;
    arrows->characterSize = 0.4f;
    arrows->color = BlockPalette::kLock;
    mark->SetActive(false);
    piece->_swapSymbol = mark;
    return piece;
}

}  // namespace

// Undoes the placing of a cell: board x runs along x and board y along negative z. Rounding
// matters because a cast alone truncates: a cell at (2, 0, -2.9999) gives {2, 3}, not {2, 2}.
At LevelBuilder::CellCoordinates(const GridCell& cell) {
    Vector3 p = cell.transform().localPosition();
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(-p.z))};
}

// Searches the grid's children one by one, passing over those without a GridCell. The result is
// null when the level has no "Grid" child or no cell has these coordinates.
GridCell* LevelBuilder::FindCell(const GameObject& level, At at) {
    Engine::Transform* grid = level.transform().Find("Grid");
    if (!grid) return nullptr;
    for (const auto& child : grid->gameObject().children())
        if (GridCell* c = child->GetComponent<GridCell>())
            if (CellCoordinates(*c) == at) return c;
    return nullptr;
}

GameObject* LevelBuilder::Build(Engine::Transform* parent) const {
    // The callback captures `this`, so the prefab is meant for use within this call, while the
    // builder is alive.
    Engine::Prefab prefab{file_.name, [this](GameObject& root) { BuildTree(root); }};
    return Engine::Instantiate(prefab, parent);
}

void LevelBuilder::BuildTree(GameObject& root) const {
    GameObject* grid = Node("Grid", root.transform());
    // One bevel step: the tiles' rounding is a few pixels on screen, and
    // every board draws dozens of them, so finer rounding only costs vertices.
    // No underside: the tiles lie on the board's base, the blocks on the tiles.
    MeshPtr tile = Shape(Engine::MeshBuilder::Slab({0.94f, 0.12f, 0.94f}, 0.05f, 1, 0.05f, 1));
    // One mesh of each shape is made per build and shared by the cells that draw it, so changing a
    // mesh later would change them together.
    MeshPtr block = Shape(Engine::MeshBuilder::Slab({0.86f, 0.7f, 0.86f}, 0.12f, 2, 0.12f, 2));
    MeshPtr cracks = Shape(Engine::MeshBuilder::Box({0.7f, 0.02f, 0.7f}));
    MeshPtr arch = Shape(Engine::MeshBuilder::Extrude(Engine::MeshBuilder::ArchOutline(0.9f, 0.8f, 0.12f), 0.3f));
    MaterialPtr floorPaint = SharedPaint("Cell", 0xE9EEF5);
    MaterialPtr exitPaint = SharedPaint("Cell Exit", 0x6CCB8A);
    MaterialPtr obstaclePaint = SharedPaint("Obstacle", 0x4E5A70);
    MaterialPtr crackPaint = SharedPaint("Cracks", 0x6B5B4B);
    MaterialPtr tunnelPaint = SharedPaint("Tunnel", 0x5C6B80);
    auto breakClip = std::make_shared<Engine::AnimationClip>();
    breakClip->length = 0.4f;
    // The shake fills the first 0.2 seconds; the move then starts at 0.2 and lowers the cracks by
    // 0.04 over another 0.2, which adds up to the clip's 0.4.
    breakClip->tracks.push_back({Engine::AnimationTrack::Kind::Shake, 0, 0.2f, {0.06f, 0, 0.06f}, 3});
    breakClip->tracks.push_back({Engine::AnimationTrack::Kind::Move, 0.2f, 0.2f, {0, -0.04f, 0}});

    // Finds a cell by its board x and y for the vehicles and tunnels below. They use at(), which
    // throws std::out_of_range when the file names a place without a cell.
    std::map<std::pair<int, int>, GridCell*> cells;
    for (const LevelFile::Cell& c : file_.cells) {
        GameObject* g = Node("Cell " + std::to_string(c.at.x) + "," + std::to_string(c.at.y), grid->transform(),
                             LevelFile::LocalPosition(c.at));
        auto* floor = g->AddComponent<Engine::BoxCollider>();
        floor->center = kCellFloorCenter;
        floor->size = kCellFloorSize;
        // The second box is a trigger, so it reports overlaps without blocking anything; the floor
        // box above is the solid one.
        auto* volume = g->AddComponent<Engine::BoxCollider>();
        volume->isTrigger = true;
        volume->center = kCellVolumeCenter;
        volume->size = kCellVolumeSize;
        GridCell* cell = g->AddComponent<GridCell>();
        cell->_obstacle = c.obstacle;
        cell->_exitCell = c.exit;
        cell->_breaking = c.breaking;
        cell->_tunnel = c.tunnel;
        // The heights of tile, block and cracks are half their mesh's thickness: -0.06 for 0.12,
        // 0.35 for 0.7 and 0.01 for 0.02. For shapes centred on their origin this puts the tile's
        // top and the undersides of the other two at y = 0.
        GameObject* t = Node("Tile", g->transform(), {0, -0.06f, 0});
        cell->_meshRenderer = Draw(*t, tile, c.exit ? exitPaint : floorPaint);
        GameObject* o = Node("Obstacle", g->transform(), {0, 0.35f, 0});
        Draw(*o, block, obstaclePaint);
        // Each cell gets its obstacle, cracks and tunnel models whatever its flags say; the unused
        // ones are only switched off at the end of the loop.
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

    // Filled in the order of file_.vehicles, so one index serves both lists when the links are
    // resolved.
    std::vector<GamePiece*> pieces;
    for (const LevelFile::Vehicle& v : file_.vehicles)
        pieces.push_back(MakeVehicle(v, cells.at({v.at.x, v.at.y})->transform(), models_, states_));
    // The first of a pair to start makes the bond marker (GamePiece::Start).
    for (size_t i = 0; i < file_.vehicles.size(); ++i) {
        // A link names the partner's cell, not its index. If vehicle 0 links to (2, 1) and vehicle
        // 3 stands there, pieces[0] gets pieces[3]. Only this direction is set; the way back comes
        // from the partner's own link. Vehicles inside tunnels are not in this list and cannot be
        // found as partners.
        const auto& link = file_.vehicles[i].link;
        if (!link) continue;
        for (size_t j = 0; j < file_.vehicles.size(); ++j)
            if (file_.vehicles[j].at == *link) pieces[i]->_linkedPiece = pieces[j];
    }
    // Tunnel vehicles are built in full up front, in file order, and wait under the mouth cell at
    // zero scale and inactive, so they are neither seen nor updated until brought out.
    for (const LevelFile::Tunnel& t : file_.tunnels) {
        GridCell* mouth = cells.at({t.at.x, t.at.y});
        for (const auto& look : t.vehicles) {
            GamePiece* p = MakeVehicle(look, mouth->transform(), models_, states_);
            p->transform().SetLocalPosition(GridCell::kTunnelPosition);
            p->transform().SetLocalScale(Vector3::zero());
            p->gameObject().SetActive(false);
            mouth->_tunnelPieces.emplace_back(p);
        }
        // Called after the loop, when the whole queue is in _tunnelPieces, so the label does not
        // start from a partial list.
        mouth->UpdateTunnelAmount();
    }

    // Added after the cells and pieces, so the grid it is handed is already complete.
    auto* wiring = root.AddComponent<Set_Cell_Neighbors>();
    wiring->_grid = grid;
}
