// The animator drives the vehicles' bounce and shake and every authored
// state; what matters is which state plays when, that its events come once
// at their times, and that the object is left at rest afterwards.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

// One small controller serves all the Animator tests. Bounce leaves by its exit time, Run follows
// a bool both ways, and the transition to Shake has no "from", so it can be taken from any state.
// Nothing leads out of Shake.
std::shared_ptr<const AnimatorController> Controller() {
    return std::make_shared<AnimatorController>(AnimatorController::FromJson(nlohmann::json::parse(R"({
        "default": "Idle",
        "parameters": [{"name": "Go", "kind": "trigger"}, {"name": "isMoving", "kind": "bool"}],
        "states": [
            {"name": "Idle"},
            {"name": "Bounce", "clip": {"length": 0.5, "tracks": [
                {"kind": "punchScale", "duration": 0.5, "amount": [0.2, 0.2, 0.2], "vibrato": 1}],
                "events": [{"time": 0, "name": "begin"}, {"time": 0.25, "name": "mid"}]}},
            {"name": "Run", "clip": {"length": 0.4, "loop": true, "events": [{"time": 0.1, "name": "step"}]}},
            {"name": "Shake", "clip": {"length": 0.3, "tracks": [
                {"kind": "shake", "amount": [0.1, 0, 0], "vibrato": 4}]}}
        ],
        "transitions": [
            {"from": "Bounce", "to": "Idle", "exitTime": 1},
            {"from": "Idle", "to": "Run", "when": [{"bool": "isMoving"}]},
            {"from": "Run", "to": "Idle", "when": [{"bool": "isMoving", "is": false}]},
            {"to": "Shake", "when": [{"trigger": "Go"}]}
        ]})")));
}


// An Animator on an object with an uneven position and a scale of 2, so a return to the authored
// pose can be told apart from a reset to zero or one. The event callback captures this, so a Rig
// must not be copied or moved.
struct Rig : TestSupport::SceneFixture {
    Rig() {
        GameObject* g = GameObject::Create("Model");
        g->transform().SetLocalPosition({1, 2, 3});
        g->transform().SetLocalScale({2, 2, 2});
        anim = g->AddComponent<Animator>();
        anim->SetController(Controller());
        anim->onEvent.Subscribe([this](const std::string& e) { events.push_back(e); });
    }
    Transform& t() { return anim->transform(); }
    Animator* anim;
    std::vector<std::string> events;
};

TEST(AnimatorTest, PlaysAStateByLayerNameAndReturnsToRestWhenItEnds) {
    Rig r;
    EXPECT_EQ(r.anim->currentState(), "Idle");
    r.anim->Play("Base Layer.Bounce", 0, 0);
    EXPECT_EQ(r.anim->currentState(), "Bounce");
    r.Step(6);  // 0.1 s into the bounce: swelling
    EXPECT_GT(r.t().localScale().x, 2.0f);
    // 36 frames in all make 0.6 s, past the 0.5 s clip. The exit time of 1 therefore means one
    // full pass, not one second.
    r.Step(30);
    // The exit time took it back to Idle, and the scale it drove is back at rest.
    EXPECT_EQ(r.anim->currentState(), "Idle");
    // Compared exactly, with no tolerance: the rest pose has to be restored, not merely
    // approached.
    EXPECT_EQ(r.t().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(r.t().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(r.events, (std::vector<std::string>{"begin", "mid"}));
}

TEST(AnimatorTest, UnknownStatesAndOtherLayersAreIgnored) {
    Rig r;
    r.anim->Play("Base Layer.Jump");
    // Bounce does exist, so only the layer number can be the reason this call changes nothing.
    r.anim->Play("Bounce", 1);
    EXPECT_EQ(r.anim->currentState(), "Idle");
}

TEST(AnimatorTest, ReplayingAStateStartsItOver) {
    Rig r;
    r.anim->Play("Bounce");
    // 20 frames are about 0.33 s: past "mid" at 0.25 s but before the end at 0.5 s, so the replay
    // interrupts a running state.
    r.Step(20);
    r.anim->Play("Bounce");
    EXPECT_FLOAT_EQ(r.anim->stateTime(), 0.0f);
    r.Step(1);
    // The second "begin" shows that a replay raises the event at time 0 again; one frame is too
    // short to reach a second "mid".
    EXPECT_EQ(r.events, (std::vector<std::string>{"begin", "mid", "begin"}));
}

TEST(AnimatorTest, BoolsAndTriggersMoveBetweenStatesAndTriggersAreUsedUp) {
    Rig r;
    r.anim->SetBool("isMoving", true);
    r.Step();
    EXPECT_EQ(r.anim->currentState(), "Run");
    r.anim->SetTrigger("Go");
    r.Step();
    EXPECT_EQ(r.anim->currentState(), "Shake");
    r.Step();
    // Still shaking from the start once: the trigger was spent on the first move.
    EXPECT_EQ(r.anim->currentState(), "Shake");
    // The frame that enters Shake adds no time, and the next adds 1/60 s. A trigger still set
    // would have entered Shake again and put the time back to 0.
    EXPECT_NEAR(r.anim->stateTime(), 1.0f / 60.0f, 1e-5f);
    r.anim->SetBool("isMoving", false);
    // Half a second outlasts the 0.3 s clip. The state stays Shake, yet the position it drove must
    // be back at rest.
    r.Step(30);
    EXPECT_EQ(r.anim->currentState(), "Shake");  // no way out of Shake was authored
    EXPECT_EQ(r.t().localPosition(), (Vector3{1, 2, 3}));
}

TEST(AnimatorTest, ALoopingStateRaisesItsEventOncePerPass) {
    Rig r;
    r.anim->SetBool("isMoving", true);
    r.Step();  // into Run
    r.Step(60);  // one second: 2.5 passes of 0.4 s
    // The event at 0.1 s of each pass falls at 0.1, 0.5 and 0.9 s, so the unfinished third pass
    // counts too.
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "step"), 3);
    r.events.clear();
    // Run stands at 1.0 s, so this call reaches 1.8 s and crosses the events at 1.3 and 1.7 s.
    // Both must be raised, though they fall within a single update.
    r.anim->Advance(0.8f);  // one long frame over two whole passes
    EXPECT_EQ(r.events.size(), 2u);
}

// Each row pairs bad JSON with the full error text, path included. The large vibrato is 5 * 2^32 +
// 5, which would turn into a valid 5 if cut to 32 bits before the range check; 1e300 is a valid
// double but too large for a float.
TEST(AnimatorControllerTest, BadDataNamesThePathAndWhatBelongsThere) {
    struct Row {
        const char* json;
        const char* message;
    } rows[] = {
        {R"({"states": [{"name": "A", "clip": {"tracks": [{"kind": "wobble"}]}}]})",
         "$.states[0].clip.tracks[0].kind: expected one of punchScale, shake, move, rotate, fade"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "B", "exitTime": 1}]})",
         "$.transitions[0].to: expected the name of one of the states"},
        {R"({"parameters": [{"name": "Go", "kind": "bool"}], "states": [{"name": "A"}],
             "transitions": [{"to": "A", "when": [{"trigger": "Go"}]}]})",
         "$.transitions[0].when[0]: expected the name of a trigger parameter"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "$.states[1].name: expected a name no other state has"},
        {R"({"states": [{"name": "A", "clip": {"tracks": [{"kind": "shake", "vibrato": 21474836485}]}}]})",
         "$.states[0].clip.tracks[0].vibrato: expected a whole number from 0 to 100"},
        {R"({"states": [{"name": "A", "clip": {"length": 1e300}}]})", "$.states[0].clip.length: expected a number"},
    };
    for (const Row& row : rows) {
        try {
            AnimatorController::FromJson(nlohmann::json::parse(row.json));
            // Reached only when FromJson accepts the bad data, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << row.message;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), row.message);
        }
    }
}

TEST(AnimationTest, AOneShotClipEndsOnItsLastPose) {
    TestSupport::SceneFixture f;
    GameObject* g = GameObject::Create("Tile");
    auto* a = g->AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 0.5f;
    clip->tracks.push_back({AnimationTrack::Kind::Move, 0, 0.5f, {0, -1, 0}});
    a->clip = clip;
    a->Play();
    // 15 frames are 0.25 s, half of the clip, so the tile is half of the way down.
    f.Step(15);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_NEAR(g->transform().localPosition().y, -0.5f, 1e-4f);
    // 45 frames in all run past the end. Unlike an Animator state, which returns its object to
    // rest, the clip leaves the tile at -1.
    f.Step(30);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(g->transform().localPosition().y, -1.0f);
}

}  // namespace
