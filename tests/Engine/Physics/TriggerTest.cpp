/*
 * Checks when a trigger volume reports that bodies enter or leave it, and when it stays silent.
 * The fixture sets up one trigger of size 1 with a recording listener, and each test adds bodies
 * and then moves, disables or destroys them. Tests run frames with Step() and read the reports
 * with Take(), which also empties the log, so a comparison covers only what came since the last
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Physics/ITriggerListener.h"
#include "Engine/Physics/Physics.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

// Stands for what the game looks for on a body (its vehicle); it comes before
// the collider on the object, so it would be the first to go.
class Tag : public Component {};

// Writes "+name" on enter and "-name" on exit, naming the body, and checks
// that the body is still whole when it is reported.
class Recorder : public Component, public ITriggerListener {
public:
    // Must be set before the first frame, as both callbacks write through it; SetUp() does so.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(BoxCollider& other) override { log->push_back("+" + other.gameObject().name()); }
    void OnTriggerExit(BoxCollider& other) override {
        // Relies on Body() giving each body a Tag; a body built without one would fail here when
        // it leaves.
        EXPECT_NE(other.GetComponent<Tag>(), nullptr) << other.gameObject().name();
        log->push_back("-" + other.gameObject().name());
    }
};

class TriggerTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    void SetUp() override {
        cell = GameObject::Create("cell");
        volume = cell->AddComponent<BoxCollider>();
        volume->isTrigger = true;
        volume->size = {1, 1, 1};
        cell->AddComponent<Recorder>()->log = &log;
    }
    // The parent is set before the world position, so the body ends up at that position wherever
    // the parent stands.
    BoxCollider* Body(const char* name, Vector3 position, GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        g->transform().SetPosition(position);
        // Has to be added before the collider: the exit check is meant to catch a body that lost
        // its first component before the report.
        g->AddComponent<Tag>();
        BoxCollider* c = g->AddComponent<BoxCollider>();
        // Half sizes of 0.4 and 0.5 add up to 0.9, so a body 0.5 from the volume's centre is still
        // inside and one 3 away is out.
        c->size = {0.8f, 0.8f, 0.8f};
        return c;
    }
    std::vector<std::string> Take() {
        auto l = log;
        log.clear();
        return l;
    }
    using Log = std::vector<std::string>;
    GameObject* cell = nullptr;
    BoxCollider* volume = nullptr;
    std::vector<std::string> log;
};

TEST_F(TriggerTest, BodyDrivingAwayLeavesOnce) {
    BoxCollider* car = Body("car", {0, 0, 0});
    Step();
    EXPECT_EQ(Take(), Log{"+car"});
    car->transform().SetPosition({0, 0, 0.5f});  // still partly inside
    Step();
    EXPECT_EQ(Take(), Log{});
    car->transform().SetPosition({0, 0, 3});
    // Extra frames would show an exit that is reported more than once.
    Step(3);
    EXPECT_EQ(Take(), Log{"-car"});
    EXPECT_TRUE(volume->overlapping().empty());
    car->transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(Take(), Log{"+car"});
    EXPECT_EQ(volume->overlapping(), std::vector<BoxCollider*>{car});
}

TEST_F(TriggerTest, BodyThatStopsBeingThereLeaves) {
    struct Case {
        const char* name;
        void (*remove)(BoxCollider&);
        void (*restore)(BoxCollider&);
    } cases[] = {
        {"disabled", [](BoxCollider& c) { c.SetEnabled(false); }, [](BoxCollider& c) { c.SetEnabled(true); }},
        {"deactivated", [](BoxCollider& c) { c.gameObject().SetActive(false); },
         [](BoxCollider& c) { c.gameObject().SetActive(true); }},
        {"turned into a trigger", [](BoxCollider& c) { c.isTrigger = true; }, [](BoxCollider& c) { c.isTrigger = false; }},
    };
    // Each round destroys its car and takes that last exit, so the next one starts with an empty
    // volume and log.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider* car = Body("car", {0, 0, 0});
        Step();
        EXPECT_EQ(Take(), Log{"+car"});
        c.remove(*car);
        Step(2);
        EXPECT_EQ(Take(), Log{"-car"});
        c.restore(*car);
        Step();
        EXPECT_EQ(Take(), Log{"+car"});
        Destroy(&car->gameObject());
        Step();
        EXPECT_EQ(Take(), Log{"-car"});
    }
}

TEST_F(TriggerTest, DestroyedBodyLeavesOnceWhileStillWhole) {
    BoxCollider* car = Body("car", {0, 0, 0});
    Body("other", {0, 0.2f, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"+car", "+other"}));
    Destroy(&car->gameObject());
    EXPECT_EQ(Take(), Log{});  // not before the end of the frame
    Step();
    // Only the destroyed car is reported; the other body is still inside and must not be told as
    // leaving.
    EXPECT_EQ(Take(), Log{"-car"});
    Step(2);
    EXPECT_EQ(Take(), Log{});
}

TEST_F(TriggerTest, UnloadingTheSceneReportsNothing) {
    Body("car", {0, 0, 0});
    // With the car torn down first, the cell is still there to hear of it, which is the order that
    // could produce a stray exit.
    cell->SetSiblingIndex(1);  // the car's root goes first
    Step();
    Take();
    scene.UnloadNonPersistent();
    EXPECT_EQ(Take(), Log{});
}

TEST_F(TriggerTest, ComponentDestroyedAloneLeavesToo) {
    BoxCollider* car = Body("car", {0, 0, 0});
    Step();
    Take();
    // Removes just the collider. The object and its Tag remain, so the recorder can still name the
    // body.
    Destroy(car);
    Step(2);
    EXPECT_EQ(Take(), Log{"-car"});
}

TEST_F(TriggerTest, ATriggerThatGoesAwayReportsNothing) {
    Body("car", {0, 0, 0});
    Body("child", {0, 0, 0}, cell);  // a vehicle parked under its cell
    Step();
    EXPECT_EQ(Take(), (Log{"+car", "+child"}));
    volume->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), Log{});
    volume->SetEnabled(true);
    Step();
    // Switching the volume off made it forget its bodies without exits, so both are reported as
    // new.
    EXPECT_EQ(Take(), (Log{"+car", "+child"}));
    // The cell goes with its child in one go: nobody is told.
    Destroy(cell);
    Step(2);
    EXPECT_EQ(Take(), Log{});
}

TEST_F(TriggerTest, OnlyBodiesOnOtherObjectsAndOnlyEnabledListenersCount) {
    // A solid box on the trigger's own object is not a body for it, although the two overlap.
    BoxCollider* own = cell->AddComponent<BoxCollider>();  // the cell's own solid box
    (void)own;
    BoxCollider* otherTrigger = Body("zone", {0, 0, 0});
    otherTrigger->isTrigger = true;
    Step();
    EXPECT_EQ(Take(), Log{});
    // Silences the listener but not the volume: the car is still tracked, so its exit arrives
    // later although its enter was never logged.
    cell->GetComponent<Recorder>()->SetEnabled(false);
    BoxCollider* car = Body("car", {0, 0, 0});
    Step();
    EXPECT_EQ(Take(), Log{});
    cell->GetComponent<Recorder>()->SetEnabled(true);
    car->transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Take(), Log{"-car"});
}

TEST_F(TriggerTest, ListenerThatDestroysTheBodyDuringTheCallIsSafe) {
    class Crusher : public Component, public ITriggerListener {
    public:
        int exits = 0;
        // The destroyed body lives on until the frame ends, so the van's enter is still reported
        // before either exit.
        void OnTriggerEnter(BoxCollider& other) override { Destroy(&other.gameObject()); }
        void OnTriggerExit(BoxCollider&) override { ++exits; }
    };
    Crusher* crusher = cell->AddComponent<Crusher>();
    Body("car", {0, 0, 0});
    Body("van", {0, 0, 0});
    Step();
    // Taken apart at the end of the same frame, and told so while it happens.
    EXPECT_EQ(Take(), (Log{"+car", "+van", "-car", "-van"}));
    // This listener must also get both exits, not only the recorder that sits before it on the
    // cell.
    EXPECT_EQ(crusher->exits, 2);
    Step();
    EXPECT_EQ(Take(), Log{});
}

}  // namespace
