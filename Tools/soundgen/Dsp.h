#pragma once
// Buffers and the small building blocks every sound is made of.
#include <cstddef>
#include <vector>

namespace SoundGen {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
    Mono left;
    Mono right;
    void Resize(size_t n) {
        left.resize(n, 0.0f);
        right.resize(n, 0.0f);
    }
    size_t Size() const { return left.size(); }
};

namespace Dsp {

double MidiToHz(double midi);
double DbToGain(double db);
double GainToDb(double gain);
size_t Samples(double seconds);

// Raised-cosine rise over `attack` seconds, then an exponential fall with time
// constant `decay`. Starts at exactly zero so no note begins with a step.
double AttackDecay(double t, double attack, double decay);
// Attack, decay to a sustain level while held, then an exponential release.
double Adsr(double t, double held, double attack, double decay, double sustain, double release);
// Smooth 0..1 ramp (raised cosine) for fades and sweeps.
double SmoothStep(double x);
// Exponential glide from `from` to `to` over `time` seconds (pitch sweeps).
double Glide(double t, double from, double to, double time);

// Correction term that removes most aliasing from the steps of saw and pulse waves.
double PolyBlep(double phase, double dt);

// Raised-cosine fade-in and fade-out at the ends of a clip.
void FadeEdges(Mono& clip, double fadeIn, double fadeOut);
// Mixes `src` into `out` from sample `at`, with a constant-power pan in [-1, 1].
void AddPanned(Stereo& out, size_t at, const Mono& src, double gain, double pan);
void AddMono(Mono& out, size_t at, const Mono& src, double gain);
double Peak(const Mono& clip);
double Peak(const Stereo& clip);
void Scale(Mono& clip, double gain);
void Scale(Stereo& clip, double gain);

}  // namespace Dsp
}  // namespace SoundGen
