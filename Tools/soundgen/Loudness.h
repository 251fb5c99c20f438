#pragma once
// Perceived loudness in LUFS: the signal is weighted like the ear (a gentle lift
// of the presence range, a cut of the deep lows) before its power is taken.
#include "Dsp.h"

namespace SoundGen::Loudness {

// Loudest 100 ms of a short effect: what the player hears as its level.
double MomentaryMax(const Mono& clip);
// Gated average over a whole music track (400 ms blocks, quiet passages
// left out so a soft intro does not drag the figure down).
double Integrated(const Stereo& track);

}  // namespace SoundGen::Loudness
