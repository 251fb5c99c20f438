// From launch to the game scene: the publisher's service started in order,
// the loading screen following the scene load, and the level transition.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/SceneManager.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Scenes/BootstrapScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Scripts/Core/AppManager.h"
#include "Game/Scripts/Core/LevelTransitionController.h"
#include "Game/Scripts/Core/LevelTransitionEventCaptor.h"
#include "Game/Scripts/Core/SceneTransitionController.h"
#include "tests/Game/Scenes/GameRunSupport.h"

namespace {

// The load progress is divided by 0.9 and scaled by the cap: 0.45 / 0.9 = 0.5, and half of 70% is
// 0.35. A progress of 1.0 gives the same bar as 0.9, so the result is held at the cap.
TEST(AppStartTest, TheLoadingBarStretchesTheLoadProgressToItsCapAndShowsTwoDecimals) {
    struct Case {
        float progress;
        int cap;
        float bar;
        const char* text;
    } cases[] = {
        {0.45f, 70, 0.35f, "Loading: 35.00%"},
        {0.9f, 70, 0.7f, "Loading: 70.00%"},
        {1.0f, 70, 0.7f, "Loading: 70.00%"},
        {0.3f, 100, 1.0f / 3.0f, "Loading: 33.33%"},
        {0.0f, 70, 0.0f, "Loading: 0.00%"},
    };
    for (const Case& c : cases) {
        const float bar = SceneTransitionController::BarValue(c.progress, c.cap);
        EXPECT_NEAR(bar, c.bar, 1e-6f) << c.progress;
        // The text takes the bar in percent, rounded to two decimals, so 1/3 becomes 33.33.
        EXPECT_EQ(SceneTransitionController::FormatProgress("Loading: {0}%", bar * 100.0f), c.text) << c.progress;
    }
}

// A publisher's service that only tells listeners it already has when it starts.
class StrictSdk : public Engine::LocalPublisherSdk {
public:
    explicit StrictSdk(std::vector<std::string>& calls) : calls_(calls) {}
    // The listener is stored and not called, even if the service has already started. An app that
    // initialised first and listened second would therefore wait for a ready call that does not
    // come.
    void AddReadyListener(Callback listener) override {
        calls_.push_back("listen");
        listeners_.push_back(std::move(listener));
    }
    void Initialize() override {
        calls_.push_back("initialise");
        for (auto& l : listeners_) l();
    }

private:
    // A reference to the owner's list, which must outlive this service.
    std::vector<std::string>& calls_;
    std::vector<Callback> listeners_;
};

// Builds the whole start-up on the process-wide engine services and puts them back afterwards, so
// that the tests sharing this process do not see each other's state.
struct Launch : TestSupport::SceneFixture {
    Launch() {
        Engine::Async::Reset();
        Engine::Audio::UseNullBackend();
        Engine::Resources::SetRoot(COMMUTE_DEFAULT_ASSETS);
        // The service has to be in place before the first scene loads, because the start-up
        // objects call it while that scene is being built.
        Engine::PublisherSdk::Install(std::make_unique<StrictSdk>(calls));
        Engine::SceneManager::Reset();
        Commute::LaunchOptions options;
        options.assetsDir = COMMUTE_DEFAULT_ASSETS;
        std::ostringstream err;
        EXPECT_TRUE(Commute::GameScenes::PrepareContent(options, err)) << err.str();
        Engine::SceneManager::LoadScene(Commute::GameScenes::RegisterAll(options));
        // Carries out the requested load at once, without running a frame, so a test can look at
        // the start-up scene and the recorded calls straight after construction.
        Engine::SceneManager::ApplyPendingLoad(scene);
    }
    ~Launch() {
        // The music's real-time waits end with the game, as they do at exit.
        Engine::Tweens::KillAll();
        Engine::Async::Reset();
        Engine::SceneManager::Reset();
        // The strict service refers to calls, which is destroyed after this body, so it is
        // replaced while the list still exists.
        Engine::PublisherSdk::Install(nullptr);
        Engine::Application::Reset();
        Engine::Audio::Reset();
        Engine::Resources::SetRoot("assets");
    }
    TestSupport::MemoryPrefs prefs;
    std::vector<std::string> calls;
};

TEST(AppStartTest, TheGameSceneLoadsBehindALoadingBarThatStaysUnderItsCapUntilTheSceneIsIn) {
    Launch app;
    // The order is the point here: with StrictSdk, listening after initialising would lose the
    // ready call.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"listen", "initialise"}));
    EXPECT_EQ(Engine::Application::targetFrameRate(), AppManager::Instance->_targetFramerate);
    SceneTransitionController* loading = SceneTransitionController::Instance.Get();
    ASSERT_NE(loading, nullptr);
    const float cap = static_cast<float>(loading->_actualSceneLoadingPercentage) / 100.0f;
    std::vector<float> whileLoading;
    // The limit of 600 frames turns a load that does not finish into a failed assertion below
    // instead of a test that hangs.
    while (Engine::SceneManager::ActiveSceneName() != Commute::GameScenes::kGame && whileLoading.size() < 600) {
        app.loop.RunFrame(Engine::Time::kFixedStep);
        // This also reads the bar on the frame in which the game scene becomes active, so the
        // loading screen must survive the scene change.
        whileLoading.push_back(loading->_slider->value());
    }
    ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), Commute::GameScenes::kGame);
    // The bar moved over several frames and never passed its cap.
    std::vector<float> distinct;
    // Drops repeats that follow one another. As the bar may not go backwards, what remains is one
    // entry for each value it showed, and a bar that jumped straight to its cap would give too
    // few.
    for (float v : whileLoading)
        if (distinct.empty() || v != distinct.back()) distinct.push_back(v);
    EXPECT_GE(distinct.size(), 4u);
    EXPECT_LE(*std::max_element(whileLoading.begin(), whileLoading.end()), cap + 1e-6f);
    EXPECT_TRUE(std::is_sorted(whileLoading.begin(), whileLoading.end()));
    // The start-up objects came along; the rest fills and the screen goes.
    EXPECT_TRUE(AppManager::Instance);
    EXPECT_TRUE(GameManager::Instance);
    const float fill = SettingsFacade::Instance()->StartupSettings().LoadingScreenDuration();
    // Stops two frames short of the fill time at 60 frames a second, so a fill of 2 seconds would
    // run 118 frames. The bar must then be past its cap but not yet full.
    for (int i = 0; i < static_cast<int>(fill * 60) - 2; ++i) app.loop.RunFrame(Engine::Time::kFixedStep);
    // Fatal on purpose: the raw loading pointer is read again below and is valid just as long as
    // the screen exists.
    ASSERT_TRUE(SceneTransitionController::Instance);
    EXPECT_LT(loading->_slider->value(), 1.0f);
    EXPECT_GT(loading->_slider->value(), cap);
    // Ends as soon as the screen is destroyed, after which loading must not be used.
    for (int i = 0; i < 120 && SceneTransitionController::Instance; ++i) app.loop.RunFrame(Engine::Time::kFixedStep);
    EXPECT_FALSE(SceneTransitionController::Instance);
}

