/*
 * Measures loudness in LUFS: the signal is filtered, squared and averaged over blocks, and the
 * block power is put on a logarithmic scale. MomentaryMax takes the loudest block of a clip, while
 * Integrated adds the two channels and averages only the blocks that pass its gates.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"

namespace SoundGen::Loudness {

namespace {

std::vector<double> WeightedPower(const Mono& x) {
    Biquad shelf = Biquad::HighShelf(1681.974450955533, 0.7071752369554196, 3.999843853973347);
    Biquad lowCut = Biquad::HighPass(38.13547087602444, 0.5003270373238773);
    std::vector<double> power(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        double y = lowCut.Process(shelf.Process(x[i]));
        power[i] = y * y;
    }
    return power;
}

// Mean power of each block of `block` samples, stepping by `hop`.
std::vector<double> Blocks(const std::vector<double>& power, size_t block, size_t hop) {
    std::vector<double> prefix(power.size() + 1, 0.0);
    // A running sum makes the cost of a block independent of its length: samples a to b-1 add up
    // to prefix[b] - prefix[a].
    for (size_t i = 0; i < power.size(); ++i) prefix[i + 1] = prefix[i] + power[i];
    std::vector<double> blocks;
    if (power.size() <= block) {
        // A clip shorter than one block counts as one block padded with silence.
        blocks.push_back(prefix.back() / block);
        return blocks;
    }
    for (size_t start = 0; start + block <= power.size(); start += hop)
        blocks.push_back((prefix[start + block] - prefix[start]) / block);
    return blocks;
}

// Zero power has no finite logarithm, so silence reads -200.
double ToLufs(double power) { return power > 0.0 ? -0.691 + 10.0 * std::log10(power) : -200.0; }

}  // namespace

double MomentaryMax(const Mono& clip) {
    auto blocks = Blocks(WeightedPower(clip), Dsp::Samples(0.1), Dsp::Samples(0.005));
    return ToLufs(*std::max_element(blocks.begin(), blocks.end()));
}

double Integrated(const Stereo& track) {
    size_t block = Dsp::Samples(0.4), hop = Dsp::Samples(0.1);
    auto left = Blocks(WeightedPower(track.left), block, hop);
    auto right = Blocks(WeightedPower(track.right), block, hop);
    std::vector<double> sum(left.size());
    // Powers are added, not averaged, so the same signal on both sides reads 3 dB above one side
    // alone. Both channels need the same length.
    for (size_t i = 0; i < left.size(); ++i) sum[i] = left[i] + right[i];
    auto gatedMean = [&](double thresholdLufs) {
        double total = 0.0;
        size_t count = 0;
        for (double p : sum)
            if (ToLufs(p) > thresholdLufs) total += p, ++count;
        return count ? total / count : 0.0;
    };
    // The second gate sits 10 below the mean of the blocks above -70: a mean of -20 drops blocks
    // at -30 or lower.
    double relative = ToLufs(gatedMean(-70.0)) - 10.0;
    return ToLufs(gatedMean(relative));
}

}  // namespace SoundGen::Loudness
