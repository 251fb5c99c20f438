/*
 * Computes the coefficients of low-pass, high-pass, band-pass and high-shelf filters and runs
 * samples through them one at a time. The static makers build a filter and call the matching
 * setter, which works out raw coefficients and hands them to Set for scaling. Setters leave the
 * two delay values alone, so a sweep can call them between Process calls without restarting the
 * filter.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace SoundGen {

namespace {
// Clamping to 10 Hz and 0.49 of the sample rate (21609 Hz) keeps the angle strictly between 0 and
// pi, where its sine is positive, so a wild sweep value can't turn alpha to zero or below.
double Omega(double hz) { return 2.0 * kPi * std::clamp(hz, 10.0, 0.49 * kSampleRate) / kSampleRate; }
}  // namespace

Biquad Biquad::LowPass(double hz, double q) {
    Biquad f;
    f.SetLowPass(hz, q);
    return f;
}
Biquad Biquad::HighPass(double hz, double q) {
    Biquad f;
    f.SetHighPass(hz, q);
    return f;
}
Biquad Biquad::BandPass(double hz, double q) {
    Biquad f;
    f.SetBandPass(hz, q);
    return f;
}
Biquad Biquad::HighShelf(double hz, double q, double gainDb) {
    Biquad f;
    f.SetHighShelf(hz, q, gainDb);
    return f;
}

// Dividing by a0 here spares Process a division per sample.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::SetLowPass(double hz, double q) {
    double w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    Set((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetHighPass(double hz, double q) {
    double w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    Set((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetBandPass(double hz, double q) {
    // Peak gain of one at the centre, so sweeping it keeps the level steady.
    double w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    Set(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetHighShelf(double hz, double q, double gainDb) {
    // Dividing by 40 and not 20 gives the square root of the gain, as the top of the shelf ends up
    // at a squared: +6 dB gives a = 1.41 and a gain of about 2. Low frequencies keep a gain of
    // one, and 0 dB passes the signal unchanged.
    double a = std::pow(10.0, gainDb / 40.0);
    double w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    double s = 2.0 * std::sqrt(a) * alpha;
    Set(a * ((a + 1.0) + (a - 1.0) * c + s), -2.0 * a * ((a - 1.0) + (a + 1.0) * c), a * ((a + 1.0) + (a - 1.0) * c - s),
        (a + 1.0) - (a - 1.0) * c + s, 2.0 * ((a - 1.0) - (a + 1.0) * c), (a + 1.0) - (a - 1.0) * c - s);
}

double Biquad::Process(double x) {
    double y = b0_ * x + z1_;
    // Must come before the next line, because it needs z2_ as the previous sample left it.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

void Biquad::Reset() { z1_ = z2_ = 0.0; }

}  // namespace SoundGen
