/*
 * Plays small fixture levels against a null audio backend and checks which clips the board starts.
 * The fixture installs the backend, and Started() reads its voice list through a cursor, so each
 * call reports only what began since the previous one. Tests therefore call it once to discard
 * setup sounds, then again after each action.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Scenes/ManagerObjects.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "tests/Game/Gameplay/PlayedLevelSupport.h"

namespace {

struct BoardSoundsTest : ::testing::Test {
    BoardSoundsTest() {
        Engine::Resources::SetRoot(COMMUTE_DEFAULT_ASSETS);
        backend = &Engine::Audio::UseNullBackend();
    }
    // The level is a local of the test body, so it is already destroyed when audio and async state
    // are reset here.
    ~BoardSoundsTest() override {
        Engine::Async::Reset();
        Engine::Audio::Reset();
        Engine::Resources::SetRoot("assets");
    }
    // Names of the clips started since the last call.
    std::vector<std::string> Started() {
        std::vector<std::string> names;
        const auto& voices = backend->voices();
        // The cursor relies on the backend keeping earlier voices in its list.
        for (size_t i = seen; i < voices.size(); ++i) names.push_back(voices[i].clip->name());
        seen = voices.size();
        return names;
    }
    static bool Has(const std::vector<std::string>& names, const std::string& clip) {
        return std::find(names.begin(), names.end(), clip) != names.end();
    }
    Engine::NullAudioBackend* backend = nullptr;
    size_t seen = 0;
};

TEST_F(BoardSoundsTest, ASendBlipsAndParksABlockedVehicleBumps) {
    TestSupport::PlayedLevel level("sends.json");
    Commute::ManagerObjects::Build(level.scene);
    level.Step();
    Started();

    level.Tap(1, 3);  // walled in by its neighbours
    EXPECT_TRUE(Has(Started(), "no_path"));

    // The tap sound is read before Settle, which separates it from the arrival sound that follows
    // the drive.
    level.Tap(0, 1);
    EXPECT_TRUE(Has(Started(), "vehicle_tap"));
    level.Settle();
    EXPECT_TRUE(Has(Started(), "vehicle_arrive")) << "the parking thunk plays on arrival";
}

TEST_F(BoardSoundsTest, TheTrayDownToItsLastBaseSaysUhOhOnceAndItsLastPadPulses) {
    TestSupport::PlayedLevel level("full_tray.json");
    Commute::ManagerObjects::Build(level.scene);
    level.Step();
    BaseTray* tray = BaseTray::Instance.Get();
    // The step table below depends on four bases: the third parked vehicle leaves one free, and
    // the fourth leaves none.
    ASSERT_EQ(tray->_baseAmount, 4);
    Started();
    struct Step {
        int col;
        bool uhOh;
    };
    // Only the step that leaves one base free expects the warning; filling that base must not
    // repeat it.
    for (Step step : {Step{0, false}, Step{1, false}, Step{2, true}, Step{3, false}}) {
        SCOPED_TRACE(step.col);
        level.Tap(step.col, 0);
        level.Settle();
        EXPECT_EQ(Has(Started(), "tray_full"), step.uhOh);
        if (step.uhOh) EXPECT_TRUE(Engine::Tweens::IsTweening(tray->_lastCell.Get()));
    }
}

}  // namespace
