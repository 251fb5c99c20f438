/*
 * Assembles a level under one root object from a LevelFile: the board and its base, the queues,
 * two camera poses and the Level component that points at them. Make wraps this as a prefab whose
 * build function runs BuildInto. The order there matters: the queues must stand before Frame runs,
 * as their positions are among the points to show, and the cameras and the queue parent must exist
 * before Level takes their addresses.
 */
#include "Game/Scripts/Levels/LevelTemplate.h"

#include <algorithm>
#include <cmath>

#include "Engine/Platform/Screen.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Levels/LevelBuilder.h"
#include "Game/Scripts/Levels/LevelFileSource.h"
#include "Game/Scripts/Levels/PlayViewFitter.h"
#include "Game/Scripts/Visuals/BoardDecor.h"

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

GameObject* Pose(const char* name, GameObject& root, Vector3 position, Quaternion rotation) {
    GameObject* g = GameObject::Create(name, &root.transform());
    g->transform().SetLocalPosition(position);
    g->transform().SetLocalRotation(rotation);
    return g;
}

}  // namespace

// Backs the eye away from the centre of the points' bounding box until some vertical shift brings
// every point between the bars, then applies the middle of the possible shifts. fieldOfView is the
// vertical angle in degrees, aspect is width over height, and the shares are fractions of the
// screen height.
Vector3 LevelTemplate::Frame(const std::vector<Vector3>& points, Quaternion rotation, float fieldOfView,
                             float aspect, float topShare, float bottomShare) {
    if (points.empty()) return {};
    Vector3 lo = points.front(), hi = points.front();
    for (Vector3 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const Vector3 centre = (lo + hi) * 0.5f;
    const Vector3 forward = rotation * Vector3::forward();
    const Vector3 up = rotation * Vector3::up();
    const Quaternion toCamera = Quaternion::Inverse(rotation);
    const float tanV = std::tan(fieldOfView * 0.5f * 3.14159265f / 180.0f);
    const float tanH = tanV * aspect * 0.9f;
    // The band left between the bars, as slopes above and below the view's axis.
    const float above = tanV * (1.0f - 2.0f * topShare), below = tanV * (1.0f - 2.0f * bottomShare);
    // The first distance that fits wins; steps of 2% cover 2 to 400 in under 270 tries.
    for (float d = 2.0f; d < 400.0f; d *= 1.02f) {
        const Vector3 eye = centre - forward * d;
        // Raising the eye by s lowers every point by s on the view's up axis:
        // the band holds them all for s in [low, high].
        float low = -1e9f, high = 1e9f;
        bool fits = true;
        for (Vector3 p : points) {
            const Vector3 c = toCamera * (p - eye);
            // A point behind or nearly at the eye would make the slope tests meaningless. The side
            // test can come before the shift, because moving along up changes neither c.x nor c.z.
            if (c.z <= 0.5f || std::fabs(c.x) > c.z * tanH) {
                fits = false;
                break;
            }
            // From c.y - s <= c.z * above and c.y - s >= -c.z * below. With c.y 3, c.z 10, above
            // 0.4 and below 0.3, s may run from -1 to 6.
            low = std::max(low, c.y - c.z * above);
            high = std::min(high, c.y + c.z * below);
        }
        if (fits && low <= high) return eye + up * ((low + high) * 0.5f);
    }
    // No distance fitted, for instance because the shares add up to more than 1 and leave no band:
    // the farthest eye is returned, without a shift.
    return centre - forward * 400.0f;
}

float LevelTemplate::TopBarShare(float aspect) {
    // The restart button and the coins reach 200 of the screens' 1080 wide units down.
    return 210.0f / 1080.0f * aspect;
}

float LevelTemplate::BottomBarShare(float aspect) {
    // The booster bar stands 280 units high.
    return 300.0f / 1080.0f * aspect;
}

Engine::Prefab LevelTemplate::BondMarker() {
    // A chain one cell long along the marker's z axis; the vehicle that owns
    // it turns it toward its partner.
    return {"Bond", [](GameObject& root) { BoardDecor::BondMarker(root.transform(), {0, 0, -0.5f}, {0, 0, 0.5f}); }};
}

void LevelTemplate::BuildInto(GameObject& root, const Content& content) {
    const LevelFile& file = *content.file;
    LevelBuilder(file, *content.models, content.vehicleStates).BuildInto(root);
    GameObject* grid = root.transform().Find("Grid") ? &root.transform().Find("Grid")->gameObject() : nullptr;
    const float cx = (static_cast<float>(file.columns) - 1.0f) * 0.5f;
    if (grid && content.stage.centreBoard) grid->transform().SetLocalPosition({-cx, 0, 0});
    // The base and the view points are placed under root, not under the moved grid, so they need
    // the same shift added by hand.
    const float shift = content.stage.centreBoard ? -cx : 0.0f;
    // The board stands on a soft rounded base as wide as its cells.
    if (grid && !file.cells.empty()) {
        // These become the outermost cell centres, not edges, and the second component holds z.
        Engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const LevelFile::Cell& c : file.cells) {
            const Vector3 p = LevelFile::LocalPosition(c.at) + Vector3{shift, 0, 0};
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.z)};
        }
        BoardDecor::BoardBase(root.transform(), lo, hi);
    }

    Engine::Transform* lines = root.transform().Find(kLinesName);
    if (!lines) lines = &GameObject::Create(kLinesName, &root.transform())->transform();
    QueueBuilder::Build(*lines, file, content.stage.queues, content.passengerStates);

    // Everything that must be seen: every cell's corners, the queues, and the stage.
    std::vector<Vector3> view = content.stage.keepInView;
    for (const LevelFile::Cell& c : file.cells) {
        Vector3 p = LevelFile::LocalPosition(c.at) + Vector3{shift, 0, 0};
        for (float dx : {-0.5f, 0.5f})
            for (float dz : {-0.5f, 0.5f}) view.push_back(p + Vector3{dx, 0, dz});
    }
    // Each queue from its front slot to its last visible one.
    for (size_t q = 0; q < file.queues.size() && q < lines->gameObject().children().size(); ++q) {
        // Child q is taken to be queue q, so the children have to stand in file order. The
        // position is local to the lines object but used as one under root, which holds while that
        // object is unmoved.
        const Engine::Transform& t = lines->gameObject().children()[q]->transform();
        const float spacing = file.queues[q].spacing.value_or(content.stage.queues.spacing);
        // The passengers stand about a unit tall.
        const Vector3 last = t.localPosition() + Vector3{0, 0, spacing * static_cast<float>(file.queues[q].length - 1)};
        for (float y : {0.0f, 1.0f}) {
            view.push_back(t.localPosition() + Vector3{0, y, 0});
            view.push_back(last + Vector3{0, y, 0});
        }
    }
    const float aspect = PlayViewFitter::CurrentAspect();
    const Quaternion playRotation = Quaternion::Euler(content.stage.playEuler);
    Vector3 playPos = Frame(view, playRotation, content.stage.fieldOfView, aspect, TopBarShare(aspect),
                            BottomBarShare(aspect));
    Quaternion initRotation = playRotation;
    Vector3 initPos = playPos - (playRotation * Vector3::forward()) * content.stage.initBackOff;
    if (file.cameraPlay) {
        playPos = file.cameraPlay->position;
        initPos = playPos;
    }
    Quaternion filePlayRotation = file.cameraPlay ? Quaternion::Euler(file.cameraPlay->euler) : playRotation;
    // Comes after the play camera because the file's own initial camera must win over the position
    // copied there. With only a play camera in the file, both poses are the same and there is no
    // back-off.
    if (file.cameraInit) {
        initPos = file.cameraInit->position;
        initRotation = Quaternion::Euler(file.cameraInit->euler);
    } else if (file.cameraPlay) {
        initRotation = filePlayRotation;
    }
    GameObject* init = Pose(kInitCameraName, root, initPos, initRotation);
    GameObject* play = Pose(kPlayCameraName, root, playPos, filePlayRotation);
    // Only a framed view gets the fitter; a camera fixed by the file is left as it is. view is
    // moved out here and must not be used afterwards.
    if (!file.cameraPlay) {
        auto* fitter = play->AddComponent<PlayViewFitter>();
        fitter->points = std::move(view);
        fitter->rotation = playRotation;
        fitter->fieldOfView = content.stage.fieldOfView;
        fitter->fittedAspect = aspect;
    }

    root.AddComponent<LevelFileSource>()->file = content.file;
    Level* level = root.AddComponent<Level>();
    level->_levelType = file.type;
    level->_hasGuide = !file.tutorial.empty();
    level->_initApCameraLocation = init;
    level->_apCameraLocation = play;
    for (const LevelFile::Goal& g : file.goals) {
        // A new object per goal and build, so built levels do not share one. Only the amount of
        // the goal's own type is set: a Type2 goal of 12 gives 0, 12, 0.
        auto goal = std::make_shared<LevelGoal>();
        goal->Type = static_cast<LevelGoal::GoalType>(g.type);
        goal->Type1Amount = goal->Type == LevelGoal::GoalType::Type1 ? g.amount : 0;
        goal->Type2Amount = goal->Type == LevelGoal::GoalType::Type2 ? g.amount : 0;
        goal->Type3Amount = goal->Type == LevelGoal::GoalType::Type3 ? g.amount : 0;
        level->_goals.push_back(std::move(goal));
    }
    level->_totalGoals = file.totalGoals;
    level->_totalGoalScore = file.totalGoalScore;
    level->_unlockedBases = file.unlockedBases;
    level->_moves = file.moves;
    level->_movesEnabled = file.movesEnabled;
    level->_movesUnlimited = file.movesUnlimited;
    level->_linesParent = &lines->gameObject();
    level->_pieceBond = BondMarker();
}

Engine::Prefab LevelTemplate::Make(std::shared_ptr<const Content> content) {
    const std::string name = content->file->name;
    // Capturing the shared pointer by value keeps the content alive as long as the build function,
    // however late or often the prefab is built.
    return {name, [content](GameObject& root) { BuildInto(root, *content); }};
}
