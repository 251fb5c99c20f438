#pragma once
// The voices the effects and the music are played on. Each call renders one
// note, starting from silence and ending once it has died away; `held` is how
// long the key is down, the release comes after it.
#include "Dsp.h"
#include "Rng.h"

namespace SoundGen::Instruments {

// Glassy FM bell (glockenspiel, chimes, sparkles).
Mono Bell(double hz, double decay, double brightness);
// Wooden bar: a strong fundamental and two quickly dying overtones.
Mono Marimba(double hz, double velocity);
// FM electric piano with a short metallic tine at the start.
Mono EPiano(double hz, double held, double velocity);
// One side of a pad: two slightly detuned saws under a slowly opening low-pass.
Mono PadVoice(double hz, double held, double detuneCents, double brightness, Rng& rng);
// Plucked string (harp, pizzicato): a burst of noise circulating in a damped delay.
Mono Pluck(double hz, double velocity, double brightness, double sustain, Rng& rng);
// Breathy sine lead with a vibrato that comes in after the attack.
Mono Flute(double hz, double held, double velocity, Rng& rng);
// Soft pulse lead whose filter closes after each attack.
Mono SoftLead(double hz, double held, double velocity);
// Round synth bass; `bite` in [0, 1] opens the filter on the attack.
Mono Bass(double hz, double held, double velocity, double bite);
// Cute two-tone car horn.
Mono Horn(double hz, double held);

Mono Kick(double velocity);
Mono Snare(double velocity, Rng& rng);
Mono Clap(double velocity, Rng& rng);
Mono HiHat(double velocity, double decay, Rng& rng);
Mono Shaker(double velocity, Rng& rng);
Mono Rim(double velocity);
Mono Tom(double hz, double velocity);

}  // namespace SoundGen::Instruments
