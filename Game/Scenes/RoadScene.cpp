/*
 * Turns the level road's scene data into objects in the scene. `Read` checks the JSON and returns
 * plain settings; `Build` places the camera rig from those settings, then assembles the road under
 * one root inside a single `Instantiate` call. The spline and its nodes come first, because the
 * ribbon, ground, scenery, marker, growing path and trail all take their shape, length or place
 * from that spline. The helpers ahead of `Read` supply the node prefabs, the marker, the sparkles
 * and the planting. At the end a follower controller is handed the marker, the growing path and
 * the trail to show progress with.
 */
#include "Game/Scenes/RoadScene.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TextLabel.h"
#include "Engine/Spline/PathGenerator.h"
#include "Engine/Spline/SplineComputer.h"
#include "Engine/Spline/SplineFollower.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Juice/BounceConfiguration.h"
#include "Game/Scripts/Juice/SmoothingConfiguration.h"
#include "Game/Scripts/Juice/Splines/RoadController.h"
#include "Game/Scripts/Juice/Splines/SplineFollowerController.h"
#include "Game/Scripts/Juice/Splines/SplineNodeRenderer.h"
#include "Game/Scripts/Juice/TuningReaders.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/BoardDecor.h"
#include "Game/Scripts/Visuals/CarModel.h"
#include "Game/Scripts/Visuals/RoadModels.h"
#include "Game/Scripts/Visuals/VisualMaterials.h"

using Engine::Color;
using Engine::GameObject;
using Engine::JsonReader;
using Engine::MeshPtr;
using Engine::MeshRenderer;
using Engine::Vector3;

