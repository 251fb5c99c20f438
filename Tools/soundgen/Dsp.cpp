/*
 * Supplies the unit conversions, envelopes, pitch glides and buffer mixing that sounds are put
 * together from. The envelope functions keep no state: they take the time in seconds and return a
 * level, so a caller can evaluate them at any moment. The mixing functions add into a buffer the
 * caller has already sized and drop what falls beyond its end.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace SoundGen::Dsp {

// Note 69 is 440 Hz and 12 more doubles it, so 81 gives 880; fractions fall between the keys.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
double DbToGain(double db) { return std::pow(10.0, db / 20.0); }
// Zero has no logarithm, so silence is reported as -200 dB.
double GainToDb(double gain) { return gain > 0.0 ? 20.0 * std::log10(gain) : -200.0; }
size_t Samples(double seconds) { return static_cast<size_t>(std::llround(std::max(0.0, seconds) * kSampleRate)); }

double SmoothStep(double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * x);
}

double AttackDecay(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    // An attack of zero never gets here, so there is no division by zero. Rise and fall meet at 1.
    if (t < attack) return SmoothStep(t / attack);
    return std::exp(-(t - attack) / decay);
}

double Adsr(double t, double held, double attack, double decay, double sustain, double release) {
    auto level = [&](double u) {
        if (u < attack) return SmoothStep(u / attack);
        return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t < 0.0) return 0.0;
    if (t < held) return level(t);
    // The release starts from the level reached at `held`, even in mid-attack, so letting go early
    // makes no jump. With held 0.14, attack 0.006, decay 0.1 and sustain 0.7 that level is about
    // 0.78.
    return level(held) * std::exp(-(t - held) / release);
}

double Glide(double t, double from, double to, double time) {
    // Tested first so that a time of zero returns the target without dividing. The ratio below
    // needs both ends non-zero and of the same sign; halfway from 560 to 900 it gives about 710.
    if (t >= time) return to;
    if (t <= 0.0) return from;
    return from * std::pow(to / from, t / time);
}

double PolyBlep(double phase, double dt) {
    // Here phase runs from 0 to 1 and dt is its step per sample. The correction is -1 right after
    // the wrap and fades to 0 one step later; the branch below mirrors it before the wrap.
    if (phase < dt) {
        double x = phase / dt;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - dt) {
        double x = (phase - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

void FadeEdges(Mono& clip, double fadeIn, double fadeOut) {
    size_t n = clip.size();
    // Fades longer than the clip are cut to its length, and a fade of zero skips its loop.
    size_t in = std::min(n, Samples(fadeIn));
    size_t out = std::min(n, Samples(fadeOut));
    for (size_t i = 0; i < in; ++i) clip[i] *= static_cast<float>(SmoothStep(static_cast<double>(i) / in));
    for (size_t i = 0; i < out; ++i) clip[n - 1 - i] *= static_cast<float>(SmoothStep(static_cast<double>(i) / out));
}

void AddPanned(Stereo& out, size_t at, const Mono& src, double gain, double pan) {
    // Pan 0 gives 45 degrees, where the factor of root two brings both sides back to exactly
    // `gain`; hard left gives 1.41 times the gain on the left and about nothing on the right.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    float gl = static_cast<float>(gain * std::cos(angle) * std::sqrt(2.0));
    float gr = static_cast<float>(gain * std::sin(angle) * std::sqrt(2.0));
    // The comparison comes before the subtraction because sizes are unsigned and would wrap when
    // `at` lies past the end.
    size_t n = std::min(src.size(), out.Size() > at ? out.Size() - at : 0);
    for (size_t i = 0; i < n; ++i) {
        out.left[at + i] += gl * src[i];
        out.right[at + i] += gr * src[i];
    }
}

void AddMono(Mono& out, size_t at, const Mono& src, double gain) {
    size_t n = std::min(src.size(), out.size() > at ? out.size() - at : 0);
    for (size_t i = 0; i < n; ++i) out[at + i] += static_cast<float>(gain) * src[i];
}

double Peak(const Mono& clip) {
    float p = 0.0f;
    for (float s : clip) p = std::max(p, std::fabs(s));
    return p;
}

double Peak(const Stereo& clip) { return std::max(Peak(clip.left), Peak(clip.right)); }

void Scale(Mono& clip, double gain) {
    for (float& s : clip) s = static_cast<float>(s * gain);
}

void Scale(Stereo& clip, double gain) {
    Scale(clip.left, gain);
    Scale(clip.right, gain);
}

}  // namespace SoundGen::Dsp
