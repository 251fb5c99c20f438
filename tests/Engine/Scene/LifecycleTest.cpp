/*
 * Checks when a scene calls the hooks of its components: on creation, activation, each frame and
 * destruction, and also covers hierarchy lookups and transform math. Recorder writes every hook it
 * receives as "tag:Hook" into the vector gLog points at, which the fixture sets for the length of
 * one test. A test changes the scene, runs frames with Step and compares TakeLog with the exact
 * sequence expected. TakeLog empties the log, so each comparison covers only what happened since
 * the one before.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/Scene.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

std::vector<std::string>* gLog = nullptr;

class Recorder : public Component {
public:
    // Hooks that run inside AddComponent log under this default, since a caller can set the tag
    // only once AddComponent has returned.
    std::string tag = "r";
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onStart;
    // The last Recorder to wake wins. No hook clears it, so a test can see the reference turn
    // empty by itself when the object is gone.
    static Ref<Recorder> Instance;

protected:
    void Awake() override {
        Instance = this;
        Log("Awake");
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override {
        // Logged before the callback, so whatever the callback causes shows up after this entry.
        Log("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) {
        if (gLog) gLog->push_back(tag + ":" + what);
    }
};
Ref<Recorder> Recorder::Instance;

// Overrides no hook, so it serves as the component that should cost nothing per frame and as a
// lookup target distinct from Recorder.
class Quiet : public Component {};

class LifecycleTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    void SetUp() override { gLog = &log; }
    // The log vector is a member of the derived fixture and dies before the SceneFixture base with
    // its scene. Without this reset, a hook called while the scene is torn down would write into a
    // dead vector.
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> TakeLog() {
        auto l = log;
        log.clear();
        return l;
    }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, LiveObjectGetsAwakeEnableThenStartBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    // The object is already live, so both hooks run inside AddComponent, before any frame. Start
    // waits for the first Step.
    EXPECT_EQ(TakeLog(), (Log{"r:Awake", "r:OnEnable"}));
    Step();
    EXPECT_EQ(TakeLog(), (Log{"r:Start", "r:Update", "r:LateUpdate"}));
    Step();
    EXPECT_EQ(TakeLog(), (Log{"r:Update", "r:LateUpdate"}));
    scene.Destroy(go);
    EXPECT_EQ(TakeLog(), Log{}) << "destruction waits for the end of the frame";
    Step();
    // The doomed object still gets its whole last frame, and only then the two closing hooks.
    EXPECT_EQ(TakeLog(), (Log{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
    EXPECT_FALSE(Recorder::Instance) << "a static instance reads empty once its object is gone";
    (void)r;
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrameBeforeItsUpdate) {
    GameObject* go = GameObject::Create("a");
    auto* spawner = go->AddComponent<Recorder>();
    spawner->tag = "s";
    spawner->onUpdate = [](Recorder& self) {
        // Spawns once only: in the next frame the object holds two Recorders and the test fails.
        if (self.gameObject().GetComponents<Recorder>().size() == 1) {
            auto* late = self.gameObject().AddComponent<Recorder>();
            late->tag = "n";
        }
    };
    TakeLog();
    Step();
    // The newcomer wakes inside the spawner's Update but neither starts nor
    // updates in that frame; its tag is set after Awake, so Awake logs as "r".
    EXPECT_EQ(TakeLog(), (Log{"s:Start", "s:Update", "r:Awake", "r:OnEnable", "s:LateUpdate"}));
    Step();
    // The newcomer's Start comes before every Update of the frame, even that of the older spawner.
    // Likewise both Updates finish before the first LateUpdate.
    EXPECT_EQ(TakeLog(), (Log{"n:Start", "s:Update", "n:Update", "s:LateUpdate", "n:LateUpdate"}));
}

TEST_F(LifecycleTest, PrefabFieldsAreSetBeforeAwakeAndTreeWakesParentsFirst) {
    Prefab prefab{"root", [](GameObject& root) {
                      auto* a = root.AddComponent<Recorder>();
                      a->tag = "root";
                      GameObject* child = GameObject::Create("child", &root.transform());
                      child->AddComponent<Recorder>()->tag = "child";
                      GameObject* off = GameObject::Create("off", &root.transform());
                      off->SetActive(false);
                      off->AddComponent<Recorder>()->tag = "off";
                  }};
    // Unlike a direct AddComponent on a live object, hooks wait here until the builder function
    // has returned. That is why the Awake entries carry the tags set inside it rather than "r".
    GameObject* root = scene.Instantiate(prefab);
    EXPECT_EQ(TakeLog(), (Log{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
    // Being inactive held back Awake as well as OnEnable, so the first activation delivers both at
    // once.
    root->transform().Find("off")->gameObject().SetActive(true);
    EXPECT_EQ(TakeLog(), (Log{"off:Awake", "off:OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesSubtreeAndReactivatingDoesNotRepeatStart) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->AddComponent<Recorder>()->tag = "c";
    GameObject* hidden = GameObject::Create("h", &parent->transform());
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>()->tag = "h";
    Step();
    TakeLog();
    parent->SetActive(false);
    EXPECT_EQ(TakeLog(), (Log{"c:OnDisable"})) << "only the child that was live hears it";
    Step();
    EXPECT_EQ(TakeLog(), Log{});
    // The child's own active flag was never touched, so it comes back with its parent. The hidden
    // one has its own flag off and stays silent.
    parent->SetActive(true);
    EXPECT_EQ(TakeLog(), (Log{"c:OnEnable"}));
    Step();
    EXPECT_EQ(TakeLog(), (Log{"c:Update", "c:LateUpdate"}));
    EXPECT_FALSE(hidden->activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndRunsCallbacksOnce) {
    GameObject* parent = GameObject::Create("p");
    parent->AddComponent<Recorder>()->tag = "p";
    GameObject* child = GameObject::Create("c", &parent->transform());
    auto* c = child->AddComponent<Recorder>();
    Ref<Recorder> childRef = c;
    Step();
    TakeLog();
    scene.Destroy(parent);
    // The child is now doomed twice, through its parent and directly, and the parent is named
    // again below. Repeats must add no second set of callbacks.
    scene.Destroy(child);
    scene.Destroy(parent);
    EXPECT_TRUE(child->IsDestroying());
    // Flushing directly runs no frame, so no Update entries mix into the log.
    scene.FlushDestroyed();
    Log l = TakeLog();
    // The whole tree is disabled before anything in it is destroyed, parent first in both passes.
    // The child logs as "r" because its tag was never set.
    EXPECT_EQ(l, (Log{"p:OnDisable", "r:OnDisable", "p:OnDestroy", "r:OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(LifecycleTest, ObjectCreatedAndDestroyedInOneFrameGetsCreatedCallsFirst) {
    GameObject* host = GameObject::Create("host");
    auto* r = host->AddComponent<Recorder>();
    r->tag = "host";
    r->onUpdate = [](Recorder& self) {
        // The first Step is frame 1, so the temporary object is made once.
        if (Time::frameCount() != 1) return;
        GameObject* temp = GameObject::Create("temp");
        temp->AddComponent<Recorder>()->tag = "temp";
        Engine::Destroy(temp);
    };
    TakeLog();
    Step();
    // Created and doomed within one Update, the object gets Awake and OnEnable at once and the
    // closing hooks after LateUpdate, but never Start or Update.
    EXPECT_EQ(TakeLog(), (Log{"host:Start", "host:Update", "r:Awake", "r:OnEnable", "host:LateUpdate",
                              "temp:OnDisable", "temp:OnDestroy"}));
}

TEST_F(LifecycleTest, OnlyComponentsWithPerFrameHooksAreListed) {
    GameObject* go = GameObject::Create("a");
    for (int i = 0; i < 10; ++i) go->AddComponent<Quiet>();
    go->AddComponent<Recorder>();
    // The ten Quiet components are not counted; only the Recorder has per-frame hooks.
    EXPECT_EQ(scene.UpdaterCount(), 1u);
    go->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(scene.UpdaterCount(), 0u);
}

TEST_F(LifecycleTest, DisabledBeforeFirstFrameStartsWhenEnabledAgain) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    Step();
    TakeLog();
    Step();
    EXPECT_EQ(TakeLog(), Log{});
    r->SetEnabled(true);
    Step();
    // Start was still owed from before the first frame. It is delivered once the component is
    // enabled again, after OnEnable and before the first Update.
    EXPECT_EQ(TakeLog(), (Log{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(LifecycleTest, LookupsInChildrenAndParents) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    auto* atLeaf = leaf->AddComponent<Quiet>();
    auto* atRoot = root->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Quiet>(), atLeaf);
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), atRoot);
    mid->SetActive(false);
    // The leaf's own flag is still on, but an inactive ancestor hides it. Passing true includes
    // inactive objects.
    EXPECT_EQ(root->GetComponentInChildren<Quiet>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Quiet>(true), atLeaf);
    // A path lookup from a transform goes through inactive objects, unlike the scene-wide Find
    // below.
    EXPECT_EQ(root->transform().Find("mid/leaf"), &leaf->transform());
    EXPECT_EQ(scene.Find("leaf"), nullptr) << "Find sees active objects only";
}

TEST(TransformTest, ReparentKeepsWorldOrLocalPlacement) {
    Scene scene;
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({10, 0, 0});
    a->transform().SetLocalEulerAngles({0, 90, 0});
    a->transform().SetLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({1, 2, 3});

    // True keeps the world placement. Under a parent scaled by 2, a world scale of 1 means the
    // local scale has become 0.5.
    b->transform().SetParent(&a->transform(), true);
    Vector3 p = b->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_NEAR(b->transform().lossyScale().x, 1, 1e-4);

    GameObject* c = GameObject::Create("c");
    c->transform().SetLocalPosition({1, 0, 0});
    c->transform().SetParent(&a->transform(), false);
    // Rotated 90 degrees about y: local +x points along world -z, scaled by 2.
    p = c->transform().position();
    // Local (1, 0, 0) doubles to (2, 0, 0), turns to (0, 0, -2) and moves by the parent's (10, 0,
    // 0) to (10, 0, -2).
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, -2, 1e-4);
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{55, 0, 0}, Vector3{10, 200, 30}, Vector3{0, 90, 0}, Vector3{300, 45, 10}}) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        // Compares rotations, not angles, because different angle triples can describe the same
        // rotation, such as 300 and -60 degrees.
        EXPECT_LT(Quaternion::Angle(q, back), 0.01f) << e.x << " " << e.y << " " << e.z;
    }
    // Pitching down 55 degrees tips the forward axis below the horizon.
    Vector3 f = Quaternion::Euler(55, 0, 0) * Vector3::forward();
    // Here y is -sin 55, about -0.82, and z is cos 55, about 0.57.
    EXPECT_LT(f.y, -0.8f);
    EXPECT_GT(f.z, 0.5f);
}

}  // namespace