TEST(AppStartTest, OnlyTheLastCoverRequestRunsAndACoverEventWithoutARequestRunsNothing) {
    TestSupport::GameRun game(3);
    game.Advance(1.0);
    LevelTransitionController* transition = LevelTransitionController::Instance.Get();
    std::vector<std::string> ran;
    transition->ShowScreen([&] { ran.push_back("first"); });
    // Short enough that the first cover is still under way, so the second request replaces the
    // callback before it has run.
    game.Advance(0.1);
    transition->ShowScreen([&] { ran.push_back("second"); });
    game.Advance(1.0);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    // Raises the covered event by hand. The second request was used up when it ran, so the list
    // must stay as it was.
    transition->_eventCaptor->ShowWithoutLogoComplete();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST(AppStartTest, AnUncoverAskedForWhileNothingIsShownDoesNotUncoverTheNextCover) {
    TestSupport::GameRun game(3);
    game.Advance(1.0);
    LevelTransitionController* transition = LevelTransitionController::Instance.Get();
    auto* cover = transition->_screenAnimator->GetComponent<Engine::UI::CanvasGroup>();
    ASSERT_FLOAT_EQ(cover->alpha, 0.0f);
    // If this request were remembered while nothing is shown, it would take away the cover asked
    // for below as soon as that appeared.
    transition->HideScreen();
    game.Advance(0.5);
    EXPECT_FLOAT_EQ(cover->alpha, 0.0f);
    bool covered = false;
    transition->ShowScreen([&] { covered = true; });
    game.Advance(1.5);
    EXPECT_TRUE(covered);
    // Covered it stays, taking the pointer, until the uncover is asked for.
    EXPECT_FLOAT_EQ(cover->alpha, 1.0f);
    // The topmost object under the pointer must be the cover itself, so a press cannot reach the
    // game's buttons beneath it.
    Engine::GameObject* hit = Engine::UI::UiHitTest::Raycast(game.scene, {270, 480});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "LevelTransition");
    transition->HideScreen();
    game.Advance(1.0);
    EXPECT_FLOAT_EQ(cover->alpha, 0.0f);
}

// The start-up frame rate comes from one place, read for every way the game
// starts (a launch straight into a level never builds the bootstrap scene),
// and a rate out of range names its file and field.
TEST(AppStartTest, TheStartUpFrameRateIsReadFromTheBootstrapDataAndCheckedForRange) {
    {
        // The block ends this launch before the resource root is changed below, since its
        // destructor sets the root too.
        Launch app;
        EXPECT_EQ(Commute::BootstrapScene::TargetFramerate(), AppManager::Instance->_targetFramerate);
    }
    // The process id keeps test processes running side by side out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("commute-fps-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Scenes");
    // Both ends of the range are accepted, 0 and 1000, and 1001 is the first rate refused above
    // it.
    for (auto [rate, ok] : std::vector<std::pair<int, bool>>{{30, true}, {0, true}, {1000, true}, {1001, false}}) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the rate is read.
        std::ofstream(root / "Scenes" / "Bootstrap.json") << R"({"app": {"targetFramerate": )" << rate << "}}";
        Engine::Resources::SetRoot(root);
        if (ok) {
            // Each pass expects the rate just written, so a value kept from an earlier read would
            // fail here.
            EXPECT_EQ(Commute::BootstrapScene::TargetFramerate(), rate);
            continue;
        }
        try {
            Commute::BootstrapScene::TargetFramerate();
            ADD_FAILURE() << rate << " was accepted";
        } catch (const Engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find("targetFramerate"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Bootstrap.json"), std::string::npos) << e.what();
        }
    }
    Engine::Resources::SetRoot("assets");
    std::filesystem::remove_all(root);
}

}  // namespace
