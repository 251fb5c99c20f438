/*
 * Turns chord symbols into a root and semitone offsets, and fits MIDI notes to a chord or a major
 * scale. Notes are compared by pitch class, 0 to 11, so the tests hold in any octave. Scale steps
 * walk by semitones until the scale accepts a note.
 */
#include "Harmony.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace SoundGen {

namespace {
// The % operator keeps the sign of a negative number, so 12 is added back: -3 gives -3, then 9.
int PitchClass(int midi) { return ((midi % 12) + 12) % 12; }
}  // namespace

Chord Chord::Parse(const std::string& symbol) {
    static const std::map<char, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},    {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},    {"sus4", {0, 5, 7}},      {"sus2", {0, 2, 7}},     {"add9", {0, 4, 7, 14}},
        {"m9", {0, 3, 7, 10, 14}}, {"6", {0, 4, 7, 9}},     {"maj9", {0, 4, 7, 11, 14}}};
    if (symbol.empty() || !letters.count(symbol[0])) throw std::invalid_argument("bad chord symbol: " + symbol);
    Chord chord;
    chord.root = letters.at(symbol[0]);
    size_t at = 1;
    if (at < symbol.size() && (symbol[at] == '#' || symbol[at] == 'b')) {
        chord.root = PitchClass(chord.root + (symbol[at] == '#' ? 1 : -1));
        ++at;
    }
    auto quality = qualities.find(symbol.substr(at));
    if (quality == qualities.end()) throw std::invalid_argument("bad chord symbol: " + symbol);
    chord.tones = quality->second;
    return chord;
}

bool Chord::Has(int midi) const {
    int pc = PitchClass(midi - root);
    // Tones may lie past the octave: the 14 of a ninth has to match pitch class 2.
    return std::any_of(tones.begin(), tones.end(), [&](int t) { return t % 12 == pc; });
}

int Chord::Nearest(int midi, int prefer) const {
    for (int distance = 0; distance < 12; ++distance) {
        int first = midi + (prefer >= 0 ? distance : -distance);
        int second = midi - (prefer >= 0 ? distance : -distance);
        if (Has(first)) return first;
        if (Has(second)) return second;
    }
    return midi;
}

std::vector<int> Chord::Voicing(int low) const {
    std::vector<int> notes;
    // Each tone is folded into the octave from low, which can change the order: for G7 at 60 the
    // offset 10 lands on 65, below the root at 67.
    for (int t : tones) notes.push_back(low + PitchClass(root + t - low));
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

int Chord::RootFrom(int low) const { return low + PitchClass(root - low); }

Scale::Scale(int tonic) : tonic_(PitchClass(tonic)) {}

bool Scale::Has(int midi) const {
    static const bool major[12] = {true, false, true, false, true, true, false, true, false, true, false, true};
    return major[PitchClass(midi - tonic_)];
}

int Scale::Step(int midi, int steps) const {
    int direction = steps >= 0 ? 1 : -1;
    if (!Has(midi)) {
        midi += direction;
        // Reaching the neighbour uses up one step: in C, one step up from 61 ends on 62. With zero
        // steps the note still moves up into the scale.
        steps -= direction;
        if (steps * direction < 0) return midi;
    }
    for (int k = 0; k < std::abs(steps); ++k) {
        midi += direction;
        while (!Has(midi)) midi += direction;
    }
    return midi;
}

int Scale::NearestTonic(int midi) const {
    // A distance of six semitones is a tie and goes down: with tonic 0, 66 gives 60 and 67 gives
    // 72.
    int below = midi - PitchClass(midi - tonic_);
    return midi - below <= 6 ? below : below + 12;
}

}  // namespace SoundGen
