#pragma once
// A phase accumulator that can change frequency every sample, so pitch sweeps
// and vibrato stay continuous. Saw and pulse are band-limited (PolyBLEP).
namespace SoundGen {

class Oscillator {
public:
    explicit Oscillator(double phase = 0.0) : phase_(phase) {}

    double Sine(double hz);
    double Saw(double hz);
    double Pulse(double hz, double width);
    double Triangle(double hz);
    // Sine whose phase is pushed by `modulation` (radians): the core of FM tones.
    double PhaseModulated(double hz, double modulation);

private:
    double Advance(double hz);
    double phase_;
    double triangleState_ = 0.0;
};

}  // namespace SoundGen
