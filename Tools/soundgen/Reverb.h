#pragma once
// A soft stereo room: a short pre-delay, damped feedback combs in parallel and
// allpass diffusers in series, with the two sides using different lengths so
// the tail spreads wide. Returns only the wet signal.
#include "Dsp.h"

namespace SoundGen {

class Reverb {
public:
    // `seconds`: time for the tail to fall by 60 dB; `damping` in [0, 1): how
    // quickly the highs die away compared to the lows.
    Reverb(double seconds, double damping, double preDelay);
    Stereo Process(const Stereo& in) const;

private:
    Mono Channel(const Mono& in, int spread) const;
    double seconds_;
    double damping_;
    double preDelay_;
};

}  // namespace SoundGen
