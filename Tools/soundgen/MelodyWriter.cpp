#include "MelodyWriter.h"

#include <cmath>
#include <cstdlib>

namespace SoundGen {

namespace {
bool Strong(double onset) { return std::fabs(onset - std::round(onset)) < 1e-9 && static_cast<int>(std::round(onset)) % 2 == 0; }
}  // namespace

MelodyWriter::MelodyWriter(Scale scale, int low, int high, uint64_t seed)
    : scale_(scale), low_(low), high_(high), rng_(seed), position_((low + high) / 2) {}

int MelodyWriter::Keep(int midi) {
    // Turn round at the edges of the range instead of leaving it.
    if (midi > high_) {
        direction_ = -1;
        return scale_.Step(high_, -rng_.Index(2));
    }
    if (midi < low_) {
        direction_ = 1;
        return scale_.Step(low_, rng_.Index(2));
    }
    return midi;
}

double MelodyWriter::Accent(double onset) {
    double base = Strong(onset) ? 1.0 : (std::fabs(onset - std::round(onset)) < 1e-9 ? 0.88 : 0.78);
    return base * rng_.Range(0.93, 1.0);
}

std::vector<Note> MelodyWriter::Bar(double beat, const Rhythm& rhythm, const ChordAt& chordAt) {
    std::vector<Note> notes;
    for (size_t k = 0; k < rhythm.size(); ++k) {
        auto [onset, length] = rhythm[k];
        const Chord& chord = chordAt(beat + onset);
        if (rng_.Chance(0.25)) direction_ = -direction_;
        int pitch;
        if (k == 0) {
            pitch = chord.Nearest(scale_.Step(position_, direction_), direction_);
        } else {
            static const int kSteps[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3};
            int step = kSteps[rng_.Index(10)];
            pitch = scale_.Step(position_, direction_ * step);
            if (Strong(onset) || length >= 1.0) {
                pitch = chord.Nearest(pitch, direction_);
                // Pulled back onto the note just played: go on to the next chord tone instead.
                if (step != 0 && pitch == position_) {
                    pitch += direction_;
                    while (!chord.Has(pitch)) pitch += direction_;
                }
            }
        }
        position_ = Keep(pitch);
        notes.push_back({beat + onset, length, position_, Accent(onset)});
    }
    return notes;
}

std::vector<Note> MelodyWriter::Sequence(const std::vector<Note>& bar, double beat, const ChordAt& chordAt) {
    // The same shape moved so that it starts on a tone of the new chord.
    std::vector<Note> notes;
    if (bar.empty()) return notes;
    // Move to the next tone of the new chord above (mostly) or below the old
    // start, never onto the same note: a sequence has to be heard to move.
    const Chord& first = chordAt(beat);
    int from = bar.front().midi;
    int way = rng_.Chance(0.65) ? 1 : -1;
    if (from + 4 > high_) way = -1;
    if (from - 4 < low_) way = 1;
    // The shift counts scale steps, so the copy keeps the key and its shape.
    int steps = 0;
    int start = from;
    do {
        start = scale_.Step(start, way);
        ++steps;
    } while (!first.Has(start) && steps < 7);
    double origin = bar.front().beat - std::fmod(bar.front().beat, 4.0);
    for (const Note& n : bar) {
        double onset = n.beat - origin;
        int pitch = scale_.Step(n.midi, steps * way);
        if (Strong(onset)) pitch = chordAt(beat + onset).Nearest(pitch, 1);
        position_ = Keep(pitch);
        notes.push_back({beat + onset, n.length, position_, n.velocity});
    }
    return notes;
}

std::vector<Note> MelodyWriter::Cadence(double beat, const Rhythm& rhythm, const ChordAt& chordAt, bool resolve) {
    const Chord& last = chordAt(beat + rhythm.back().first);
    int target = resolve ? scale_.NearestTonic(position_) : last.Nearest(position_, -1);
    if (!resolve && target % 12 == scale_.Tonic()) target = last.Nearest(scale_.Step(target, 1), 1);
    target = Keep(target);
    std::vector<Note> notes;
    for (size_t k = 0; k < rhythm.size(); ++k) {
        auto [onset, length] = rhythm[k];
        int pitch = target;
        size_t left = rhythm.size() - 1 - k;
        if (left > 0) {
            // Walk towards the goal so the phrase arrives by step; from far away
            // close in one step at a time instead of leaping.
            // Already there: drop below and climb back up to it.
            int side = position_ > target ? 1 : -1;
            int approach = scale_.Step(target, static_cast<int>(left) * side);
            bool between = position_ == target || std::abs(approach - target) <= std::abs(position_ - target);
            pitch = between ? approach : scale_.Step(position_, -side);
            if (pitch > high_ || pitch < low_) pitch = target;
            if (Strong(onset)) pitch = chordAt(beat + onset).Nearest(pitch, target > pitch ? 1 : -1);
        }
        position_ = pitch;
        notes.push_back({beat + onset, length, pitch, Accent(onset)});
    }
    return notes;
}

std::vector<Note> MelodyWriter::Phrase(double beat, const ChordAt& chordAt, const std::vector<Rhythm>& rhythm, bool resolve) {
    direction_ = 1;
    std::vector<Note> notes = Bar(beat, rhythm[0], chordAt);
    std::vector<Note> second = Sequence(notes, beat + 4.0, chordAt);
    notes.insert(notes.end(), second.begin(), second.end());
    direction_ = -1;
    std::vector<Note> third = Bar(beat + 8.0, rhythm[2], chordAt);
    notes.insert(notes.end(), third.begin(), third.end());
    std::vector<Note> end = Cadence(beat + 12.0, rhythm[3], chordAt, resolve);
    notes.insert(notes.end(), end.begin(), end.end());
    return notes;
}

std::vector<Note> MelodyWriter::Answer(const std::vector<Note>& phrase, double from, double beat, const ChordAt& chordAt,
                                       const std::vector<Rhythm>& rhythm, bool resolve) {
    std::vector<Note> notes;
    for (const Note& n : phrase)
        if (n.beat - from < 8.0) notes.push_back({n.beat - from + beat, n.length, n.midi, n.velocity});
    if (!notes.empty()) position_ = notes.back().midi;
    direction_ = rng_.Chance(0.5) ? 1 : -1;
    std::vector<Note> third = Bar(beat + 8.0, rhythm[2], chordAt);
    notes.insert(notes.end(), third.begin(), third.end());
    std::vector<Note> end = Cadence(beat + 12.0, rhythm[3], chordAt, resolve);
    notes.insert(notes.end(), end.begin(), end.end());
    return notes;
}

}  // namespace SoundGen
