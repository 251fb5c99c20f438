#pragma once
// Writes tunes a phrase (four bars) at a time the way a songwriter sketches
// them: a one-bar idea, the same idea again a step higher over the next
// chord, a freer third bar and a cadence that either rests on the tonic or
// stays open. Chord tones land on the strong beats, steps fill the rest.
#include <functional>
#include <vector>

#include "Harmony.h"
#include "Rng.h"

namespace SoundGen {

struct Note {
    double beat;
    double length;  // beats
    int midi;
    double velocity;
};

// One bar of rhythm: (onset, length) pairs in beats from the bar line.
using Rhythm = std::vector<std::pair<double, double>>;
using ChordAt = std::function<const Chord&(double beat)>;

class MelodyWriter {
public:
    MelodyWriter(Scale scale, int low, int high, uint64_t seed);

    // The four bars from `beat` (four beats a bar), one rhythm a bar. With
    // `resolve` the last note is the tonic, otherwise another tone of the last chord.
    std::vector<Note> Phrase(double beat, const ChordAt& chordAt, const std::vector<Rhythm>& rhythm, bool resolve);
    // The same notes moved to start at `beat`, with the last two bars written
    // anew: the answer to a phrase.
    std::vector<Note> Answer(const std::vector<Note>& phrase, double from, double beat, const ChordAt& chordAt,
                             const std::vector<Rhythm>& rhythm, bool resolve);
    void MoveTo(int midi) { position_ = midi; }
    void SetRange(int low, int high) {
        low_ = low;
        high_ = high;
    }

private:
    std::vector<Note> Bar(double beat, const Rhythm& rhythm, const ChordAt& chordAt);
    std::vector<Note> Sequence(const std::vector<Note>& bar, double beat, const ChordAt& chordAt);
    std::vector<Note> Cadence(double beat, const Rhythm& rhythm, const ChordAt& chordAt, bool resolve);
    int Keep(int midi);
    double Accent(double onset);

    Scale scale_;
    int low_;
    int high_;
    Rng rng_;
    int position_;
    int direction_ = 1;
};

}  // namespace SoundGen
