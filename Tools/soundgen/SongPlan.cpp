/*
 * Turns sections of chord symbols into a flat list of bars whose chords carry absolute beats. The
 * constructor does all the parsing; the other methods only look things up.
 */
#include "SongPlan.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace SoundGen {

SongPlan::SongPlan(const std::vector<Section>& sections, int beatsPerBar) : beatsPerBar_(beatsPerBar) {
    for (const Section& section : sections) {
        for (const std::string& text : section.bars) {
            std::istringstream words(text);
            std::vector<Chord> chords;
            for (std::string symbol; words >> symbol;) chords.push_back(Chord::Parse(symbol));
            if (chords.empty() || chords.size() > 2) throw std::invalid_argument("a bar holds one or two chords: " + text);
            Bar bar{section.name, {}};
            // With four beats to the bar, "F G7" as bar 6 gives F at beat 24 and G7 at beat 26,
            // two beats each.
            double start = static_cast<double>(bars_.size()) * beatsPerBar;
            double each = static_cast<double>(beatsPerBar) / chords.size();
            for (size_t k = 0; k < chords.size(); ++k) bar.chords.push_back({start + k * each, each, chords[k]});
            bars_.push_back(std::move(bar));
        }
    }
}

const Chord& SongPlan::At(double beat) const {
    // Beats outside the song wrap round: in one of 160 beats, 160 reads as 0 and -1 as 159.
    double wrapped = std::fmod(beat, Beats());
    if (wrapped < 0.0) wrapped += Beats();
    const Bar& bar = bars_.at(static_cast<size_t>(wrapped / beatsPerBar_));
    // Searches from the back for the last chord already begun; the tolerance keeps rounding from
    // picking the one before.
    for (size_t k = bar.chords.size(); k-- > 0;)
        if (wrapped + 1e-9 >= bar.chords[k].beat) return bar.chords[k].chord;
    return bar.chords.front().chord;
}

bool SongPlan::LastBarOfSection(int bar) const {
    return bar + 1 >= Bars() || bars_[bar + 1].section != bars_[bar].section;
}

int SongPlan::Start(const std::string& section) const {
    for (int b = 0; b < Bars(); ++b)
        if (bars_[b].section == section) return b;
    throw std::invalid_argument("no section named " + section);
}

std::vector<ChordSpan> SongPlan::Spans(int bar) const { return bars_.at(bar).chords; }

std::vector<ChordSpan> SongPlan::Joined() const {
    std::vector<ChordSpan> spans;
    for (const Bar& bar : bars_) {
        for (const ChordSpan& span : bar.chords) {
            // Merges across bar and section lines, but not from the last bar round to the first.
            if (!spans.empty() && spans.back().chord.root == span.chord.root && spans.back().chord.tones == span.chord.tones)
                spans.back().length += span.length;
            else
                spans.push_back(span);
        }
    }
    return spans;
}

}  // namespace SoundGen
