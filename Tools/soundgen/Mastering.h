#pragma once
// Brings every clip to its loudness target while keeping its peaks safely
// under full scale, so no effect jumps out of the mix or clips on playback.
#include "Dsp.h"

namespace SoundGen::Mastering {

// Highest sample level allowed before encoding; the lossy encoder adds a few
// tenths of a decibel on top, and the files must stay under -1 dBFS.
constexpr double kCeilingDb = -1.6;
constexpr double kFileCeilingDb = -1.1;

constexpr double kLeadIn = 0.004;
constexpr double kLeadOut = 0.012;

// Gain to `loudness` (loudest 100 ms), lowered further if a peak would pass the ceiling.
Mono Effect(Mono clip, double loudness);
// Gain to `loudness` (gated average), a soft knee for the rare highest peaks, then the ceiling.
// Every step works sample by sample, so a seamless loop stays seamless.
Stereo Music(Stereo track, double loudness);

}  // namespace SoundGen::Mastering
