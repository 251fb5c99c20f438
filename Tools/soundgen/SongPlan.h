#pragma once
// The chord chart of a song: named sections of bars, one or two chords a bar
// ("F" or "F G7", the second taking the second half of the bar).
#include <string>
#include <vector>

#include "Harmony.h"

namespace SoundGen {

struct Section {
    std::string name;
    std::vector<std::string> bars;
};

// A stretch of one chord, in beats from the start of the song.
struct ChordSpan {
    double beat;
    double length;
    Chord chord;
};

class SongPlan {
public:
    SongPlan(const std::vector<Section>& sections, int beatsPerBar);

    int Bars() const { return static_cast<int>(bars_.size()); }
    double Beats() const { return Bars() * static_cast<double>(beatsPerBar_); }
    // The chord sounding at `beat`; past the end it wraps round, as the loop does.
    const Chord& At(double beat) const;
    const std::string& SectionOf(int bar) const { return bars_.at(bar).section; }
    bool LastBarOfSection(int bar) const;
    // First bar of the section's first appearance.
    int Start(const std::string& section) const;
    // The chords of one bar.
    std::vector<ChordSpan> Spans(int bar) const;
    // The whole chart with repeated chords joined (for sustained parts).
    std::vector<ChordSpan> Joined() const;

private:
    struct Bar {
        std::string section;
        std::vector<ChordSpan> chords;
    };
    int beatsPerBar_;
    std::vector<Bar> bars_;
};

}  // namespace SoundGen
