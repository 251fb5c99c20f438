#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Platform/Resources.h"
#include "Game/Scenes/ManagerObjects.h"
#include "tests/Game/Gameplay/PlayedLevelSupport.h"

namespace {

struct BoardSoundsTest : ::testing::Test {
    BoardSoundsTest() {
        Engine::Resources::SetRoot(COMMUTE_DEFAULT_ASSETS);
        backend = &Engine::Audio::UseNullBackend();
    }
    ~BoardSoundsTest() override {
        Engine::Async::Reset();
        Engine::Audio::Reset();
        Engine::Resources::SetRoot("assets");
    }
    // Names of the clips started since the last call.
    std::vector<std::string> Started() {
        std::vector<std::string> names;
        const auto& voices = backend->voices();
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

    level.Tap(0, 1);
    EXPECT_TRUE(Has(Started(), "vehicle_tap"));
    level.Settle();
    EXPECT_TRUE(Has(Started(), "vehicle_arrive")) << "the parking thunk plays on arrival";
}

}  // namespace