namespace Commute {

namespace {

// The look of one kind of pad, from which `NodeTemplate` makes a prefab. `Build` fills it by
// position, so the order of the fields counts: three floats stand in a row, and swapping two of
// them would still compile.
struct NodeLook {
    MeshPtr body;
    // Null for a pad without a trim, as with the bonus pad; `NodeTemplate` then makes no trim
    // object at all.
    MeshPtr trim;
    RoadScene::NodeColors colors;
    // Where the number lies on the pad (along z).
    float numberZ = 0;
    // How far ahead of the camera numbers are still drawn, and how far pads are.
    float numberDepth = 0;
    float drawDistance = 0;
    std::string materialName;
};

// The motion settings that the three kinds of node have in common, bundled so that each prefab can
// carry its own copy.
struct Juice {
    SmoothingConfiguration smoothing;
    BounceConfiguration bounce;
};

// Road places, in world units.
constexpr float kMaxPlace = 10000;
// How many points the road may have before the first node and after the last.
constexpr int kMaxLeadPoints = 1000;

// A number above 0 and at most `max`; `what` names it ("a width").
float AboveZero(const JsonReader& j, float max, const std::string& what) {
    const float v = j.Float();
    if (v <= 0 || v > max) {
        // `to_string` writes six decimals, so a limit of 20 starts as "20.000000". Cutting the
        // trailing zeros leaves "20.", and dropping the point gives "20". The point has to be
        // there while the zeros are cut, or a limit of 100 would shrink to "1".
        std::string limit = std::to_string(max);
        limit.erase(limit.find_last_not_of('0') + 1);
        if (limit.back() == '.') limit.pop_back();
        j.Fail(what + " above 0, at most " + limit);
    }
    return v;
}

RoadScene::NodeColors ReadColors(const JsonReader& j) {
    RoadScene::NodeColors c;
    c.body = j["color"].Rgba();
    c.text = j["textColor"].Rgba();
    c.reachedBody = j["reachedColor"].Rgba();
    c.reachedText = j["reachedTextColor"].Rgba();
    // The four colours are required, the size is not: without it the 0.6 set in `NodeColors`
    // stands.
    if (auto size = j.Optional("textSize")) c.textSize = AboveZero(*size, 10, "a size");
    return c;
}

// A ring of sparkles bursting up from a node the road has just reached.
Engine::Prefab Burst() {
    return {"Node Burst", [](GameObject& root) {
                auto* p = root.AddComponent<Engine::ParticleSystem>();
                p->playOnAwake = true;
                p->duration = 0.3f;
                // The whole burst leaves at time 0 as 26 particles. With lifetimes of 0.5 to 0.8
                // seconds the last of them is gone 0.8 seconds after the start, well after the 0.3
                // second duration has run out.
                p->bursts = {{0.0f, 26}};
                p->startLifetime = {0.5f, 0.8f};
                p->startSpeed = {2.5f, 4.0f};
                p->startSize = {0.12f, 0.22f};
                p->startColors = {Color::Hex(0xffd34d), Color::Hex(0xffffff), Color::Hex(0x7ed8a4), Color::Hex(0xff8fb1)};
                p->coneAngle = 55;
                p->gravity = 6;
                p->drag = 1.2f;
                p->look = Engine::ParticleSystem::Look::Confetti;
            }};
}

// Wraps one look in a prefab that builds body, optional trim and number, then wires them into a
// `SplineNodeRenderer`. Nothing is created here: the objects appear when the prefab's function is
// run on a root.
Engine::Prefab NodeTemplate(const NodeLook& look, const Juice& juice) {
    // Captured by value on purpose: the road controller keeps the prefab in a field, while the
    // look and the juice passed in are locals of `Build` that end with it. References would dangle
    // for a node made later.
    return {"Node Look", [look, juice](GameObject& root) {
                Engine::MaterialPtr mat = VisualMaterials::Surface(look.materialName, look.colors.body, 24);
                GameObject* body = GameObject::Create("Body", &root.transform());
                auto* bodyRenderer = body->AddComponent<MeshRenderer>(look.body, mat);
                bodyRenderer->castShadows = false;
                bodyRenderer->drawDistance = look.drawDistance;
                if (look.trim) {
                    GameObject* trim = GameObject::Create("Trim", &root.transform());
                    auto* trimRenderer = trim->AddComponent<MeshRenderer>(look.trim, VisualMaterials::Details());
                    trimRenderer->castShadows = false;
                    trimRenderer->drawDistance = look.drawDistance;
                }
                GameObject* label = GameObject::Create("Number", &root.transform());
                // Raised 0.02 above the pad's own origin so that the flat text does not share a
                // plane with what lies under it; `numberZ` shifts it along the pad to suit the
                // shape, by -0.38 for the boss pad and 0 for the common one.
                label->transform().SetLocalPosition({0, 0.02f, look.numberZ});
                // Lying on the pad, reading along +x, toward the camera behind it.
                label->transform().SetLocalEulerAngles({90, 0, 0});
                auto* text = label->AddComponent<Engine::TextLabel>();
                text->characterSize = look.colors.textSize;
                text->color = look.colors.text;
                text->heavy = true;
                text->maxDepth = look.numberDepth;
                auto* node = root.AddComponent<SplineNodeRenderer>();
                node->_text = text;
                // Only the body is handed over for recolouring. The trim uses the details material
                // and keeps its look when the node is reached.
                node->_recolorRenderer = bodyRenderer;
                node->_vfx = Burst();
                node->_reachedRendererColor = look.colors.reachedBody;
                node->_reachedTextColor = look.colors.reachedText;
                node->_transitionSmoothing = juice.smoothing;
                node->_bounceConfiguration = juice.bounce;
            }};
}

// The small car that drives from node to node.
GameObject* Marker(Engine::Transform& parent, float scale) {
    // Two levels: the outer object is the one a follower moves along the spline, the inner one
    // carries the scale. Resizing the car therefore leaves the followed transform alone.
    GameObject* marker = GameObject::Create("Road Marker", &parent);
    GameObject* model = GameObject::Create("Car", &marker->transform());
    model->transform().SetLocalScale({scale, scale, scale});
    const VehicleMeshes& car = CarModel::Meshes();
    // One list serves both halves of the car, so the order of the materials has to suit the left
    // and the right mesh alike.
    const std::vector<Engine::MaterialPtr> mats{VisualMaterials::Vehicle(BlockColor::RED),
                                                VisualMaterials::Details()};
    for (const MeshPtr& side : {car.left, car.right}) {
        GameObject* g = GameObject::Create("Side", &model->transform());
        auto* r = g->AddComponent<MeshRenderer>();
        r->mesh = side;
        r->SetSharedMaterials(mats);
    }
    // The shadow hangs under the scaled model, so it grows with the car, and so does its small
    // lift: at a marker scale of 2 the 0.01 becomes 0.02.
    BoardDecor::BlobShadow(model->transform(), car.shadowSize, 0.3f)->transform().SetLocalPosition({0, 0.01f, 0});
    return marker;
}

// Sparkles that stream from the tip of the growing path.
GameObject* TrailCarrier(Engine::Transform& parent) {
    GameObject* carrier = GameObject::Create("Road Trail", &parent);
    auto* p = carrier->AddComponent<Engine::ParticleSystem>();
    p->looping = true;
    // At 40 particles a second, living 0.4 to 0.7 seconds, about 22 are in the air at a time once
    // the stream has settled.
    p->rateOverTime = 40;
    p->startLifetime = {0.4f, 0.7f};
    p->startSpeed = {0.6f, 1.4f};
    p->startSize = {0.16f, 0.28f};
    p->startColors = {Color::Hex(0xffd34d), Color::Hex(0xff8fb1), Color::Hex(0x7ec8ff)};
    p->coneAngle = 60;
    p->gravity = 1.5f;
    p->endSize = 0.3f;
    p->look = Engine::ParticleSystem::Look::Confetti;
    return carrier;
}

// Trees and bushes on both sides of the road, from the road's own seed so that
// every run shows the same landscape: one static mesh a stretch of road, so
// that a stretch far from the camera drops out whole.
void Scenery(Engine::Transform& parent, const Engine::SplineComputer& spline, float clearance, float spread,
             float drawDistance) {
    const MeshPtr tree = RoadModels::Tree(), bush = RoadModels::Bush();
    // A fixed start value makes the sequence repeat exactly. Each call to `next` advances it, so
    // adding, removing or reordering a call below changes every plant that comes after it.
    uint32_t seed = 0x2545f491u;
    auto next = [&seed] {
        // Relies on unsigned arithmetic wrapping at 32 bits. The top 24 bits are then divided by
        // 2^24, which a float holds exactly, so results run from 0 up to but not including 1.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    const float length = spline.length();
    const float step = 2.6f, stretch = 20.0f;
    // A road of length 45 gives stretches starting at 0, 20 and 40. A length of 0 skips the loop,
    // which also keeps the divisions by `length` from ever seeing zero.
    for (float from = 0; from < length; from += stretch) {
        // The last stretch may be shorter than 20, so its middle can fall past the end: for length
        // 45 it would be 50 / 45, which is held at 1, the end of the road.
        const Vector3 centre = spline.EvaluatePosition(std::min(1.0f, (from + stretch * 0.5f) / length));
        auto part = std::make_shared<Engine::Mesh>();
        // Stations restart at each stretch. A full one has eight of them, from 0 to 18.2 in steps
        // of 2.6, so it holds at most sixteen plants, one on each side per station.
        for (float d = from; d < std::min(length, from + stretch); d += step) {
            const Engine::SplineSample at = spline.Evaluate(d / length);
            // The sideways direction follows the road's heading, so plants keep their distance
            // from the road's line in bends as well.
            const Vector3 right = Vector3::Cross(Vector3::up(), at.direction).Normalized();
            for (float side : {-1.0f, 1.0f}) {
                // Leaves about four places in ten empty. A skipped place uses up one random
                // number, a planted one six.
                if (next() < 0.4f) continue;
                const float out = clearance + next() * spread;
                // Beyond the clearance a plant stands up to `spread` further out, and it is
                // shifted by up to half a step, 1.3, along z so that the even stations do not show
                // as rows.
                const Vector3 p = at.position + right * (side * out) + Vector3{0, 0, (next() - 0.5f) * step};
                const bool isTree = next() < 0.65f;
                const float s = 0.75f + next() * 0.4f;
                // Plants are stored relative to the stretch's middle, and the object is placed at
                // that middle below. Both halves belong together: dropping either one would move
                // the whole stretch.
                part->Append(isTree ? *tree : *bush, Engine::Matrix4x4::TRS(p - centre, Engine::Quaternion::Euler(0, next() * 360, 0),
                                                                            {s, s, s}));
            }
        }
        part->MarkChanged();
        GameObject* g = GameObject::Create("Scenery", &parent);
        g->transform().SetPosition(centre);
        auto* r = g->AddComponent<MeshRenderer>(part, VisualMaterials::Details());
        r->castShadows = false;
        // Measured from the stretch's middle: reach its ends too.
        if (drawDistance > 0) r->drawDistance = drawDistance + stretch * 0.5f;
    }
}

}  // namespace

// Required fields are read with `[]`, optional ones through `Optional` or a `FloatIn` that takes a
// default, so what is absent keeps its default from `Settings` or from the call. Limits are
// checked here, and `Build` uses the values without testing them again.
RoadScene::Settings RoadScene::Read(const JsonReader& road) {
    road.ExpectObject();
    Settings s;
    s.origin = road["origin"].Vec3In(-kMaxPlace, kMaxPlace);
    s.nodeAhead = road["nodeAhead"].FloatIn(-100, 100);
    s.horizontalOffset = road["horizontalOffset"].FloatIn(-100, 100);
    s.verticalDistance = AboveZero(road["verticalDistance"], 100, "a spacing");
    s.tangentZOffset = road.FloatIn("tangentZOffset", 5, 0, 100);
    s.nodesStartOffset = road["nodesStartOffset"].IntIn(0, kMaxLeadPoints);
    if (auto end = road.Optional("nodesEndOffset")) {
        s.nodesEndOffset = end->Int();
        if (s.nodesEndOffset < 0 || s.nodesEndOffset > kMaxLeadPoints)
            end->Fail("0 or more points, at most " + std::to_string(kMaxLeadPoints));
    }
    if (auto width = road.Optional("width")) s.width = AboveZero(*width, 20, "a width");
    s.roadColor = road["roadColor"].Rgba();
    s.roadEdgeColor = road["roadEdgeColor"].Rgba();
    s.progressColor = road["progressColor"].Rgba();
    const std::string type = road["followerType"].String();
    // Any other word is refused here, which is why the choice on the next line can treat
    // everything that is not "Path" as "Object".
    if (type != "Object" && type != "Path") road["followerType"].Fail("\"Object\" or \"Path\"");
    s.followerType = type == "Path" ? SplineFollowerType::Path : SplineFollowerType::Object;
    if (auto duration = road.Optional("movementDuration")) s.movementDuration = TuningReaders::Seconds(*duration);
    s.movementEase = TuningReaders::Ease(road["movementEase"]);
    if (auto scale = road.Optional("markerScale")) s.markerScale = AboveZero(*scale, 10, "a scale");
    s.numberDepth = road.FloatIn("numberDepth", 0, 0, kMaxPlace);
    s.drawDistance = road.FloatIn("drawDistance", 0, 0, kMaxPlace);
    s.transitionSmoothing = SmoothingConfiguration::FromJson(road["transitionSmoothing"]);
    s.bounce = BounceConfiguration::FromJson(road["bounce"]);
    // All three kinds must be present, even for a road whose levels use only one of them.
    const JsonReader looks = road["nodes"];
    s.common = ReadColors(looks["Common"]);
    s.bonus = ReadColors(looks["Bonus"]);
    s.boss = ReadColors(looks["Boss"]);
    return s;
}

GameObject* RoadScene::Build(Engine::Scene& scene, const Settings& road, LevelsContainer* levels,
                             const std::vector<LevelType>& levelTypes, GameObject* cameraRig) {
    const Vector3 origin = road.origin;
    const float spacing = road.verticalDistance;
    Juice juice{road.transitionSmoothing, road.bounce};
    // The bonus pad passes null for its trim. Number depth and draw distance are the same for the
    // three kinds; meshes, colours, the number's place and the material name differ.
    const NodeLook common{RoadModels::CommonPad(), RoadModels::Rim(0.72f), road.common, 0, road.numberDepth, road.drawDistance, "Road Node"};
    const NodeLook bonus{RoadModels::BonusPad(), nullptr, road.bonus, -0.05f, road.numberDepth, road.drawDistance, "Road Node Bonus"};
    const NodeLook boss{RoadModels::BossPad(), RoadModels::BossTrim(), road.boss, -0.38f, road.numberDepth,
                        road.drawDistance, "Road Node Boss"};

    // The rig's road pose looks at the node of the level to play: the road
    // steps the rig by one spacing a level from here, so that the node of
    // the level to play always sits `nodeAhead` in front of the rig.
    if (cameraRig) cameraRig->transform().SetPosition({0, 0, origin.z + spacing - road.nodeAhead});

    GameObject* root = nullptr;
    // The function captures by reference and hands the root out through `root`, so it depends on
    // `Instantiate` running it before returning; the `return` below would otherwise give null.
    scene.Instantiate({"Level Road", [&](GameObject& r) {
                           root = &r;
                           r.transform().SetPosition(origin);
                           GameObject* splineNode = GameObject::Create("Spline", &r.transform());
                           auto* spline = splineNode->AddComponent<Engine::SplineComputer>();
                           GameObject* nodes = GameObject::Create("Nodes", &r.transform());
                           auto* controller = r.AddComponent<RoadController>();
                           controller->_splineComputer = spline;
                           controller->_nodesContainer = nodes;
                           controller->_horizontalOffset = road.horizontalOffset;
                           controller->_verticalDistance = spacing;
                           controller->_tangentZOffset = road.tangentZOffset;
                           controller->_nodesStartOffset = road.nodesStartOffset;
                           controller->_nodesEndOffset = road.nodesEndOffset;
                           controller->_levelsContainer = levels;
                           controller->_commonLevelNodeRenderer = NodeTemplate(common, juice);
                           controller->_bonusLevelNodeRenderer = NodeTemplate(bonus, juice);
                           controller->_bossLevelNodeRenderer = NodeTemplate(boss, juice);
                           // Has to come after the controller's fields are set and before anything
                           // that samples the spline: the ribbon, the ground's length and the
                           // scenery all need the finished curve.
                           controller->BuildNodes(levelTypes);

                           // The road itself, soft edged, under everything else of the road.
                           const float width = road.width;
                           GameObject* ribbon = GameObject::Create("Road Ribbon", &r.transform());
                           // Path meshes lie in world space.
                           ribbon->transform().SetPosition({0, 0, 0});
                           // The renderer starts without a mesh because the path has not produced
                           // one yet; it is given the path's mesh once `RebuildImmediate` has run.
                           auto* ribbonRenderer =
                               ribbon->AddComponent<MeshRenderer>(nullptr, VisualMaterials::Surface("Road Ribbon", Color::white(), 6));
                           ribbonRenderer->castShadows = false;
                           auto* path = ribbon->AddComponent<Engine::PathGenerator>();
                           path->spline = spline;
                           path->width = width;
                           path->offset = -0.2f;
                           path->color = road.roadColor;
                           path->edgeWidth = 0.22f;
                           path->edgeDrop = 0.06f;
                           path->edgeColor = road.roadEdgeColor;
                           path->sampleDensity = 1.2f;
                           path->RebuildImmediate();
                           ribbonRenderer->mesh = path->mesh();

                           // The ground under the road, from a little before the first point to past the last.
                           const float lead = 30, length = spline->length() + 2 * lead;
                           GameObject* ground = GameObject::Create("Road Ground", &r.transform());
                           ground->transform().SetPosition(origin + Vector3{0, -0.45f, -lead});
                           ground->AddComponent<MeshRenderer>(RoadModels::GroundStrip(60, length, 4),
                                                              VisualMaterials::Surface("Ground", BlockPalette::kGround, 0))
                               ->castShadows = false;
                           // Plants start 1.3 outside the ribbon's edge. For a width of 1.4 that
                           // is 2.0 from the middle of the road, reaching out to 5.5.
                           Scenery(r.transform(), *spline, width * 0.5f + 1.3f, 3.5f, road.drawDistance);

                           // Progress: the marker, or the growing path with its trail.
                           GameObject* marker = Marker(r.transform(), road.markerScale);
                           auto* markerFollower = marker->AddComponent<Engine::SplineFollower>();
                           markerFollower->spline = spline;
                           markerFollower->offset = 0.0f;
                           GameObject* grown = GameObject::Create("Road Progress", &r.transform());
                           // The root stands at the road's origin, so without this the world-space
                           // path would be shifted by the origin a second time.
                           grown->transform().SetPosition({0, 0, 0});
                           auto* grownRenderer = grown->AddComponent<MeshRenderer>(
                               nullptr, VisualMaterials::Surface("Road Progress", Color::white(), 6));
                           grownRenderer->castShadows = false;
                           auto* grownPath = grown->AddComponent<Engine::PathGenerator>();
                           grownPath->spline = spline;
                           // Narrower than the road, 0.63 on a ribbon of 1.4, and set 0.02 apart
                           // from it by the offset so that the two surfaces do not coincide.
                           grownPath->width = width * 0.45f;
                           grownPath->offset = -0.18f;
                           grownPath->color = road.progressColor;
                           // Clipped to nothing before the first build, so the path shows no
                           // progress until the clip is moved.
                           grownPath->SetClipTo(0);
                           grownPath->RebuildImmediate();
                           grownRenderer->mesh = grownPath->mesh();
                           GameObject* trail = TrailCarrier(r.transform());
                           auto* trailFollower = trail->AddComponent<Engine::SplineFollower>();
                           trailFollower->spline = spline;
                           // The trail follows the position only; its cone of sparkles does not
                           // turn with the road.
                           trailFollower->faceDirection = false;

                           // Added after its parts, since it takes pointers to the controller, the
                           // spline and all three things that show progress.
                           auto* follower = r.AddComponent<SplineFollowerController>();
                           follower->_roadController = controller;
                           follower->_spline = spline;
                           follower->_levelsContainer = levels;
                           follower->_camera = cameraRig;
                           follower->_movementDuration = road.movementDuration;
                           follower->_movementEase = road.movementEase;
                           follower->_followerType = road.followerType;
                           follower->_splineFollower = markerFollower;
                           follower->_pathGenerator = grownPath;
                           follower->_vfxFollower = trailFollower;
                       }});
    return root;
}

}  // namespace Commute
