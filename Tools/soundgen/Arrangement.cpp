/*
 * Places mono notes on a beat grid in stereo buses, then mixes the buses down to one loop. The
 * constructor fixes the loop length and a longer working length with space for ringing; AddBus
 * sizes each bus to the latter, and Play adds notes to the bus AddBus numbered. Render leaves the
 * buses untouched: it sums them, feeds echo and room, filters each side and folds the ringing back
 * onto the loop's start. Buses have to exist before notes are played on them.
 */
#include "Arrangement.h"

#include <cmath>
#include <stdexcept>

#include "Biquad.h"

namespace SoundGen {

namespace {
// Long enough for the slowest room to fall silent after the last note.
constexpr double kTailSeconds = 9.0;
}  // namespace

Arrangement::Arrangement(double bpm, int bars, int beatsPerBar) : bpm_(bpm), bars_(bars), beatsPerBar_(beatsPerBar) {
    // At 120 bpm a beat is 44100 * 60 / 120 = 22050 samples, which passes; 110 bpm gives 24054.5
    // and is refused, since rounding would make the loop drift from the grid.
    double samplesPerBeat = kSampleRate * 60.0 / bpm;
    if (std::fabs(samplesPerBeat - std::round(samplesPerBeat)) > 1e-9)
        throw std::invalid_argument("a beat at this tempo is not a whole number of samples");
    loopSamples_ = static_cast<size_t>(std::llround(samplesPerBeat)) * bars * beatsPerBar;
    totalSamples_ = loopSamples_ + Dsp::Samples(kTailSeconds);
}

int Arrangement::AddBus(double gain, double reverbSend, double echoSend) {
    Bus bus{{}, gain, reverbSend, echoSend};
    bus.dry.Resize(totalSamples_);
    buses_.push_back(std::move(bus));
    return static_cast<int>(buses_.size()) - 1;
}

// Rounds the full product once instead of adding up beats, so errors don't build up. Beat 1.5 at
// 120 bpm is sample 33075.
size_t Arrangement::At(double beat) const {
    return static_cast<size_t>(std::llround(beat * kSampleRate * 60.0 / bpm_));
}

void Arrangement::Play(int bus, const Mono& note, double beat, double gain, double pan) {
    // An unknown bus number throws through at(). A note that runs past the working length is cut
    // by AddPanned.
    Dsp::AddPanned(buses_.at(bus).dry, At(beat), note, gain, pan);
}

Stereo Arrangement::Render(const Reverb& reverb, const Echo& echo, double lowPassHz) const {
    Stereo mix, roomIn, echoIn;
    mix.Resize(totalSamples_);
    roomIn.Resize(totalSamples_);
    echoIn.Resize(totalSamples_);
    for (const Bus& bus : buses_) {
        for (size_t i = 0; i < totalSamples_; ++i) {
            // The sends below are taken after the bus gain, so turning a bus down lowers its room
            // and echo with it.
            float l = static_cast<float>(bus.gain) * bus.dry.left[i];
            float r = static_cast<float>(bus.gain) * bus.dry.right[i];
            mix.left[i] += l;
            mix.right[i] += r;
            roomIn.left[i] += static_cast<float>(bus.reverbSend) * l;
            roomIn.right[i] += static_cast<float>(bus.reverbSend) * r;
            echoIn.left[i] += static_cast<float>(bus.echoSend) * l;
            echoIn.right[i] += static_cast<float>(bus.echoSend) * r;
        }
    }
    Stereo echoes = echo.Process(echoIn);
    // The echoes go into the room too, so they melt into the tail instead of standing apart.
    for (size_t i = 0; i < totalSamples_; ++i) {
        roomIn.left[i] += 0.5f * echoes.left[i];
        roomIn.right[i] += 0.5f * echoes.right[i];
    }
    Stereo room = reverb.Process(roomIn);
    Stereo loop;
    loop.Resize(loopSamples_);
    auto side = [&](const Mono& dry, const Mono& wet, const Mono& rep, Mono& out) {
        // Both filters are made anew for each call, so left and right don't share state. They run
        // over the unfolded timeline, and only their output is wrapped; filtering the finished
        // loop would start from silence and leave a step at the seam.
        Biquad lowCut = Biquad::HighPass(30.0, 0.7);
        Biquad soften = Biquad::LowPass(lowPassHz, 0.6);
        for (size_t i = 0; i < totalSamples_; ++i) {
            double y = soften.Process(lowCut.Process(dry[i] + wet[i] + rep[i]));
            // With a loop of 352800 samples, sample 352810 lands on 10. The modulo also copes with
            // a loop shorter than the tail, which then wraps more than once.
            out[i % loopSamples_] += static_cast<float>(y);
        }
    };
    side(mix.left, room.left, echoes.left, loop.left);
    side(mix.right, room.right, echoes.right, loop.right);
    return loop;
}

}  // namespace SoundGen
