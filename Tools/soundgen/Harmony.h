#pragma once
// Chords and scales in semitones, enough to write tunes that stay in key.
#include <string>
#include <vector>

namespace SoundGen {

struct Chord {
    int root = 0;            // pitch class, C = 0
    std::vector<int> tones;  // semitones above the root, the root (0) first

    // "C", "F#m7", "Bbmaj7", "Dsus4", "G7", "Am9", "Cadd9", "F6".
    static Chord Parse(const std::string& symbol);
    bool Has(int midi) const;
    // The chord tone nearest to `midi`; on a tie the one in direction `prefer` (+1 up, -1 down).
    int Nearest(int midi, int prefer) const;
    // The chord's tones laid out inside the octave that starts at `low`, lowest first.
    std::vector<int> Voicing(int low) const;
    // The root in the octave starting at `low`.
    int RootFrom(int low) const;
};

class Scale {
public:
    // A major scale on `tonic` (pitch class).
    explicit Scale(int tonic);
    bool Has(int midi) const;
    // Moves `steps` scale notes up (positive) or down; a note outside the scale
    // first moves to its scale neighbour in the direction of travel.
    int Step(int midi, int steps) const;
    // The tonic nearest to `midi`.
    int NearestTonic(int midi) const;
    int Tonic() const { return tonic_; }

private:
    int tonic_;
};

}  // namespace SoundGen
