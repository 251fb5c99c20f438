/*
 * Turns the scene's data into checked settings, then builds the world from them in a fixed order:
 * light, board, camera rig, bend, player. The builders share one Built record, where each leaves
 * what later ones or the caller need. The player comes last because it is wired to the tray, the
 * board, the road's ends and the input blocker made before it. Build checks no ranges itself and
 * relies on settings such as those Read returns.
 */
#include "Game/Scenes/WorldScene.h"

#include <algorithm>
#include <iterator>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scenes/BoardSurroundings.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Core/CameraController.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/TrayCell.h"
#include "Game/Scripts/Juice/Bending/BendControllerRadial.h"
#include "Game/Scripts/Visuals/BoardDecor.h"
#include "Game/Scripts/Visuals/WinConfetti.h"

using Engine::GameObject;
using Engine::JsonReader;
using Engine::Vector3;

namespace Commute {

namespace {

// Angles in degrees, each of the three from -360 to 360.
constexpr float kMaxDegrees = 360;
// Places and distances in world units.
constexpr float kMaxDistance = 1000;

Vector3 AnglesOf(const JsonReader& j) { return j.Vec3In(-kMaxDegrees, kMaxDegrees); }

// What the builders hand on to one another besides the parts they return.
struct Built : WorldScene::Parts {
    // Tray, road ends and blocker are wanted only while building; the caller gets the Parts half.
    BaseTray* tray = nullptr;
    Vector3 roadEnds[2];
    Engine::Ref<Engine::BoxCollider> blocker;
};

// The sun, and the pose it takes on the start screen.
void BuildLight(Engine::Scene& scene, const WorldScene::Light& light, const WorldScene::Look& look, Built& built) {
    GameObject* lightNode = scene.CreateGameObject("Directional Light");
    lightNode->transform().SetEulerAngles(light.euler);
    auto* sun = lightNode->AddComponent<Engine::Light>();
    sun->color = light.color;
    sun->intensity = light.intensity;
    sun->shadowStrength = light.shadowStrength;
    Engine::RenderSettings::ambientSkyColor = light.ambientSky;
    Engine::RenderSettings::ambientGroundColor = light.ambientGround;
    // Fog and the camera's background both take the sky colour, so the distance fades into the
    // sky.
    Engine::RenderSettings::fogColor = look.sky;
    // This node carries only a rotation and no Light of its own; it marks a pose for the real sun
    // to take.
    GameObject* menuLight = scene.CreateGameObject("Menu Light Target");
    menuLight->transform().SetEulerAngles(light.menuEuler);
    built.light = lightNode;
    built.menuLight = menuLight;
}

// The ground, the tray and the road beside the board; boards sit centred on x = 0.
void BuildBoard(Engine::Scene& scene, const WorldScene::Settings& settings, const BoardLayout& layout,
                int widestBoard, Built& built) {
    const int baseCount = static_cast<int>(layout.tray.bases.size());
    // Half the tray's full width, counting one spacing for each base: five bases at 1.1 give 2.75,
    // half a spacing beyond the centre of the last one.
    const float halfRow = static_cast<float>(baseCount) * 0.5f * layout.tray.baseSpacing;
    // A catalogue without columns counts as one column wide, so the sums below never start from
    // zero or less.
    const float widest = static_cast<float>(std::max(widestBoard, 1));
    const WorldScene::Road& road = settings.road;
    // The road runs to the left of whichever is wider, the widest board or the tray. With 7
    // columns, a halfRow of 2.75 and a margin of 1, that is -max(3.5, 2.75) - 1 = -4.5.
    const float roadX = -std::max(widest * 0.5f, halfRow) - road.margin;
    built.roadEnds[0] = {roadX, 0, road.z};
    built.roadEnds[1] = {roadX, 0, road.upperZ};

    GameObject* board = scene.CreateGameObject("Board");
    BoardDecor::Ground(board->transform(), settings.look.groundSize);
    BaseTray* tray = BoardSurroundings::BuildTray(board->transform(), 0, layout.tray);
    // The road's two ends go in first, then four corners for each base, half a unit either way
    // from its centre. A tray of five bases makes 22 points. They are world positions, taken once
    // here, so they do not follow a base that moves later.
    built.keepInView.assign(std::begin(built.roadEnds), std::end(built.roadEnds));
    for (const auto& base : tray->_allBases) {
        const Vector3 at = base->transform().position();
        for (float dx : {-0.5f, 0.5f})
            for (float dz : {-0.5f, 0.5f}) built.keepInView.push_back(at + Vector3{dx, 0, dz});
    }
    BoardSurroundings::Road strip;
    strip.x = roadX;
    strip.lowerZ = road.z;
    strip.upperZ = road.upperZ;
    // Both of these are on the right-hand side: the edge of the widest board, and half a unit past
    // the tray's half width. With the numbers above they are 3.5 and 3.25.
    strip.lowerFromX = widest * 0.5f;
    strip.upperToX = halfRow + 0.5f;
    // Boards of every width share the road: no stretches up from the columns.
    strip.exitsFromX = 1;
    // From 1 to 0 is an empty range, which leaves no columns to draw a stretch for.
    strip.exitsToX = 0;
    BoardSurroundings::BuildRoad(board->transform(), strip);
    built.board = board;
    built.tray = tray;
}

// The camera rig: a pivot carrying the camera, starting at the road pose.
void BuildCameraRig(Engine::Scene& scene, const WorldScene::Camera& cam, const WorldScene::Look& look, Built& built) {
    // A node of its own keeps the road pose, so the controller can still find it after the pivot
    // has moved away.
    GameObject* roadPose = scene.CreateGameObject("Road Camera Position");
    roadPose->transform().SetLocalPosition(cam.roadPosition);
    roadPose->transform().SetLocalEulerAngles(cam.roadEuler);
    // The callback holds its surroundings by reference and fills in built.camera and
    // built.blocker, so it has to run before Instantiate returns. BuildPlayer reads the blocker
    // later.
    built.cameraRig = scene.Instantiate({"Camera Rig", [&](GameObject& root) {
        GameObject* pivot = GameObject::Create("Pivot", &root.transform());
        // Copies the local pose, which matches the road pose in the world as long as the rig's
        // root keeps its default place.
        pivot->transform().SetLocalPosition(roadPose->transform().localPosition());
        pivot->transform().SetLocalRotation(roadPose->transform().localRotation());
        GameObject* camNode = GameObject::Create("Main Camera", &pivot->transform());
        auto* camera = camNode->AddComponent<Engine::Camera>();
        camera->isMain = true;
        camera->backgroundColor = look.sky;
        camera->fieldOfView = static_cast<float>(cam.roadFOV);
        built.camera = camera;
        // In front of everything the camera sees, off until input is locked.
        GameObject* blockerNode = GameObject::Create("Input Blocker", &camNode->transform());
        // Measured from the near plane, so the box stays inside the view if that plane changes: a
        // near plane at 0.3 puts it at 0.5. As a child of the camera it follows every move and
        // turn.
        blockerNode->transform().SetLocalPosition({0, 0, camera->nearClipPlane + 0.2f});
        auto* box = blockerNode->AddComponent<Engine::BoxCollider>();
        box->size = {500, 500, 0.01f};
        box->SetEnabled(false);
        built.blocker = box;
        GameObject* blast = WinConfetti::Build(pivot->transform());
        GameObject* confetti = GameObject::Create("Confetti", &pivot->transform());
        confetti->SetActive(false);
        // Added after the nodes it is wired to exist. Pivot and camera are separate, so the
        // controller gets one object for each.
        auto* rig = root.AddComponent<CameraController>();
        rig->_camera = camera;
        rig->_pivot = pivot;
        rig->_roadPosition = roadPose;
        rig->_winConfettiBlast = blast;
        rig->_confettiVfx = confetti;
        rig->_zoomDistance = cam.zoomDistance;
        rig->_zoomInTime = cam.zoomInTime;
        rig->_zoomOutTime = cam.zoomOutTime;
        rig->_roadFOV = cam.roadFOV;
        rig->_levelFOV = cam.levelFOV;
        rig->_levelZoomDistance = cam.levelZoomDistance;
    }});
}

// The start screen's curved world, bending away from the camera.
void BuildBend(Engine::Scene& scene, const WorldScene::Bend& settings) {
    scene.Instantiate({"World Bend", [&](GameObject& root) {
        // Nothing built later refers to the bend, so this builder leaves nothing in Built.
        auto* bend = root.AddComponent<BendControllerRadial>();
        // The world bends away along the road: the bend object keeps the world's axes.
        bend->m_referenceDirection = &root;
        bend->m_curvature = settings.curvature;
        bend->m_xScale = settings.xScale;
        bend->m_zScale = settings.zScale;
        bend->m_flatMargin = settings.flatMargin;
        bend->m_horizonWaves = settings.horizonWaves;
        bend->m_horizonWaveFrequency = settings.waveFrequency;
    }});
}

// The board controller, with the two ends of the road its vehicles drive to.
void BuildPlayer(Engine::Scene& scene, const BoardLayout& layout, Built& built) {
    GameObject* playerNode = scene.CreateGameObject("Player");
    Player* player = playerNode->AddComponent<Player>();
    // Tray and board come from BuildBoard and the blocker from BuildCameraRig, so both must have
    // run; otherwise these would be null.
    player->baseTray = built.tray;
    player->_gameParent = built.board;
    player->_inputBlocker = built.blocker;
    // The function itself is handed over, not its answer, so the question can be put again at each
    // press.
    player->_pointerTaken = &EzCheats::HoldsPointer;
    player->_lineUpdateSpeed = layout.queues.advanceTime;
    // The order counts: entry 0 is the lower end at road.z and entry 1 the upper end at
    // road.upperZ. The place is set in world space after parenting, so the board's own transform
    // does not shift it.
    for (Vector3 p : built.roadEnds) {
        GameObject* e = scene.CreateGameObject("Road", &built.board->transform());
        e->transform().SetPosition(p);
        player->_entryPoints.emplace_back(e);
    }
    built.player = player;
}

}  // namespace

// Fields fetched with square brackets are required. Those read by name with a default may be
// absent, and their defaults repeat the ones in the structs.
WorldScene::Settings WorldScene::Read(const JsonReader& scene) {
    Settings s;
    const JsonReader light = scene["light"];
    s.light.euler = AnglesOf(light["euler"]);
    s.light.menuEuler = AnglesOf(light["menuEuler"]);
    s.light.color = light["color"].Rgba();
    s.light.intensity = light["intensity"].FloatIn(0, 4);
    s.light.shadowStrength = light["shadowStrength"].FloatIn(0, 1);
    s.light.ambientSky = light["ambientSky"].Rgba();
    s.light.ambientGround = light["ambientGround"].Rgba();

    const JsonReader cam = scene["camera"];
    // Both angles stay strictly between 0 and 180 degrees, where a perspective view is defined.
    s.camera.levelFOV = cam["levelFOV"].IntIn(1, 179);
    s.camera.roadFOV = cam["roadFOV"].IntIn(1, 179);
    s.camera.playEuler = AnglesOf(cam["playEuler"]);
    s.camera.roadPosition = cam["roadPosition"].Vec3In(-kMaxDistance, kMaxDistance);
    s.camera.roadEuler = AnglesOf(cam["roadEuler"]);
    s.camera.zoomDistance = cam["zoomDistance"].FloatIn(0, 100);
    s.camera.zoomInTime = cam["zoomInTime"].FloatIn(0, 10);
    s.camera.zoomOutTime = cam["zoomOutTime"].FloatIn(0, 10);
    // When the field is absent the struct's 0 stays.
    if (auto v = cam.Optional("levelZoomDistance")) s.camera.levelZoomDistance = v->IntIn(0, 100);
    s.camera.initBackOff = cam.FloatIn("initBackOff", 0, 0, 100);

    const JsonReader road = scene["road"];
    s.road.margin = road["margin"].FloatIn(0, 20);
    s.road.z = road["z"].FloatIn(-100, 100);
    s.road.upperZ = road["upperZ"].FloatIn(-100, 100);
    // Each value can be in range and the pair still be wrong, so they are compared here. Equal
    // values fail too: z = 2 with upperZ = 2 would make a road of no length. Failing on upperZ
    // makes the error name that field.
    if (s.road.upperZ <= s.road.z) road["upperZ"].Fail("a z above road.z");

    const JsonReader bend = scene["bend"];
    s.bend.curvature = bend["curvature"].FloatIn(-10000, 10000);
    // A missing scale becomes 1; a given one must lie from 0 to 10.
    s.bend.xScale = bend.FloatIn("xScale", 1, 0, 10);
    s.bend.zScale = bend.FloatIn("zScale", 1, 0, 10);
    s.bend.flatMargin = bend.FloatIn("flatMargin", 0, 0, kMaxDistance);
    s.bend.horizonWaves = bend.Bool("horizonWaves", false);
    s.bend.waveFrequency = bend.FloatIn("waveFrequency", 0, 0, 100);

    const JsonReader world = scene["world"];
    s.look.sky = world["sky"].Rgba();
    // At least 1, so the ground always has some extent.
    s.look.groundSize = world["groundSize"].FloatIn(1, kMaxDistance);
    s.look.boardBase = world["boardBase"].Rgba();
    s.look.boardBaseShininess = world["boardBaseShininess"].FloatIn(0, 128);
    return s;
}

WorldScene::Parts WorldScene::Build(Engine::Scene& scene, const Settings& settings, const BoardLayout& layout,
                                    int widestBoard) {
    Built built;
    BuildLight(scene, settings.light, settings.look, built);
    BuildBoard(scene, settings, layout, widestBoard, built);
    BuildCameraRig(scene, settings.camera, settings.look, built);
    BuildBend(scene, settings.bend);
    BuildPlayer(scene, layout, built);
    // Returning Built as Parts copies only the base part; the fields added for the builders end
    // here.
    return built;
}

}  // namespace Commute
