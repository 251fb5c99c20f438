// Every sound profile that ships must name clips and a mixer group that exist,
// and the clips must be real sounds, or the game would fail on the first play.
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Platform/Resources.h"
#include "Game/Scripts/Core/Sound/SoundProfile.h"

namespace {

const std::filesystem::path kShippedAssets = COMMUTE_DEFAULT_ASSETS;

TEST(ShippedSoundProfiles, EachNamesExistingClipsWithLengthAndAGroup) {
    Engine::Audio::UseNullBackend();
    Engine::Resources::SetRoot(kShippedAssets);
    SoundProfile::ForgetLoaded();
    std::filesystem::path folder = kShippedAssets / "Sounds/Profiles";
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no sound profiles in " << folder;
    int profiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++profiles;
        std::string path = "Sounds/Profiles/" + entry.path().stem().string();
        std::shared_ptr<SoundProfile> profile;
        try {
            profile = SoundProfile::Load(path);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        EXPECT_TRUE(profile->HasAudioClips()) << path;
        EXPECT_NE(profile->_audioMixerGroup, nullptr) << path;
        for (const auto& clip : profile->_audioClips) EXPECT_GT(clip->length(), 0.02) << path << ": " << clip->name();
    }
    EXPECT_GT(profiles, 0) << "the profiles folder is empty";
    SoundProfile::ForgetLoaded();
    Engine::Audio::Reset();
}

}  // namespace
