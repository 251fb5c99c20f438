/*
 * Synthesizes the game's sound effects from oscillators, filtered noise and instrument notes, and
 * returns them with a name and a loudness figure. Short effects run a per-sample function through
 * Render; longer ones add notes into a buffer of fixed length with AddMono, and several of those
 * then pass through WithRoom and a closing fade. Oscillators and filters carry state from sample
 * to sample, so each sound makes its own and advances them in time order. AllEffects builds the
 * whole set on each call.
 */
#include "Effects.h"

#include <cmath>

#include "Biquad.h"
#include "Instruments.h"
#include "Oscillator.h"
#include "Reverb.h"
#include "Rng.h"

namespace SoundGen {

namespace {

using namespace Instruments;

// Frequent, small sounds sit a little under the events they accompany so a
// burst of them never tires the ear.
constexpr double kEventLoudness = -15.0;
constexpr double kSmallLoudness = -18.0;
// Win and lose use this, the highest of the three. The clips aren't scaled to these figures here;
// each figure just travels beside its samples.
constexpr double kJingleLoudness = -14.0;

template <typename F>
Mono Render(double seconds, F sample) {
    // Calls `sample` once per output sample, in order, which the oscillators and filters captured
    // by the callers rely on. Time is worked out from the index, so it doesn't drift; 0.15 seconds
    // makes 6615 samples.
    Mono out(Dsp::Samples(seconds));
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(sample(static_cast<double>(i) / kSampleRate));
    return out;
}

// Same room for every effect that has one, kept short so effects never smear.
Mono WithRoom(Mono dry, double seconds, double wet) {
    // The room works in stereo, so the clip goes in on both sides and the two tails are averaged
    // back to mono.
    Stereo in;
    in.left = dry;
    in.right = dry;
    Stereo tail = Reverb(seconds, 0.4, 0.012).Process(in);
    // Adds the tail to the untouched dry sound. The length stays that of the dry clip, so callers
    // leave silence at the end for the room to ring in.
    for (size_t i = 0; i < dry.size(); ++i) dry[i] += static_cast<float>(wet * 0.5 * (tail.left[i] + tail.right[i]));
    return dry;
}

Mono VehicleTap() {
    Oscillator tone, click;
    Biquad air = Biquad::BandPass(2400.0, 1.2);
    Rng rng(11);
    // The pitch climbs for 45 ms and then holds while the body dies away. At the 0.15 second cut
    // the body's envelope is down to about 1 percent, so the end makes no audible step.
    return Render(0.15, [&](double t) {
        double hz = Dsp::Glide(t, 560.0, 900.0, 0.045);
        double body = tone.Sine(hz) + 0.22 * click.Sine(hz * 2.0);
        double pop = air.Process(rng.Noise()) * Dsp::AttackDecay(t, 0.0008, 0.006);
        return Dsp::AttackDecay(t, 0.003, 0.032) * body + 0.25 * pop;
    });
}

Mono NoPath() {
    // Two dull bumps, the second lower: "nope".
    Oscillator sine1, buzz1, sine2, buzz2;
    Biquad soften1 = Biquad::LowPass(700.0, 0.8);
    Biquad soften2 = Biquad::LowPass(600.0, 0.8);
    return Render(0.3, [&](double t) {
        double hz1 = Dsp::Glide(t, 120.0, 104.0, 0.08);
        double one = Dsp::AttackDecay(t, 0.004, 0.035) * (sine1.Sine(hz1) + 0.5 * soften1.Process(buzz1.Pulse(hz1, 0.35)));
        double late = t - 0.105;
        double two = 0.0;
        // The second bump's oscillators and filter first run when it begins, so it starts from
        // their initial state. By then the first bump has fallen to about 6 percent.
        if (late >= 0.0) {
            double hz2 = Dsp::Glide(late, 98.0, 82.0, 0.08);
            two = 0.85 * Dsp::AttackDecay(late, 0.004, 0.04) * (sine2.Sine(hz2) + 0.5 * soften2.Process(buzz2.Pulse(hz2, 0.35)));
        }
        return one + two;
    });
}

Mono VehicleArrive() {
    Oscillator thunk, knock;
    Biquad clickFilter = Biquad::BandPass(3500.0, 1.5);
    Rng rng(23);
    // Three layers told apart by how long they last: a falling thunk with a 45 ms decay, a 14 ms
    // knock and a 4 ms click of noise that marks the contact.
    return Render(0.24, [&](double t) {
        double body = thunk.Sine(Dsp::Glide(t, 220.0, 105.0, 0.05)) * Dsp::AttackDecay(t, 0.002, 0.045);
        double wood = knock.Sine(760.0) * Dsp::AttackDecay(t, 0.001, 0.014);
        double click = clickFilter.Process(rng.Noise()) * Dsp::AttackDecay(t, 0.0006, 0.004);
        return body + 0.28 * wood + 0.5 * click;
    });
}

// A bubble: its pitch shoots up as it pops, then a smaller one follows.
Mono PassengerPop(double semitones) {
    // Twelve semitones double the pitch. The steps 0, 4 and 7 passed by AllEffects give about 480,
    // 605 and 719 Hz, a major chord spread over three pops.
    double base = 480.0 * std::pow(2.0, semitones / 12.0);
    Oscillator first, second;
    return Render(0.17, [&](double t) {
        double a = first.Sine(Dsp::Glide(t, base, base * 2.1, 0.04)) * Dsp::AttackDecay(t, 0.002, 0.03);
        double late = t - 0.038;
        double b = late > 0.0 ? second.Sine(Dsp::Glide(late, base * 1.5, base * 3.0, 0.03)) * Dsp::AttackDecay(late, 0.002, 0.022)
                              : 0.0;
        return a + 0.4 * b;
    });
}

Mono VehicleDepart() {
    // Holds the whoosh, which starts at 0.18 and lasts 0.95 seconds, with 0.02 to spare.
    Mono out(Dsp::Samples(1.15), 0.0f);
    // "Toot-toot", then the whoosh of the vehicle driving off.
    Dsp::AddMono(out, 0, Horn(660.0, 0.09), 0.55);
    Dsp::AddMono(out, Dsp::Samples(0.15), Horn(660.0, 0.12), 0.55);
    Biquad band = Biquad::BandPass(500.0, 1.6);
    Biquad band2 = Biquad::BandPass(500.0, 0.8);
    Rng rng(37);
    size_t start = Dsp::Samples(0.18);
    for (size_t i = start; i < out.size(); ++i) {
        double t = static_cast<double>(i - start) / kSampleRate;
        double length = 0.95;
        double x = t / length;
        // Rises as it passes, then fades into the distance with the pitch falling.
        double sweep = x < 0.4 ? Dsp::Glide(t, 450.0, 2600.0, 0.4 * length) : Dsp::Glide(t - 0.4 * length, 2600.0, 700.0, 0.6 * length);
        // Working out coefficients takes a sine and cosine, so it is done every 16 samples, about
        // 0.36 ms, too short a step to hear in the sweep. Counting from `start` makes the very
        // first sample set them.
        if ((i - start) % 16 == 0) {
            band.SetBandPass(sweep, 1.6);
            band2.SetBandPass(sweep * 0.5, 0.8);
        }
        // Both halves equal 1 at x = 0.4, and the two glides above meet at 2600 Hz, so the turn is
        // smooth. In the spare time past x = 1 SmoothStep stays at 1, so pow gets zero and never a
        // negative base.
        double env = x < 0.4 ? Dsp::SmoothStep(x / 0.4) : std::pow(1.0 - Dsp::SmoothStep((x - 0.4) / 0.6), 1.5);
        // Drawn once and shared, so both bands filter the same noise and sound like one rush of
        // air.
        double noise = rng.Noise();
        out[i] += static_cast<float>(env * (1.3 * band.Process(noise) + 0.5 * band2.Process(noise)));
    }
    return out;
}

Mono Win() {
    Mono out(Dsp::Samples(2.0), 0.0f);
    // C major climbing to the top C, then the whole chord rings out.
    const double arpeggio[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        size_t at = Dsp::Samples(0.1 * k);
        Dsp::AddMono(out, at, Marimba(Dsp::MidiToHz(arpeggio[k]), 0.9), 0.55);
        Dsp::AddMono(out, at, Bell(Dsp::MidiToHz(arpeggio[k] + 12), 0.25, 0.6), 0.2);
    }
    // The last arpeggio note starts at 0.3 seconds, so the chord follows it after a short breath.
    size_t chordAt = Dsp::Samples(0.45);
    for (double note : {72.0, 76.0, 79.0, 84.0, 88.0}) {
        Dsp::AddMono(out, chordAt, EPiano(Dsp::MidiToHz(note), 1.0, 0.7), 0.22);
        Dsp::AddMono(out, chordAt, Bell(Dsp::MidiToHz(note + 12), 0.5, 0.5), 0.1);
    }
    // Sparkles drifting up the pentatonic scale above the chord.
    Rng rng(41);
    const double sparkle[] = {96, 98, 100, 103, 105, 108};
    for (int k = 0; k < 9; ++k) {
        // The random delay of up to 0.03 seconds is smaller than the 0.085 spacing, so the
        // sparkles keep their order.
        size_t at = Dsp::Samples(0.55 + 0.085 * k + rng.Range(0.0, 0.03));
        // Integer division spreads nine sparkles over six notes: k = 0 to 8 picks 0, 0, 1, 2, 2,
        // 3, 4, 4, 5. The min guards the array if the loop count grows.
        Dsp::AddMono(out, at, Bell(Dsp::MidiToHz(sparkle[std::min(5, k * 6 / 9)]), 0.12, 0.4), 0.05);
    }
    out = WithRoom(out, 1.4, 0.35);
    out.resize(Dsp::Samples(2.0));
    // Has to follow WithRoom, or the room's tail would still be sounding where the clip is cut. No
    // fade-in, so the first note keeps its attack.
    Dsp::FadeEdges(out, 0.0, 0.35);
    return out;
}

Mono Lose() {
    Mono out(Dsp::Samples(1.5), 0.0f);
    // Four soft steps down, the last one held with a sigh of vibrato.
    const double notes[] = {67, 66, 65, 64};
    for (int k = 0; k < 4; ++k) {
        bool last = k == 3;
        // Notes start 0.24 seconds apart, so the short ones are let go just before the next begins
        // and their release overlaps it.
        double held = last ? 0.62 : 0.2;
        Oscillator tone, reed, vibrato;
        Biquad wah = Biquad::LowPass(400.0, 1.4);
        double hz = Dsp::MidiToHz(notes[k]);
        // Render passes only the time, so this counts samples for the filter updates. It starts at
        // zero so that the first call sets the cutoff.
        size_t step = 0;
        Mono note = Render(held + 0.25, [&](double t) {
            // The cutoff goes from 350 Hz up to 1450 and back over the note. The min stops the
            // sine at pi, or it would turn negative in the release and pull the cutoff below 350.
            if (step++ % 16 == 0) wah.SetLowPass(350.0 + 1100.0 * std::sin(kPi * std::min(1.0, t / (held + 0.1))), 1.4);
            // Vibrato grows from nothing to 1.2 percent between 0.15 and 0.35 seconds, and the
            // bend then sinks the pitch by 3 percent, about half a semitone.
            double depth = last ? 0.012 * Dsp::SmoothStep((t - 0.15) / 0.2) : 0.0;
            double bend = last ? 1.0 - 0.03 * Dsp::SmoothStep((t - 0.3) / 0.5) : 1.0;
            double f = hz * bend * (1.0 + depth * vibrato.Sine(5.0));
            // A muted, softly opening reed over a plain triangle: sad but never harsh.
            double raw = 0.7 * tone.Triangle(f) + 0.35 * wah.Process(reed.Saw(f));
            return Dsp::Adsr(t, held, 0.02, 0.3, 0.8, 0.06) * raw;
        });
        // The last note starts at 0.72 and would run to 1.59 seconds; AddMono drops what lies past
        // 1.5, and the closing fade covers the cut.
        Dsp::AddMono(out, Dsp::Samples(0.24 * k), note, 1.0);
    }
    out = WithRoom(out, 1.0, 0.25);
    out.resize(Dsp::Samples(1.5));
    Dsp::FadeEdges(out, 0.0, 0.25);
    return out;
}

Mono CoinTick(double midi) {
    double hz = Dsp::MidiToHz(midi);
    Oscillator carrier, modulator, ping;
    return Render(0.16, [&](double t) {
        // The modulation dies faster than the note, so the clink starts bright and ends close to a
        // pure tone. The factors 3.47 and 2.76 aren't whole numbers, which puts the overtones off
        // the harmonic series and makes it ring like metal.
        double index = 1.8 * std::exp(-t / 0.02);
        double metal = carrier.PhaseModulated(hz, modulator.Sine(hz * 3.47) * index);
        return Dsp::AttackDecay(t, 0.001, 0.035) * (metal + 0.3 * ping.Sine(hz * 2.76) * std::exp(-t / 0.015));
    });
}

Mono MovesToCoins() {
    Oscillator chirp;
    Mono out = Render(0.2, [&](double t) {
        return Dsp::AttackDecay(t, 0.002, 0.025) * chirp.Triangle(Dsp::Glide(t, 880.0, 1480.0, 0.03));
    });
    // The bell enters as the chirp reaches its top pitch at 0.03 seconds. Anything it has beyond
    // 0.2 seconds is dropped, because AddMono doesn't lengthen the clip.
    Dsp::AddMono(out, Dsp::Samples(0.03), Bell(Dsp::MidiToHz(95), 0.05, 0.5), 0.45);
    return out;
}

Mono ButtonTap() {
    Oscillator tone, body;
    // Band-limited so the click reads as a soft tick rather than a hiss.
    Biquad clickFilter = Biquad::BandPass(4500.0, 1.2);
    Rng rng(53);
    // All three layers are over within a few hundredths of a second; the noise, with a decay of
    // 1.5 ms, only sharpens the start.
    return Render(0.08, [&](double t) {
        double blip = tone.Sine(Dsp::Glide(t, 1250.0, 1050.0, 0.02)) * Dsp::AttackDecay(t, 0.001, 0.012);
        double thump = body.Sine(420.0) * Dsp::AttackDecay(t, 0.001, 0.008);
        double click = clickFilter.Process(rng.Noise()) * Dsp::AttackDecay(t, 0.0004, 0.0015);
        return blip + 0.5 * thump + 0.35 * click;
    });
}

Mono Booster() {
    Mono out(Dsp::Samples(1.3), 0.0f);
    // A rising shimmer of noise under a run of bells up the pentatonic scale.
    Biquad band = Biquad::BandPass(1000.0, 2.0);
    Oscillator glide, tremolo;
    Rng rng(67);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double hz = Dsp::Glide(t, 900.0, 7000.0, 0.7);
        if (i % 16 == 0) band.SetBandPass(hz, 2.0);
        // Swells for 0.5 seconds and is gone by 1.1, which leaves the last 0.2 to the bells and
        // the room.
        double env = Dsp::SmoothStep(t / 0.5) * (1.0 - Dsp::SmoothStep((t - 0.5) / 0.6));
        double swirl = glide.Sine(Dsp::Glide(t, 500.0, 2000.0, 0.7)) * (0.6 + 0.4 * tremolo.Sine(18.0));
        out[i] = static_cast<float>(env * (0.5 * band.Process(rng.Noise()) + 0.12 * swirl));
    }
    const double scale[] = {0, 2, 4, 7, 9};
    for (int k = 0; k < 14; ++k) {
        // k / 5 picks the octave and k % 5 the step of the scale: k = 0 is note 79, k = 5 is 91
        // and k = 13 is 79 + 24 + 7 = 110.
        double midi = 79 + 12 * (k / 5) + scale[k % 5];
        size_t at = Dsp::Samples(0.05 * k + rng.Range(0.0, 0.015));
        Dsp::AddMono(out, at, Bell(Dsp::MidiToHz(midi), 0.12, 0.7), 0.22);
    }
    out = WithRoom(out, 1.2, 0.4);
    out.resize(Dsp::Samples(1.3));
    Dsp::FadeEdges(out, 0.0, 0.3);
    return out;
}

Mono TrayFull() {
    Mono out(Dsp::Samples(0.62), 0.0f);
    // "Uh-oh": a gentle fall of a major third.
    Oscillator a, b;
    // The release takes this note down to about 4 percent by 0.2 seconds, where the lower one
    // starts, so the two join without a click.
    Mono high = Render(0.2, [&](double t) { return Dsp::Adsr(t, 0.14, 0.006, 0.1, 0.7, 0.02) * (a.Sine(740.0) + 0.15 * b.Sine(1480.0)); });
    Oscillator c, d;
    Mono low = Render(0.3, [&](double t) { return Dsp::Adsr(t, 0.2, 0.006, 0.15, 0.7, 0.03) * (c.Sine(587.0) + 0.15 * d.Sine(1174.0)); });
    Dsp::AddMono(out, 0, high, 1.0);
    Dsp::AddMono(out, Dsp::Samples(0.2), low, 1.0);
    // The low note ends at 0.5 seconds, so the room has 0.12 left to ring.
    return WithRoom(out, 0.6, 0.2);
}

Mono Unlock() {
    Mono out(Dsp::Samples(1.4), 0.0f);
    const double notes[] = {79, 83, 86, 91};
    for (int k = 0; k < 4; ++k) {
        size_t at = Dsp::Samples(0.08 * k);
        Dsp::AddMono(out, at, Bell(Dsp::MidiToHz(notes[k]), 0.35, 0.6), 0.4);
        // The marimba doubles each bell an octave lower, giving body under the shine.
        Dsp::AddMono(out, at, Marimba(Dsp::MidiToHz(notes[k] - 12), 0.7), 0.3);
    }
    out = WithRoom(out, 1.2, 0.35);
    out.resize(Dsp::Samples(1.4));
    Dsp::FadeEdges(out, 0.0, 0.3);
    return out;
}

}  // namespace

