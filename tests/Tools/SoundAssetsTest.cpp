// Checks the shipped sounds and music the way the game will play them: each
// file is decoded through SDL_mixer (the game's own audio path) and looked at
// for length, headroom, clicks at the ends, loudness and, for music, whether
// the end runs smoothly into the beginning when it loops.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
// -1 dBFS: the loudest sample any shipped file may reach.
const double kCeiling = std::pow(10.0, -1.0 / 20.0);

struct Clip {
    const char* path;  // under the assets folder
    double minSeconds;
    double maxSeconds;
};

void PrintTo(const Clip& clip, std::ostream* os) { *os << clip.path; }

const Clip kEffects[] = {
    {"Sounds/vehicle_tap.ogg", 0.05, 0.4},     {"Sounds/no_path.ogg", 0.1, 0.5},
    {"Sounds/vehicle_arrive.ogg", 0.1, 0.5},   {"Sounds/passenger_pop_1.ogg", 0.05, 0.4},
    {"Sounds/passenger_pop_2.ogg", 0.05, 0.4}, {"Sounds/passenger_pop_3.ogg", 0.05, 0.4},
    {"Sounds/vehicle_depart.ogg", 0.6, 1.6},   {"Sounds/win.ogg", 1.8, 2.3},
    {"Sounds/lose.ogg", 1.3, 1.8},             {"Sounds/coin_1.ogg", 0.05, 0.3},
    {"Sounds/coin_2.ogg", 0.05, 0.3},          {"Sounds/moves_to_coins.ogg", 0.05, 0.4},
    {"Sounds/button_tap.ogg", 0.03, 0.2},      {"Sounds/booster.ogg", 0.6, 1.8},
    {"Sounds/tray_full.ogg", 0.3, 1.0},        {"Sounds/unlock.ogg", 0.6, 1.8},
};

const Clip kMusic[] = {
    {"Music/main_theme.ogg", 60.0, 120.0},
    {"Music/calm_dreamy.ogg", 60.0, 120.0},
    {"Music/playful_upbeat.ogg", 60.0, 120.0},
};

const fs::path kAssets = COMMUTE_DEFAULT_ASSETS;

struct Decoded {
    std::vector<float> left, right;
    size_t Size() const { return left.size(); }
};

double Db(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

double Rms(const std::vector<float>& x, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(count));
}

// Level of the loudest 100 ms, stepping by 10 ms.
double LoudestWindow(const std::vector<float>& x) {
    size_t window = std::min<size_t>(x.size(), kRate / 10);
    double best = 0.0;
    for (size_t from = 0; from + window <= x.size(); from += kRate / 100) best = std::max(best, Rms(x, from, window));
    return best;
}

// Opens SDL_mixer on the dummy driver in exactly the format the files are in,
// so what is measured is what the files hold.
class Mixer {
public:
    static bool Open() {
        static const bool ready = [] {
            SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, 1024) != 0) return false;
            int rate = 0, channels = 0;
            Uint16 format = 0;
            return Mix_QuerySpec(&rate, &format, &channels) == 1 && rate == kRate && format == AUDIO_F32SYS && channels == 2;
        }();
        return ready;
    }

    static Decoded Load(const fs::path& file) {
        Decoded out;
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        EXPECT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
        if (!chunk) return out;
        const float* samples = reinterpret_cast<const float*>(chunk->abuf);
        size_t frames = chunk->alen / (2 * sizeof(float));
        for (size_t i = 0; i < frames; ++i) {
            out.left.push_back(samples[2 * i]);
            out.right.push_back(samples[2 * i + 1]);
        }
        Mix_FreeChunk(chunk);
        return out;
    }
};

class AudioAssetTest : public ::testing::TestWithParam<Clip> {
protected:
    void SetUp() override {
        if (!fs::is_directory(kAssets / "Sounds") && !fs::is_directory(kAssets / "Music"))
            GTEST_SKIP() << "no generated audio in " << kAssets;
        ASSERT_TRUE(Mixer::Open()) << "SDL_mixer could not open the dummy audio device: " << Mix_GetError();
        sound_ = Mixer::Load(kAssets / GetParam().path);
        ASSERT_GT(sound_.Size(), 0u);
    }

