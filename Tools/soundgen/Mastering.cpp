#include "Mastering.h"

#include <algorithm>
#include <cmath>

#include "Loudness.h"

namespace SoundGen::Mastering {

namespace {

float SoftKnee(float x, float knee) {
    float a = std::fabs(x);
    if (a <= knee) return x;
    float over = (a - knee) / (1.0f - knee);
    float shaped = knee + (1.0f - knee) * std::tanh(over);
    return x < 0.0f ? -shaped : shaped;
}

}  // namespace

Mono Effect(Mono clip, double loudness) {
    double gain = Dsp::DbToGain(loudness - Loudness::MomentaryMax(clip));
    double ceiling = Dsp::DbToGain(kCeilingDb);
    gain = std::min(gain, ceiling / Dsp::Peak(clip));
    Dsp::Scale(clip, gain);
    // A fade at the tail and a few milliseconds of silence around the clip: the
    // lossy encoder smears a sharp attack slightly backwards in time, and the
    // silence keeps that smear off the very first and last samples.
    Dsp::FadeEdges(clip, 0.0, 0.015);
    Mono padded(Dsp::Samples(kLeadIn), 0.0f);
    padded.insert(padded.end(), clip.begin(), clip.end());
    padded.resize(padded.size() + Dsp::Samples(kLeadOut), 0.0f);
    return padded;
}

Stereo Music(Stereo track, double loudness) {
    Dsp::Scale(track, Dsp::DbToGain(loudness - Loudness::Integrated(track)));
    for (auto* side : {&track.left, &track.right})
        for (float& s : *side) s = SoftKnee(s, 0.75f);
    double peak = Dsp::Peak(track), ceiling = Dsp::DbToGain(kCeilingDb);
    if (peak > ceiling) Dsp::Scale(track, ceiling / peak);
    return track;
}

}  // namespace SoundGen::Mastering
