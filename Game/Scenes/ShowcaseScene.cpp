/*
 * Fills a scene from fixed tables with a camera, a sun, a board, a tray, queues and two particle
 * effects. Everything lines up along z: the board's rows run from 0 down to -5, the road and the
 * tray lie at positive z, and the queues stand beyond them. Vehicles on the board and on the tray
 * both go through the Vehicle helper, which fills in a GamePiece and configures it. Many places
 * are repeated as plain numbers, so moving a cell or a base means moving the markers and effects
 * set beside it too.
 */
#include "Game/Scenes/ShowcaseScene.h"

#include <string>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/LinePiece.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/BoardDecor.h"
#include "Game/Scripts/Visuals/CellVisual.h"
#include "Game/Scripts/Visuals/PassengerVisual.h"
#include "Game/Scripts/Visuals/TrayVisual.h"
#include "Game/Scripts/Visuals/VehicleVisual.h"
#include "Game/Scripts/Visuals/VisualMaterials.h"

namespace Commute {

using Engine::GameObject;
using Engine::Vector3;
using C = BlockColor;
using T = VehicleType;

namespace {

// Row counts away from the exit row. A vehicle of one colour repeats it in left and right, and
// hidden may be left off the end of an entry.
struct Placed {
    int col, row;
    T type;
    C left, right;
    bool hidden = false;
};

// A real vehicle, painted and shown through the board's own calls.
void Vehicle(Engine::Transform& parent, Vector3 at, T type, C left, C right, bool hidden, bool outline) {
    GameObject* g = GameObject::Create(std::string(VehicleTypeName(type)), &parent);
    g->transform().SetLocalPosition(at);
    auto* piece = g->AddComponent<GamePiece>();
    // The models and all the fields are in place before Configure is called, so nothing it may
    // read is still at its default.
    piece->_vehicles = VehicleVisual::BuildAll(g->transform());
    piece->vehicleType = type;
    piece->thisColor = left;
    // Two colours are told from the arguments alone: RED with BLUE_LIGHT sets the flag, RED with
    // RED clears it.
    piece->_twoColors = left != right;
    piece->secondColor = right;
    piece->_hidden = hidden;
    piece->Configure();
    if (outline) piece->EnableOutline();
}

}  // namespace

void ShowcaseScene::Build(Engine::Scene&) {
    Engine::RenderSettings::ambientSkyColor = Engine::Color::Hex(0x9aa7c2);
    Engine::RenderSettings::ambientGroundColor = Engine::Color::Hex(0x6f6a70);
    Engine::RenderSettings::fog = true;
    // The same colour as the camera's background below, so distant ground fades into the sky
    // without a visible edge.
    Engine::RenderSettings::fogColor = BlockPalette::kSky;
    // The camera stands about 17.4 units from the point it looks at, so the middle of the board
    // lies nearer than the start of the fog.
    Engine::RenderSettings::fogStartDistance = 22;
    Engine::RenderSettings::fogEndDistance = 45;

    GameObject* camGo = GameObject::Create("Main Camera");
    const Vector3 eye{0, 14.5f, -10.5f}, target{0, 0, -0.9f};
    camGo->transform().SetPosition(eye);
    // The view direction is (0, -14.5, 9.6) before it is normalized, which looks down at about 56
    // degrees and towards positive z, with the tray beyond the board.
    camGo->transform().SetRotation(Engine::Quaternion::LookRotation((target - eye).Normalized()));
    auto* cam = camGo->AddComponent<Engine::Camera>();
    cam->fieldOfView = 38;
    cam->backgroundColor = BlockPalette::kSky;
    cam->isMain = true;

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({58, -28, 0});
    auto* light = sun->AddComponent<Engine::Light>();
    light->color = Engine::Color::Hex(0xfff4e6);
    light->intensity = 0.62f;
    light->shadowStrength = 0.42f;

    GameObject* world = GameObject::Create("World");
    BoardDecor::Ground(world->transform(), 120);

    // The board: five columns, six rows; row 0 is the exit row, nearest the tray.
    GameObject* board = GameObject::Create("Board", &world->transform());
    // Columns 0 to 4 land on x = -2 to 2, which centres the board on x = 0.
    board->transform().SetPosition({-2, 0, 0});
    // The corners are the x and z of the outermost cell centres: columns 0 to 4, and rows 5 to 0
    // as z = -5 to 0. They have to follow the loop bounds below.
    BoardDecor::BoardBase(board->transform(), {0, -5}, {4, 0});
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 5; ++col) {
            GameObject* cell = GameObject::Create("Cell", &board->transform());
            // The row is negated so that row 0 has the highest z, next to the road; row 3 lies at
            // z = -3.
            cell->transform().SetLocalPosition({static_cast<float>(col), 0, static_cast<float>(-row)});
            // The last flag is true where row plus column is odd, so it alternates between
            // neighbours like a chessboard.
            auto parts = CellVisual::Build(cell->transform(), row == 0, (row + col) % 2 == 1);
            // The obstacle takes the place of the tile, so the tile is switched off. The vehicle
            // table has no entry for either of these cells.
            if ((col == 2 && row == 2) || (col == 0 && row == 5)) {
                parts.obstacle->SetActive(true);
                parts.tile->SetEnabled(false);
            }
            if (col == 4 && row == 4) {
                parts.tunnel->SetActive(true);
                parts.tunnelCount->text = "3";
            }
            if (col == 1 && row == 4) parts.breaking->SetActive(true);
        }
    }
    // Each entry gives column, row, type, left and right colour. The obstacle cells (2, 2) and (0,
    // 5) and the breaking cell (1, 4) must stay out of the table, or a vehicle would stand in
    // them. The bus at (1, 1) and the car at (2, 3) have two colours; the car at (0, 3) is the
    // hidden one.
    const Placed vehicles[] = {
        {0, 0, T::PLANE, C::RED, C::RED},
        {1, 0, T::CAR, C::YELLOW, C::YELLOW},
        {2, 0, T::HELICOPTER, C::BLUE_LIGHT, C::BLUE_LIGHT},
        {3, 0, T::BIKE, C::PINK, C::PINK},
        {4, 0, T::BUS, C::GREEN_DARK, C::GREEN_DARK},
        {0, 1, T::CAR, C::ORANGE, C::ORANGE},
        {1, 1, T::BUS, C::PURPLE_LIGHT, C::YELLOW_ORANGE},
        {3, 1, T::CAR, C::BLACK, C::BLACK},
        {4, 1, T::PLANE, C::WHITE, C::WHITE},
        {0, 2, T::HELICOPTER, C::ORANGE_RED, C::ORANGE_RED},
        {1, 2, T::BIKE, C::GREEN_LIGHT, C::GREEN_LIGHT},
        {3, 2, T::BUS, C::BLUE_DARK, C::BLUE_DARK},
        {4, 2, T::CAR, C::PURPLE_DARK, C::PURPLE_DARK},
        {0, 3, T::CAR, C::WHITE, C::WHITE, true},
        {1, 3, T::PLANE, C::YELLOW_ORANGE, C::YELLOW_ORANGE},
        {2, 3, T::CAR, C::RED, C::BLUE_LIGHT},
        {3, 3, T::HELICOPTER, C::PINK, C::PINK},
        {4, 3, T::BIKE, C::YELLOW, C::YELLOW},
        {0, 4, T::BUS, C::ORANGE, C::ORANGE},
        {2, 4, T::CAR, C::GREEN_DARK, C::GREEN_DARK},
        {3, 4, T::CAR, C::GREEN_DARK, C::GREEN_DARK},
        {4, 4, T::CAR, C::BLUE_DARK, C::BLUE_DARK},
        {1, 5, T::HELICOPTER, C::PURPLE_DARK, C::PURPLE_DARK},
        {2, 5, T::BIKE, C::BLACK, C::BLACK},
        {3, 5, T::PLANE, C::GREEN_LIGHT, C::GREEN_LIGHT},
    };
    // Places follow the cells' own rule, column as x and minus row as z. Only vehicles in row 0
    // get an outline.
    for (const auto& v : vehicles)
        Vehicle(board->transform(), {static_cast<float>(v.col), 0, static_cast<float>(-v.row)}, v.type, v.left,
                v.right, v.hidden, v.row == 0);
    // Links the two dark green cars at (2, 4) and (3, 4). The ends are written out here, so they
    // must change along with those two entries.
    BoardDecor::BondMarker(board->transform(), {2, 0, -4}, {3, 0, -4});

    // The road from the exit row up to the tray.
    GameObject* road = GameObject::Create("RoadRoot", &world->transform());
    // Starts just past the exit row's centres at z = 0 and short of the tray at z = 2.35.
    road->transform().SetPosition({0, 0, 0.62f});
    BoardDecor::RoadSegment(road->transform(), 1.0f, 5.6f);

    // The tray: five bases, two of them locked.
    GameObject* tray = GameObject::Create("Tray", &world->transform());
    // With a step of 1.1 the five bases stand at x = -2.2 to 2.2, centred like the board.
    tray->transform().SetPosition({-2.2f, 0, 2.35f});
    for (int i = 0; i < 5; ++i) {
        GameObject* base = GameObject::Create("Base", &tray->transform());
        base->transform().SetLocalPosition({i * 1.1f, 0, 0});
        auto parts = TrayVisual::Build(base->transform());
        // Bases 3 and 4 are locked: the first shows LVL 12 and 250, the second LVL 20 and 400.
        bool locked = i >= 3;
        parts.surface->SetSharedMaterial(locked ? TrayVisual::LockedMaterial() : TrayVisual::UnlockedMaterial());
        parts.lockIcon->SetActive(locked);
        parts.levelText->text = locked ? "LVL " + std::to_string(i == 3 ? 12 : 20) : "";
        parts.priceText->text = locked ? (i == 3 ? "250" : "400") : "";
        // Parked vehicles are children of their base, so they move with it, and are raised by 0.02
        // above its origin.
        if (i == 0) Vehicle(base->transform(), {0, 0.02f, 0}, T::CAR, C::RED, C::RED, false, false);
        if (i == 1) Vehicle(base->transform(), {0, 0.02f, 0}, T::BUS, C::BLUE_DARK, C::BLUE_DARK, false, false);
    }

    // Queues: three lines of passengers waiting behind the tray.
    const C queues[3][5] = {{C::RED, C::RED, C::YELLOW, C::BLUE_DARK, C::PINK},
                            {C::BLUE_DARK, C::GREEN_DARK, C::GREEN_DARK, C::ORANGE, C::WHITE},
                            {C::PURPLE_LIGHT, C::YELLOW_ORANGE, C::BLACK, C::GREEN_LIGHT, C::ORANGE_RED}};
    for (int q = 0; q < 3; ++q) {
        for (int i = 0; i < 5; ++i) {
            GameObject* slot = GameObject::Create("QueueSlot", &world->transform());
            // The lines stand at x = -1.1, 0 and 1.1. Slot 0 is at z = 3.5, nearest the tray, and
            // slot 4 at 5.5, so each row of the table reads from the front of its queue to the
            // back.
            slot->transform().SetPosition({-1.1f + q * 1.1f, 0, 3.5f + i * 0.5f});
            BoardDecor::QueueSlot(slot->transform());
            GameObject* p = GameObject::Create("Passenger", &slot->transform());
            p->transform().SetLocalEulerAngles({0, 180, 0});  // facing the tray
            auto* passenger = p->AddComponent<LinePiece>();
            passenger->thisColor = queues[q][i];
            passenger->materials = VisualMaterials::PassengerSet();
            passenger->meshRenderer = PassengerVisual::Build(p->transform());
            // The colour's enum value is the index, so the set must hold its materials in the
            // order of BlockColor and reach as far as the highest colour used here.
            passenger->meshRenderer->SetSharedMaterial(passenger->materials[static_cast<size_t>(queues[q][i])]);
        }
    }

    // A full vehicle leaving with confetti.
    GameObject* fx = GameObject::Create("Confetti", &tray->transform());
    // The tray's origin is also the place of base 0, so the confetti rises over the red car parked
    // there.
    fx->transform().SetLocalPosition({0, 0.5f, 0});
    auto* confetti = fx->AddComponent<Engine::ParticleSystem>();
    confetti->look = Engine::ParticleSystem::Look::Confetti;
    confetti->bursts = {{0.0f, 50}};
    confetti->duration = 1.6f;
    confetti->looping = true;
    confetti->startSpeed = {3.0f, 5.0f};
    // A particle can live for 1.8, longer than the duration of 1.6, so the last of one round may
    // still be in the air when the next begins.
    confetti->startLifetime = {1.2f, 1.8f};
    confetti->startSize = {0.1f, 0.16f};
    confetti->coneAngle = 35;
    confetti->gravity = 6;
    confetti->drag = 1.2f;
    confetti->endAlpha = 0.6f;
    confetti->startColors = {BlockPalette::Paint(C::YELLOW), BlockPalette::Paint(C::PINK),
                             BlockPalette::Paint(C::BLUE_LIGHT), BlockPalette::Paint(C::GREEN_LIGHT),
                             BlockPalette::Paint(C::PURPLE_LIGHT)};
    // Play comes after all the settings, here and for the smoke below.
    confetti->Play();

    GameObject* smoke = GameObject::Create("Smoke", &board->transform());
    // In board space this is column 1, a little towards row 1, so the puffs come from the yellow
    // car's side away from the tray.
    smoke->transform().SetLocalPosition({1, 0.25f, -0.45f});
    auto* puff = smoke->AddComponent<Engine::ParticleSystem>();
    puff->rateOverTime = 14;
    puff->looping = true;
    puff->startSpeed = {0.3f, 0.6f};
    puff->startLifetime = {0.6f, 0.9f};
    puff->startSize = {0.12f, 0.2f};
    puff->endSize = 2.4f;
    puff->coneAngle = 50;
    puff->startColors = {Engine::Color(1, 1, 1, 0.85f)};
    puff->Play();
}

}  // namespace Commute