std::vector<EffectClip> AllEffects() {
    // Each entry is a name, the samples and a loudness figure. Numbered names are variants of one
    // effect at different pitches; the two coin ticks lie five semitones apart.
    std::vector<EffectClip> clips = {
        {"vehicle_tap", VehicleTap(), kEventLoudness},
        {"no_path", NoPath(), kEventLoudness},
        {"vehicle_arrive", VehicleArrive(), kSmallLoudness},
        {"passenger_pop_1", PassengerPop(0), kSmallLoudness},
        {"passenger_pop_2", PassengerPop(4), kSmallLoudness},
        {"passenger_pop_3", PassengerPop(7), kSmallLoudness},
        {"vehicle_depart", VehicleDepart(), kEventLoudness},
        {"win", Win(), kJingleLoudness},
        {"lose", Lose(), kJingleLoudness},
        {"coin_1", CoinTick(83), kSmallLoudness},
        {"coin_2", CoinTick(88), kSmallLoudness},
        {"moves_to_coins", MovesToCoins(), kSmallLoudness},
        {"button_tap", ButtonTap(), kSmallLoudness},
        {"booster", Booster(), kEventLoudness},
        {"tray_full", TrayFull(), kEventLoudness},
        {"unlock", Unlock(), kEventLoudness},
    };
    return clips;
}

}  // namespace SoundGen
