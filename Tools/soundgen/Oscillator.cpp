/*
 * Produces one sample per call from a phase counted in cycles, from 0 up to 1. Each waveform reads
 * the phase first and then advances it by hz / kSampleRate, so the frequency may change between
 * calls without a jump.
 */
#include "Oscillator.h"

#include <cmath>

#include "Dsp.h"

namespace SoundGen {

double Oscillator::Advance(double hz) {
    double dt = hz / kSampleRate;
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return dt;
}

double Oscillator::Sine(double hz) {
    double value = std::sin(2.0 * kPi * phase_);
    Advance(hz);
    return value;
}

double Oscillator::PhaseModulated(double hz, double modulation) {
    double value = std::sin(2.0 * kPi * phase_ + modulation);
    Advance(hz);
    return value;
}

double Oscillator::Saw(double hz) {
    double dt = hz / kSampleRate;
    double value = 2.0 * phase_ - 1.0 - Dsp::PolyBlep(phase_, dt);
    Advance(hz);
    return value;
}

double Oscillator::Pulse(double hz, double width) {
    double dt = hz / kSampleRate;
    double value = phase_ < width ? 1.0 : -1.0;
    value += Dsp::PolyBlep(phase_, dt);
    // Moves the falling edge to phase 0, where PolyBlep expects a step: with width 0.25, phase
    // 0.25 becomes 1.0 and wraps to 0.
    double shifted = phase_ + (1.0 - width);
    shifted -= std::floor(shifted);
    value -= Dsp::PolyBlep(shifted, dt);
    Advance(hz);
    return value;
}

double Oscillator::Triangle(double hz) {
    // A leaky integral of a band-limited square keeps the triangle clean at high pitches.
    double dt = hz / kSampleRate;
    // Pulse already advances the phase, so there is no Advance here; a second one would double the
    // pitch.
    double square = Pulse(hz, 0.5);
    triangleState_ = (1.0 - 0.5 * dt) * triangleState_ + 4.0 * dt * square;
    return triangleState_;
}

}  // namespace SoundGen
