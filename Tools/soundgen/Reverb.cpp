/*
 * Turns a stereo signal into reverb by mixing it to mono and running that twice, once per side,
 * through combs and then allpasses. The output is as long as the input, so a tail is heard in full
 * only if the input ends in enough silence.
 */
#include "Reverb.h"

#include <cmath>

namespace SoundGen {

namespace {
constexpr int kCombLengths[] = {1423, 1559, 1693, 1811, 1949, 2083, 2221, 2357};
constexpr int kAllpassLengths[] = {547, 419, 337, 229};
}  // namespace

Reverb::Reverb(double seconds, double damping, double preDelay)
    : seconds_(seconds), damping_(damping), preDelay_(preDelay) {}

Stereo Reverb::Process(const Stereo& in) const {
    Mono mid(in.Size());
    for (size_t i = 0; i < in.Size(); ++i) mid[i] = 0.5f * (in.left[i] + in.right[i]);
    Stereo out;
    out.left = Channel(mid, 0);
    out.right = Channel(mid, 31);
    return out;
}

Mono Reverb::Channel(const Mono& in, int spread) const {
    size_t n = in.size();
    size_t pre = Dsp::Samples(preDelay_);
    Mono acc(n, 0.0f);
    for (int length : kCombLengths) {
        // The right side passes a spread of 31, so 1423 becomes 1454 there.
        int delay = length + spread;
        // Feedback that makes this comb fall by 60 dB in the requested time.
        double feedback = std::pow(10.0, -3.0 * delay / (seconds_ * kSampleRate));
        std::vector<double> line(delay, 0.0);
        double low = 0.0;
        size_t pos = 0;
        for (size_t i = 0; i < n; ++i) {
            double x = i >= pre ? in[i - pre] : 0.0;
            double y = line[pos];
            // A one-pole low-pass inside the loop: each pass round the comb loses more treble.
            // Damping must stay below 1, or nothing would be fed back.
            low = y * (1.0 - damping_) + low * damping_;
            line[pos] = x + low * feedback;
            pos = (pos + 1) % delay;
            acc[i] += static_cast<float>(y);
        }
    }
    for (int length : kAllpassLengths) {
        int delay = length + spread / 2;
        std::vector<double> line(delay, 0.0);
        size_t pos = 0;
        for (size_t i = 0; i < n; ++i) {
            double buffered = line[pos];
            double x = acc[i];
            double y = buffered - 0.5 * x;
            line[pos] = x + 0.5 * buffered;
            pos = (pos + 1) % delay;
            acc[i] = static_cast<float>(y);
        }
    }
    // Eight combs were summed, so this brings the level back to their average.
    Dsp::Scale(acc, 1.0 / 8.0);
    return acc;
}

}  // namespace SoundGen
