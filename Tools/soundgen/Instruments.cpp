/*
 * Synthesizes single notes and drum hits as mono clips. A voice sets up its oscillators and
 * filters, then hands Render a lambda that computes one sample at time t, and Finish fades out the
 * end. The lambda captures that state by reference, so phase and filter memory carry over from
 * sample to sample. Pluck runs its own loop around a delay line instead. Voices given an Rng
 * advance the caller's generator, so the order and length of the notes change what later ones
 * draw.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Oscillator.h"

namespace SoundGen::Instruments {

namespace {

// Calls sample exactly once per output sample, in time order. Skipping or repeating a call would
// shift the pitch and filter state of the voices, which advance on each call.
template <typename F>
Mono Render(double seconds, F sample) {
    Mono out(Dsp::Samples(seconds));
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(sample(static_cast<double>(i) / kSampleRate));
    return out;
}

// Ends every note exactly at zero, whatever the envelope left.
Mono Finish(Mono clip) {
    Dsp::FadeEdges(clip, 0.0, 0.01);
    return clip;
}

}  // namespace

Mono Bell(double hz, double decay, double brightness) {
    Oscillator carrier, modulator, upper, upperMod;
    return Finish(Render(decay * 6.0, [&](double t) {
        // The modulation starts at 2.6 times brightness and sinks to 0.4 times, so the strike is
        // bright and the ring purer.
        double index = brightness * (0.4 + 2.2 * std::exp(-t / 0.05));
        double m = modulator.Sine(hz * 3.5) * index;
        double body = carrier.PhaseModulated(hz, m);
        double shimmer = upper.PhaseModulated(hz * 2.0, upperMod.Sine(hz * 7.0) * index * 0.5);
        return Dsp::AttackDecay(t, 0.0015, decay) * (0.8 * body + 0.25 * shimmer * std::exp(-t / (decay * 0.4)));
    }));
}

Mono Marimba(double hz, double velocity) {
    Oscillator f1, f2, f3;
    // Higher bars ring shorter: 440 Hz gives 0.68 s, with 0.8 s as the limit below 200 Hz and 0.25
    // s above 1300 Hz.
    double decay = std::clamp(0.9 - hz / 2000.0, 0.25, 0.8);
    return Finish(Render(decay * 5.0, [&](double t) {
        double attack = Dsp::SmoothStep(t / 0.0015);
        double v = f1.Sine(hz) * std::exp(-t / decay) + 0.32 * velocity * f2.Sine(hz * 3.93) * std::exp(-t / 0.07) +
                   0.1 * velocity * f3.Sine(hz * 9.7) * std::exp(-t / 0.018);
        return attack * velocity * v;
    }));
}

Mono EPiano(double hz, double held, double velocity) {
    Oscillator carrier, modulator, tine, tineMod;
    double release = 0.3;
    return Finish(Render(held + release * 5.0, [&](double t) {
        double index = (0.3 + 1.6 * velocity * std::exp(-t / 0.4));
        double body = carrier.PhaseModulated(hz, modulator.Sine(hz) * index);
        double clang = tine.PhaseModulated(hz * 4.0, tineMod.Sine(hz * 14.0) * 0.8) * std::exp(-t / 0.025);
        double env = Dsp::Adsr(t, held, 0.002, 1.3, 0.35, release);
        return env * velocity * (body + 0.22 * velocity * clang);
    }));
}

Mono PadVoice(double hz, double held, double detuneCents, double brightness, Rng& rng) {
    Oscillator a(rng.Uniform()), b(rng.Uniform()), sub(rng.Uniform());
    Biquad filter = Biquad::LowPass(hz * 2.0, 0.6);
    // Cents to a frequency ratio: 12 cents give about 1.007. One saw is multiplied and the other
    // divided by it, so the pair stays centred on hz.
    double up = std::pow(2.0, detuneCents / 1200.0);
    double release = 1.2;
    size_t step = 0;
    return Finish(Render(held + release * 5.0, [&](double t) {
        // The cutoff is updated every 32 samples, starting with the first, so the constructor's
        // cutoff is replaced before any sound passes.
        if (step++ % 32 == 0) {
            // The filter opens as the note swells and drifts a little, so long chords breathe.
            double open = Dsp::SmoothStep(t / 1.2);
            double cutoff = hz * (1.5 + brightness * (2.0 + 3.0 * open)) * (1.0 + 0.08 * std::sin(2.0 * kPi * 0.3 * t));
            filter.SetLowPass(std::min(cutoff, 7000.0), 0.6);
        }
        double raw = 0.5 * (a.Saw(hz * up) + b.Saw(hz / up)) + 0.3 * sub.Sine(hz);
        return Dsp::Adsr(t, held, 0.5, 1.5, 0.75, release) * filter.Process(raw);
    }));
}

Mono Pluck(double hz, double velocity, double brightness, double sustain, Rng& rng) {
    // The loop is the delay line, a two-tap average (half a sample) and an
    // allpass that supplies the fraction of a sample the pitch needs.
    double period = kSampleRate / hz - 0.5;
    size_t length = std::max<size_t>(2, static_cast<size_t>(period));
    double frac = period - static_cast<double>(length);
    // An allpass with this coefficient delays low frequencies by about frac samples. At 48000
    // samples per second, 440 Hz would need 108.59 samples: 108 in the line, 0.59 here,
    // coefficient 0.257.
    double coeff = (1.0 - frac) / (1.0 + frac);
    std::vector<double> line(length);
    Biquad excite = Biquad::LowPass(std::min(hz * (2.0 + 10.0 * brightness), 12000.0), 0.7);
    double mean = 0.0;
    for (double& s : line) mean += (s = excite.Process(rng.Noise()));
    mean /= static_cast<double>(length);
    // The averaging and the allpass both pass a constant offset unchanged, so one left in the line
    // would fade only by the loss factor.
    for (double& s : line) s -= mean;
    // Loss per round trip so that the string falls by 60 dB in `sustain` seconds.
    double loss = std::pow(10.0, -3.0 / (sustain * hz));
    Mono out(Dsp::Samples(sustain + 0.05));
    double previous = 0.0, apIn = 0.0, apOut = 0.0;
    size_t pos = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double x = line[pos];
        double average = 0.5 * (x + previous);
        previous = x;
        // First-order allpass: it needs the input and output of the previous sample, so apIn and
        // apOut are updated only after y is known.
        double y = coeff * average + apIn - coeff * apOut;
        apIn = average;
        apOut = y;
        line[pos] = loss * y;
        pos = (pos + 1) % length;
        double t = static_cast<double>(i) / kSampleRate;
        out[i] = static_cast<float>(velocity * x * Dsp::SmoothStep(t / 0.002));
    }
    return Finish(out);
}

Mono Flute(double hz, double held, double velocity, Rng& rng) {
    Oscillator tone, vibrato(rng.Uniform());
    Biquad breath = Biquad::BandPass(hz * 2.0, 2.0);
    double release = 0.25;
    return Finish(Render(held + release * 5.0, [&](double t) {
        // Vibrato grows from 0.25 s to 0.65 s, up to 0.4 percent of the pitch, or 1.76 Hz at 440
        // Hz.
        double depth = 0.004 * Dsp::SmoothStep((t - 0.25) / 0.4);
        double f = hz * (1.0 + depth * vibrato.Sine(5.2));
        double phase = tone.Sine(f);
        // A sine shaped with a little asymmetry gives the soft 2nd and 3rd harmonics.
        double body = phase + 0.18 * (2.0 * phase * phase - 1.0) + 0.05 * phase * phase * phase;
        double air = breath.Process(rng.Noise()) * (0.07 + 0.1 * std::exp(-t / 0.06));
        return Dsp::Adsr(t, held, 0.06, 0.4, 0.85, release) * velocity * (body + air);
    }));
}

Mono SoftLead(double hz, double held, double velocity) {
    Oscillator osc, vibrato;
    Biquad filter = Biquad::LowPass(hz * 6.0, 0.8);
    double release = 0.08;
    size_t step = 0;
    return Finish(Render(held + release * 6.0, [&](double t) {
        if (step++ % 16 == 0) filter.SetLowPass(std::min(hz * (2.5 + 6.0 * std::exp(-t / 0.08)), 9000.0), 0.8);
        double depth = 0.003 * Dsp::SmoothStep((t - 0.2) / 0.3);
        double raw = osc.Pulse(hz * (1.0 + depth * vibrato.Sine(5.5)), 0.3);
        return Dsp::Adsr(t, held, 0.004, 0.18, 0.6, release) * velocity * 0.6 * filter.Process(raw);
    }));
}

Mono Bass(double hz, double held, double velocity, double bite) {
    Oscillator sine, saw;
    Biquad filter = Biquad::LowPass(hz * 4.0, 0.9);
    double release = 0.07;
    size_t step = 0;
    return Finish(Render(held + release * 6.0, [&](double t) {
        if (step++ % 16 == 0) filter.SetLowPass(hz * (1.8 + 6.0 * bite * std::exp(-t / 0.06)), 0.9);
        // The sine bypasses the filter, so the low end keeps its weight while the saw darkens.
        double raw = 0.7 * sine.Sine(hz) + 0.45 * filter.Process(saw.Saw(hz));
        return Dsp::Adsr(t, held, 0.004, 0.3, 0.7, release) * velocity * raw;
    }));
}

Mono Horn(double hz, double held) {
    Oscillator a, b;
    Biquad filter = Biquad::LowPass(hz * 3.0, 1.2);
    return Finish(Render(held + 0.08, [&](double t) {
        double bend = 1.0 - 0.03 * std::exp(-t / 0.02);
        // A ratio of 1.26 is about four semitones, a major third; both tones share the bend, so
        // the interval holds.
        double raw = a.Pulse(hz * bend, 0.4) + 0.8 * b.Pulse(hz * 1.26 * bend, 0.4);
        return Dsp::Adsr(t, held, 0.008, 0.1, 0.8, 0.025) * 0.5 * filter.Process(raw);
    }));
}

Mono Kick(double velocity) {
    Oscillator body;
    return Finish(Render(0.45, [&](double t) {
        double hz = 48.0 + 95.0 * std::exp(-t / 0.035);
        double click = std::exp(-t / 0.003) * 0.3;
        return velocity * Dsp::AttackDecay(t, 0.001, 0.16) * (body.Sine(hz) + click * body.Sine(hz * 6.0));
    }));
}

Mono Snare(double velocity, Rng& rng) {
    Oscillator tone;
    Biquad noiseFilter = Biquad::BandPass(3200.0, 0.7);
    return Finish(Render(0.3, [&](double t) {
        double noise = noiseFilter.Process(rng.Noise()) * Dsp::AttackDecay(t, 0.001, 0.07);
        double body = tone.Sine(185.0 + 40.0 * std::exp(-t / 0.01)) * Dsp::AttackDecay(t, 0.001, 0.04);
        return velocity * (0.9 * noise + 0.55 * body);
    }));
}

Mono Clap(double velocity, Rng& rng) {
    Biquad filter = Biquad::BandPass(1400.0, 1.4);
    return Finish(Render(0.35, [&](double t) {
        // A few quick bursts before the main one: hands never meet at once.
        double env = 0.0;
        // The bursts start at 0, 9 and 18 ms and the main one at 27 ms. The envelope gets negative
        // times before each later start and has to be zero there.
        for (int k = 0; k < 3; ++k) env += 0.6 * Dsp::AttackDecay(t - k * 0.009, 0.0008, 0.004);
        env += Dsp::AttackDecay(t - 0.027, 0.001, 0.09);
        return velocity * filter.Process(rng.Noise()) * env * 1.4;
    }));
}

Mono HiHat(double velocity, double decay, Rng& rng) {
    Biquad high = Biquad::HighPass(7000.0, 0.7);
    Biquad soften = Biquad::LowPass(13000.0, 0.7);
    return Finish(Render(decay * 6.0, [&](double t) {
        return velocity * soften.Process(high.Process(rng.Noise())) * Dsp::AttackDecay(t, 0.0008, decay);
    }));
}

Mono Shaker(double velocity, Rng& rng) {
    Biquad band = Biquad::BandPass(6500.0, 1.0);
    return Finish(Render(0.12, [&](double t) {
        // The max holds the decay at 1 during the 12 ms rise; without it the factor would start
        // near 1.6.
        double env = Dsp::SmoothStep(t / 0.012) * std::exp(-std::max(0.0, t - 0.012) / 0.025);
        return velocity * band.Process(rng.Noise()) * env;
    }));
}

Mono Rim(double velocity) {
    Oscillator a, b;
    return Finish(Render(0.15, [&](double t) {
        return velocity * Dsp::AttackDecay(t, 0.0005, 0.018) * (0.7 * a.Sine(1750.0) + 0.5 * b.Sine(820.0));
    }));
}

Mono Tom(double hz, double velocity) {
    Oscillator body;
    return Finish(Render(0.5, [&](double t) {
        // The pitch drops from 1.5 times hz towards hz: a 120 Hz tom starts at 180 Hz.
        return velocity * Dsp::AttackDecay(t, 0.001, 0.12) * body.Sine(hz * (1.0 + 0.5 * std::exp(-t / 0.03)));
    }));
}

}  // namespace SoundGen::Instruments
