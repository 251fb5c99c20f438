#pragma once
// The game's sound effects, each a short mono clip with the loudness it is
// mastered to (loudest 100 ms, in LUFS).
#include <string>
#include <vector>

#include "Dsp.h"

namespace SoundGen {

struct EffectClip {
    std::string name;  // file name without extension, under Sounds/
    Mono samples;
    double loudness;
};

std::vector<EffectClip> AllEffects();

}  // namespace SoundGen
