#pragma once
// Second-order filter section with the usual audio shapes. The coefficients can
// be changed while running, which the sweeps of whooshes and pads rely on.
namespace SoundGen {

class Biquad {
public:
    static Biquad LowPass(double hz, double q);
    static Biquad HighPass(double hz, double q);
    static Biquad BandPass(double hz, double q);
    static Biquad HighShelf(double hz, double q, double gainDb);

    void SetLowPass(double hz, double q);
    void SetHighPass(double hz, double q);
    void SetBandPass(double hz, double q);
    void SetHighShelf(double hz, double q, double gainDb);

    double Process(double x);
    void Reset();

private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

}  // namespace SoundGen
