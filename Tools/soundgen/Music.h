#pragma once
// The three music loops. Each is composed from a chord plan with a seeded
// generator, so it comes out the same on every run, and rendered so that its
// end runs straight into its beginning.
#include <functional>
#include <string>
#include <vector>

#include "Dsp.h"

namespace SoundGen {

struct MusicTrack {
    std::string name;  // file name without extension, under Music/
    Stereo loop;
    double loudness;  // gated average, LUFS
};

// Renders the tracks whose names `wanted` accepts (rendering takes a few seconds each).
std::vector<MusicTrack> AllMusic(const std::function<bool(const std::string&)>& wanted);

}  // namespace SoundGen