    void ExpectLengthAndHeadroom() const {
        double seconds = static_cast<double>(sound_.Size()) / kRate;
        EXPECT_GE(seconds, GetParam().minSeconds);
        EXPECT_LE(seconds, GetParam().maxSeconds);
        double peak = 0.0;
        for (const auto* side : {&sound_.left, &sound_.right})
            for (float s : *side) peak = std::max(peak, static_cast<double>(std::fabs(s)));
        EXPECT_LT(peak, kCeiling) << "peak " << Db(peak) << " dBFS";
    }

    Decoded sound_;
};

using SoundEffectFile = AudioAssetTest;
using MusicLoopFile = AudioAssetTest;

TEST_P(SoundEffectFile, HasItsLengthHeadroomQuietEndsAndSharedLoudness) {
    ExpectLengthAndHeadroom();
    // An effect that starts or stops on a non-zero sample clicks.
    for (const auto* side : {&sound_.left, &sound_.right}) {
        EXPECT_LT(std::fabs(side->front()), 0.002f);
        EXPECT_LT(std::fabs(side->back()), 0.002f);
    }
    // Effects share one loudness range so none jumps out of the mix or disappears in it.
    double loudest = Db(LoudestWindow(sound_.left));
    EXPECT_GT(loudest, -24.0);
    EXPECT_LT(loudest, -11.0);
}

TEST_P(MusicLoopFile, HasItsLengthHeadroomAndLevel) {
    ExpectLengthAndHeadroom();
    for (const auto* side : {&sound_.left, &sound_.right}) {
        double level = Db(Rms(*side, 0, side->size()));
        EXPECT_GT(level, -26.0);
        EXPECT_LT(level, -14.0);
    }
}

TEST_P(MusicLoopFile, RunsFromItsEndIntoItsStartWithoutASeam) {
    ASSERT_GT(sound_.Size(), static_cast<size_t>(4 * kRate));
    for (const auto* side : {&sound_.left, &sound_.right}) {
        const std::vector<float>& x = *side;
        // The jump across the loop point must look like any other step of the wave.
        std::vector<float> steps;
        for (size_t i = 1; i < x.size(); ++i) steps.push_back(std::fabs(x[i] - x[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        float usual = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(x.front() - x.back()), usual) << "loop seam jump against the 99th percentile step";
        // No fade at either end: the last second is about as loud as the first.
        size_t window = kRate;
        double end = Db(Rms(x, x.size() - window, window));
        double start = Db(Rms(x, 0, window));
        EXPECT_NEAR(end, start, 6.0) << "level of the last second " << end << " dB, of the first " << start << " dB";
    }
}

std::string ClipName(const ::testing::TestParamInfo<Clip>& info) {
    std::string name = fs::path(info.param.path).stem().string();
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, SoundEffectFile, ::testing::ValuesIn(kEffects), ClipName);
INSTANTIATE_TEST_SUITE_P(Shipped, MusicLoopFile, ::testing::ValuesIn(kMusic), ClipName);

// A file nobody listed here would ship unchecked.
TEST(SoundAssetList, EveryShippedAudioFileIsChecked) {
    std::set<std::string> listed;
    for (const Clip& clip : kEffects) listed.insert(clip.path);
    for (const Clip& clip : kMusic) listed.insert(clip.path);
    bool any = false;
    for (const char* folder : {"Sounds", "Music"}) {
        if (!fs::is_directory(kAssets / folder)) continue;
        for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
            std::string ext = entry.path().extension().string();
            if (ext != ".ogg" && ext != ".wav") continue;
            any = true;
            std::string relative = std::string(folder) + "/" + entry.path().filename().string();
            EXPECT_TRUE(listed.count(relative)) << relative << " is not in the list of checked clips";
        }
    }
    if (!any) GTEST_SKIP() << "no generated audio in " << kAssets;
}

}  // namespace
