#pragma once
// A song laid out on a beat grid and mixed through a few buses, each with its
// own share of the room and the echo. The loop length is a whole number of
// bars at a tempo whose beat is a whole number of samples, and whatever rings
// past the end (release, echoes, the room) is wrapped onto the beginning, so
// the track repeats without a seam.
#include <vector>

#include "Dsp.h"
#include "Echo.h"
#include "Reverb.h"

namespace SoundGen {

class Arrangement {
public:
    Arrangement(double bpm, int bars, int beatsPerBar);

    int AddBus(double gain, double reverbSend, double echoSend);
    // Mixes a rendered note in at `beat` (may be fractional).
    void Play(int bus, const Mono& note, double beat, double gain, double pan);
    size_t At(double beat) const;
    double Seconds(double beats) const { return beats * 60.0 / bpm_; }
    int Bars() const { return bars_; }
    int BeatsPerBar() const { return beatsPerBar_; }
    size_t LoopSamples() const { return loopSamples_; }

    Stereo Render(const Reverb& reverb, const Echo& echo, double lowPassHz) const;

private:
    struct Bus {
        Stereo dry;
        double gain;
        double reverbSend;
        double echoSend;
    };
    double bpm_;
    int bars_;
    int beatsPerBar_;
    size_t loopSamples_;
    size_t totalSamples_;
    std::vector<Bus> buses_;
};

}  // namespace SoundGen
