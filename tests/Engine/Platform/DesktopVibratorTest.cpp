/*
 * Plays effects on a vibrator whose rumbler and clock are both fakes sharing one log. RunTo moves
 * the clock in 5 ms steps and calls Update after each, and the rumbler writes down when, how
 * strongly and for how long it was asked to shake. The tests compare these records with the
 * expected segments, so no real time passes.
 */
#include "Engine/Platform/DesktopVibrator.h"

#include <gtest/gtest.h>

#include <string>

using Engine::DesktopVibrator;
using Engine::VibrationEffect;

namespace {

struct Log {
    bool attached = true;
    uint64_t now = 0;
    std::vector<std::string> rumbles;  // "at:strength/ms"
};

class FakeRumbler : public DesktopVibrator::Rumbler {
public:
    explicit FakeRumbler(Log& log) : log_(log) {}
    bool Available() override { return log_.attached; }
    void Rumble(uint16_t low, uint16_t high, uint32_t ms) override {
        // The two strengths are equal in each call, which is why a record needs to keep just one
        // of them.
        EXPECT_EQ(low, high);
        log_.rumbles.push_back(std::to_string(log_.now) + ":" + std::to_string(low) + "/" + std::to_string(ms));
    }

private:
    Log& log_;
};

struct DesktopVibratorTest : ::testing::Test {
    // Must stay above the vibrator: members are built in order, and the rumbler and the clock both
    // refer to this log.
    Log log;
    DesktopVibrator vibrator{std::make_unique<FakeRumbler>(log), [this] { return log.now; }};
    // Frames of 5 ms until `until`.
    void RunTo(uint64_t until) {
        while (log.now < until) {
            log.now += 5;
            vibrator.Update();
        }
    }
};

}  // namespace

TEST(DesktopVibratorStrength, AmplitudesSpreadOverTheWholeRumbleRange) {
    EXPECT_EQ(DesktopVibrator::Strength(0), 0);
    EXPECT_EQ(DesktopVibrator::Strength(255), 65535);
    EXPECT_EQ(DesktopVibrator::Strength(300), 65535);
    EXPECT_GT(DesktopVibrator::Strength(1), 0);
    // Strictly rising, so no two neighbouring amplitudes feel the same.
    for (int a = 1; a < 255; ++a) EXPECT_LT(DesktopVibrator::Strength(a), DesktopVibrator::Strength(a + 1));
}

TEST_F(DesktopVibratorTest, AWaveformPlaysAsTimedSegments) {
    vibrator.Vibrate(*VibrationEffect::CreateWaveform({0, 40, 20, 80}, {0, 120, 0, 255}, -1));
    RunTo(300);
    // An amplitude is scaled by 257: 120 gives 30840 and 255 gives 65535. The leading segment of 0
    // ms leaves no record, and no stop is sent at 140 because the last rumble carries its own
    // length.
    EXPECT_EQ(log.rumbles, (std::vector<std::string>{"0:30840/40", "40:0/0", "60:65535/80"}));
    EXPECT_FALSE(vibrator.playing());
}

TEST_F(DesktopVibratorTest, APlainPatternVibratesEveryOtherSegment) {
    vibrator.Vibrate(std::vector<int64_t>{10, 20, 30, 40}, -1);
    RunTo(200);
    const std::string plain = std::to_string(DesktopVibrator::Strength(DesktopVibrator::kPlainAmplitude));
    // A plain pattern starts with a pause: off for 10 ms, on at 10, off at 30, on at 60.
    EXPECT_EQ(log.rumbles, (std::vector<std::string>{"0:0/0", "10:" + plain + "/20", "30:0/0", "60:" + plain + "/40"}));
}

TEST_F(DesktopVibratorTest, ARepeatingWaveformLoopsUntilCancelled) {
    vibrator.Vibrate(*VibrationEffect::CreateWaveform({10, 10}, {0, 255}, 0));
    RunTo(40);
    vibrator.Cancel();
    RunTo(100);
    // Two records at 40: the loop has just begun its next pause when Cancel sends a stop of its
    // own.
    EXPECT_EQ(log.rumbles, (std::vector<std::string>{"0:0/0", "10:65535/10", "20:0/0", "30:65535/10", "40:0/0",
                                                     "40:0/0"}));
}

TEST_F(DesktopVibratorTest, WithoutAControllerNothingHappens) {
    log.attached = false;
    vibrator.Vibrate(*VibrationEffect::CreateOneShot(40, 120));
    vibrator.DefaultVibration();
    RunTo(100);
    EXPECT_TRUE(log.rumbles.empty());
    EXPECT_FALSE(vibrator.playing());
}

TEST(VibrationEffectTest, RefusesWhatADeviceWouldRefuse) {
    EXPECT_FALSE(VibrationEffect::CreateOneShot(0, 40));
    EXPECT_FALSE(VibrationEffect::CreateOneShot(20, 0));
    EXPECT_FALSE(VibrationEffect::CreateOneShot(20, 256));
    EXPECT_TRUE(VibrationEffect::CreateOneShot(20, 255));
    EXPECT_FALSE(VibrationEffect::CreateWaveform({0, 20}, {0}, -1));
    EXPECT_FALSE(VibrationEffect::CreateWaveform({0, -20}, {0, 40}, -1));
    // The repeat index must name a segment: with two segments 1 is the last one allowed, and -1
    // means no repeat.
    EXPECT_FALSE(VibrationEffect::CreateWaveform({0, 20}, {0, 40}, 2));
    EXPECT_TRUE(VibrationEffect::CreateWaveform({0, 20}, {0, 40}, 1));
}
