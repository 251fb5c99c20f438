/*
 * Composes three looping pieces and renders each to stereo. Each track function lays out its
 * chords in a SongPlan, has a MelodyWriter write notes over them, places instrument sounds by beat
 * on the buses of an Arrangement, and last calls Render with a reverb and an echo. Plan, melody
 * and sounds share one time scale, beats counted from the start of the song, so harmony can be
 * looked up by beat wherever it is needed. One Rng per track serves its random choices, which
 * makes their order part of the result. AllMusic is the way in.
 */
#include "Music.h"

#include <cmath>

#include "Arrangement.h"
#include "Instruments.h"
#include "MelodyWriter.h"
#include "SongPlan.h"

namespace SoundGen {

namespace {

using namespace Instruments;

double Hz(int midi) { return Dsp::MidiToHz(midi); }

// Pushes the off-beat eighths late for a shuffle feel.
double Swing(double beat, double amount) {
    // Only a beat halfway between two whole beats moves: with an amount of 0.58, 2.5 becomes 2.58,
    // while 2.0 and 2.25 stay put. The small tolerance absorbs rounding in beats that were added
    // up.
    double whole = std::floor(beat);
    return std::fabs(beat - whole - 0.5) < 1e-9 ? whole + amount : beat;
}

// Takes `a` by value, so a caller can pass its opening phrase here and still hand the untouched
// original to the writer as the basis of the answer.
std::vector<Note> Join(std::vector<Note> a, const std::vector<Note>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Sustained chords, each tone as two detuned voices spread left and right.
template <typename On>
void PlayPad(Arrangement& song, int bus, const SongPlan& plan, int low, double brightness, double gain, Rng& rng, On on) {
    // Joined merges equal neighbouring chords, so a chord repeated across a bar line is held
    // instead of struck again.
    for (const ChordSpan& span : plan.Joined()) {
        // A joined span is switched on or off as a whole by the bar it starts in, even if it runs
        // on into a bar where `on` would answer differently.
        if (!on(static_cast<int>(span.beat / song.BeatsPerBar()))) continue;
        double held = song.Seconds(span.length);
        for (int note : span.chord.Voicing(low)) {
            song.Play(bus, PadVoice(Hz(note), held, 7.0, brightness, rng), span.beat, gain, -0.65);
            song.Play(bus, PadVoice(Hz(note), held, -7.0, brightness, rng), span.beat, gain, 0.65);
        }
    }
}

// Broken chords in eighths through the chord tones from `low` upwards.
template <typename Voice>
void PlayArpeggio(Arrangement& song, int bus, const SongPlan& plan, int bar, int low, const std::vector<int>& order,
                  double gain, double panWidth, Voice voice) {
    for (size_t k = 0; k < order.size(); ++k) {
        // Steps are half a beat, so eight entries in `order` fill a bar of four beats; a longer
        // list would run into the next bar.
        double beat = bar * song.BeatsPerBar() + 0.5 * static_cast<double>(k);
        // Looked up for each step, so a four-beat bar with two chords changes harmony halfway,
        // from k = 4 on.
        const Chord& chord = plan.At(beat);
        std::vector<int> tones = chord.Voicing(low);
        std::vector<int> upper = chord.Voicing(low + 12);
        tones.insert(tones.end(), upper.begin(), upper.end());
        // The pool is one voicing followed by the voicing from an octave higher up. If each has
        // three notes, index 4 picks the second note of the upper one; if each has four, its
        // first. The modulo wraps an index beyond the pool instead of reading past its end.
        int note = tones[static_cast<size_t>(order[k]) % tones.size()];
        double pan = (k % 2 == 0 ? -panWidth : panWidth);
        song.Play(bus, voice(note, beat), beat, gain, pan);
    }
}

// ---------------------------------------------------------------------------
// Cheerful, bouncy main theme in C: marimba tune, off-beat piano, bouncing bass.

MusicTrack MainTheme() {
    // Used for a1, a2 and a3 alike, which is what lets one written theme be replayed in all three
    // and still fit the chords.
    const std::vector<std::string> verse = {"C", "G", "Am", "F", "C", "G", "F G7", "C"};
    SongPlan plan({{"intro", {"C", "Am", "F", "G"}},
                   {"a1", verse},
                   {"a2", verse},
                   {"b", {"F", "G", "Em", "Am", "Dm7", "Em", "F", "G7"}},
                   {"a3", verse},
                   {"outro", {"F", "C", "Dm7", "G7"}}},
                  4);
    // A bar is four beats here, in the plan and in each `* 4.0` below; they must agree or sounds
    // drift off their chords.
    Arrangement song(120.0, plan.Bars(), 4);
    // The pad, flute, piano and percussion are handed this one generator in the order they are
    // played, so one draw more or fewer changes the random values of what follows.
    Rng rng(0xC0FFEE);
    int lead = song.AddBus(0.35, 0.16, 0.10);
    int sparkle = song.AddBus(0.14, 0.35, 0.25);
    int counter = song.AddBus(0.25, 0.22, 0.05);
    int keys = song.AddBus(0.20, 0.22, 0.0);
    int pad = song.AddBus(0.085, 0.45, 0.0);
    int bass = song.AddBus(0.45, 0.03, 0.0);
    int drums = song.AddBus(0.42, 0.07, 0.0);
    int hats = song.AddBus(0.45, 0.08, 0.0);
    // The return type is spelled out because a lambda would otherwise return a copy of the chord,
    // not a reference into the plan. The plan must outlive `at`.
    ChordAt at = [&](double beat) -> const Chord& { return plan.At(beat); };

    // Each pair is a start within the bar and a length, both in beats. In r1 each note ends where
    // the next begins and the last ends on beat 4; b2 starts at 0.5 and so leaves the downbeat
    // empty.
    const Rhythm r1 = {{0, .5}, {.5, .5}, {1, 1}, {2, .5}, {2.5, .5}, {3, 1}};
    const Rhythm r2 = {{0, 1}, {1, .5}, {1.5, .5}, {2, 1.5}, {3.5, .5}};
    const Rhythm r3 = {{0, .5}, {.5, .5}, {1, .5}, {1.5, .5}, {2, 1}, {3, .5}, {3.5, .5}};
    const Rhythm end1 = {{0, 1}, {1, 1}, {2, 2}};
    const Rhythm end2 = {{0, .5}, {.5, .5}, {1, 1}, {2, 2}};
    const Rhythm b1 = {{0, 1.5}, {1.5, .5}, {2, 1}, {3, 1}};
    const Rhythm b2 = {{.5, .5}, {1, .5}, {1.5, 1}, {2.5, .5}, {3, 1}};
    const Rhythm bEnd = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};

    MelodyWriter writer(Scale(0), 67, 84, 17);
    double a1 = plan.Start("a1") * 4.0;
    // Four rhythms make four bars, so the answer starts 16 beats later and the two together fill
    // the eight bars of the section.
    std::vector<Note> call = writer.Phrase(a1, at, {r1, r1, r3, end1}, false);
    std::vector<Note> theme = Join(call, writer.Answer(call, a1, a1 + 16.0, at, {r1, r1, r2, end2}, true));
    // Done after the theme is written and before the bridge, so only the bridge uses the higher
    // range. The starting point 81 lies inside it.
    writer.SetRange(69, 88);
    writer.MoveTo(81);
    double b = plan.Start("b") * 4.0;
    std::vector<Note> rise = writer.Phrase(b, at, {b1, b1, b2, bEnd}, false);
    std::vector<Note> bridge = Join(rise, writer.Answer(rise, b, b + 16.0, at, {b1, b1, r2, bEnd}, false));

    auto marimba = [&](const Note& n, double shift, double gain, double pan) {
        song.Play(lead, Marimba(Hz(n.midi), n.velocity), n.beat + shift, gain, pan);
    };
    for (const char* section : {"a1", "a2", "a3"}) {
        // Distance from the first verse, where the theme was written. With a1 at bar 4, a2 at bar
        // 12 and a3 at bar 28, the shifts are 0, 32 and 96 beats.
        double shift = plan.Start(section) * 4.0 - a1;
        for (const Note& n : theme) {
            marimba(n, shift, 1.0, 0.0);
            // The repeats gain a glockenspiel an octave up.
            if (std::string(section) != "a1")
                song.Play(sparkle, Bell(Hz(n.midi + 12), 0.35, 0.6), n.beat + shift, n.velocity, 0.25);
        }
    }
    for (const Note& n : bridge) {
        marimba(n, 0.0, 0.85, -0.1);
        // The flute doubles the marimba at low gain and is asked for 0.9 of the written length,
        // which leaves a little room before the next note.
        song.Play(lead, Flute(Hz(n.midi), song.Seconds(n.length) * 0.9, n.velocity, rng), n.beat, 0.22, 0.1);
    }

    PlayPad(song, pad, plan, 55, 0.3, 1.0, rng, [](int) { return true; });

    for (int bar = 0; bar < plan.Bars(); ++bar) {
        const std::string& section = plan.SectionOf(bar);
        double start = bar * 4.0;
        // Neither section has a melody, so the accompaniment below fills the space with long
        // chords and a counter line, and thins out the drums.
        bool quiet = section == "intro" || section == "outro";
        // Piano: off-beat chords while the tune plays, long chords around it.
        for (const ChordSpan& span : plan.Spans(bar)) {
            std::vector<int> voicing = span.chord.Voicing(55);
            if (quiet) {
                // One long chord per span, shortened by 0.3 beats to make room for the next. The
                // notes fan out across the stereo field: pans of -0.3, -0.1, 0.1 and 0.3 for four
                // notes.
                for (size_t k = 0; k < voicing.size(); ++k)
                    song.Play(keys, EPiano(Hz(voicing[k]), song.Seconds(span.length - 0.3), 0.55), span.beat, 1.0,
                              -0.3 + 0.2 * static_cast<double>(k));
                // Ends only this span; the counter line, bass and drums of the bar still follow.
                continue;
            }
            // The offset counts from the start of the span: a chord lasting the whole bar is
            // struck at 0.5, 1.5, 2.5 and 3.5, one lasting half a bar at 0.5 and 1.5 after its own
            // start.
            for (double off = 0.5; off < span.length; off += 1.0)
                for (size_t k = 0; k < voicing.size(); ++k)
                    song.Play(keys, EPiano(Hz(voicing[k]), song.Seconds(0.28), rng.Range(0.5, 0.6)), span.beat + off, 1.0,
                              -0.3 + 0.2 * static_cast<double>(k));
        }
        // Counter line: broken chords when the tune is resting or climbing.
        if (quiet || section == "b")
            PlayArpeggio(song, counter, plan, bar, 60, {0, 2, 1, 3, 2, 4, 3, 1}, quiet ? 1.0 : 0.6, 0.35,
                         [&](int note, double) { return Marimba(Hz(note), 0.7); });
        // Bass: root, fifth, root, octave, fifth: the bounce of the tune.
        const std::pair<double, int> bounce[] = {{0, 0}, {1.5, 7}, {2, 0}, {3, 12}, {3.5, 7}};
        // Pairs of beat offset and semitones above the root: 7 is a fifth, 12 an octave.
        for (auto [off, interval] : bounce) {
            // The root comes from the chord sounding at the note's own beat. In the bar "F G7" the
            // notes at 0 and 1.5 build on F, those at 2, 3 and 3.5 on G7.
            int root = plan.At(start + off).RootFrom(36);
            double length = off == 0 || off == 2 ? 0.8 : 0.4;
            song.Play(bass, Bass(Hz(root + interval), song.Seconds(length), 0.9, 0.5), start + off, 1.0, 0.0);
        }
        // Drums.
        bool fill = plan.LastBarOfSection(bar) && (section == "a1" || section == "a2" || section == "b" || section == "outro");
        song.Play(drums, Kick(1.0), start, 1.0, 0.0);
        song.Play(drums, Kick(0.85), start + 2.0, 1.0, 0.0);
        // The extra kick just after the middle of the bar is kept for a2, b and a3, so the groove
        // thickens after the first verse.
        if (!quiet && section != "a1") song.Play(drums, Kick(0.6), start + 2.5, 1.0, 0.0);
        // In the intro and outro only odd-numbered bars get claps, counting from 0.
        if (!quiet || bar % 2 == 1) {
            song.Play(drums, Clap(0.7, rng), start + 1.0, 1.0, 0.1);
            // A fill takes over beat 3, so the second clap gives way to the toms.
            if (!fill) song.Play(drums, Clap(0.75, rng), start + 3.0, 1.0, 0.1);
        }
        if (fill) {
            const double toms[] = {230, 190, 160, 130};
            // Sixteenths at 3.0, 3.25, 3.5 and 3.75 fill the last beat while the pan travels from
            // 0.4 to -0.35.
            for (int k = 0; k < 4; ++k) song.Play(drums, Tom(toms[k], 0.55 + 0.1 * k), start + 3.0 + 0.25 * k, 1.0, 0.4 - 0.25 * k);
        }
        for (int k = 0; k < 8; ++k) {
            // Odd k are the off-beat eighths, which are accented; the random factor only ever
            // softens a stroke, by up to 15 percent.
            double vel = (k % 2 == 1 ? 0.9 : 0.55) * rng.Range(0.85, 1.0);
            song.Play(hats, HiHat(vel, 0.03, rng), start + 0.5 * k, 1.0, 0.3);
        }
        // Sixteenths with the accent at k = 2, 6, 10 and 14, which are the same off-beats the hats
        // stress.
        if (section == "a2" || section == "a3" || section == "b")
            for (int k = 0; k < 16; ++k)
                song.Play(hats, Shaker((k % 4 == 2 ? 0.6 : 0.35) * rng.Range(0.8, 1.0), rng), start + 0.25 * k, 0.8, -0.35);
    }
    // The echo time is given as three quarters of a beat, so it follows the tempo if that is
    // changed. The last value fills the track's loudness field.
    return {"main_theme", song.Render(Reverb(1.6, 0.45, 0.02), Echo(song.Seconds(0.75), 0.3, 3500.0), 12000.0), -18.0};
}

// ---------------------------------------------------------------------------
// Calm and dreamy in F: harp arpeggios, a breathy flute, a wide pad and a long room.

MusicTrack CalmDreamy() {
    SongPlan plan({{"intro", {"Fmaj7", "Dm7", "Bbmaj7", "Csus4 C"}},
                   {"a1", {"Fmaj7", "Am7", "Bbmaj7", "C", "Fmaj7", "Am7", "Gm7 C", "F"}},
                   {"b", {"Dm7", "Bbmaj7", "Gm7", "C", "Dm7", "Bbmaj7", "Gm7", "Csus4 C"}},
                   {"a2", {"Fmaj7", "Am7", "Bbmaj7", "C", "Fmaj7", "Am7", "Gm7 C", "F"}}},
                  4);
    Arrangement song(80.0, plan.Bars(), 4);
    Rng rng(0xD2EA);
    int lead = song.AddBus(0.30, 0.35, 0.22);
    int harp = song.AddBus(0.75, 0.35, 0.08);
    int sparkle = song.AddBus(0.10, 0.5, 0.4);
    int pad = song.AddBus(0.11, 0.55, 0.0);
    int bass = song.AddBus(0.42, 0.05, 0.0);
    int perc = song.AddBus(0.30, 0.25, 0.0);
    ChordAt at = [&](double beat) -> const Chord& { return plan.At(beat); };

    const Rhythm d1 = {{0, 1.5}, {1.5, .5}, {2, 2}};
    const Rhythm d2 = {{0, 1}, {1, 1}, {2, 1.5}, {3.5, .5}};
    const Rhythm d3 = {{0, 2}, {2, 1}, {3, 1}};
    const Rhythm end1 = {{0, 1}, {1, 3}};
    const Rhythm end2 = {{0, .5}, {.5, .5}, {1, 3}};

    MelodyWriter writer(Scale(5), 62, 81, 29);
    double a1 = plan.Start("a1") * 4.0;
    std::vector<Note> call = writer.Phrase(a1, at, {d1, d1, d2, end1}, false);
    std::vector<Note> theme = Join(call, writer.Answer(call, a1, a1 + 16.0, at, {d1, d1, d3, end2}, true));
    // Applies to the bridge alone, as the theme is already written; the melody moves to 81 before
    // the new phrase begins.
    writer.SetRange(67, 86);
    writer.MoveTo(81);
    double b = plan.Start("b") * 4.0;
    std::vector<Note> drift = writer.Phrase(b, at, {d3, d3, d2, end1}, false);
    std::vector<Note> bridge = Join(drift, writer.Answer(drift, b, b + 16.0, at, {d3, d3, d1, end1}, false));

    auto flute = [&](const Note& n, double shift, double gain) {
        song.Play(lead, Flute(Hz(n.midi), song.Seconds(n.length) * 0.95, n.velocity, rng), n.beat + shift, gain, 0.05);
    };
    for (const Note& n : theme) flute(n, 0.0, 1.0);
    for (const Note& n : bridge) flute(n, 0.0, 0.9);
    // The theme is written once at a1, bar 4, and replayed at a2, bar 20, which is 64 beats later.
    double again = plan.Start("a2") * 4.0 - a1;
    for (const Note& n : theme) {
        flute(n, again, 1.0);
        // The last verse is doubled by a soft bell an octave up.
        song.Play(sparkle, Bell(Hz(n.midi + 12), 0.5, 0.4), n.beat + again, n.velocity * 1.4, -0.2);
    }

    PlayPad(song, pad, plan, 57, 0.35, 1.0, rng, [](int) { return true; });

    for (int bar = 0; bar < plan.Bars(); ++bar) {
        const std::string& section = plan.SectionOf(bar);
        double start = bar * 4.0;
        // Even bars climb step by step to index 4 and back; odd bars leap in wider steps up to
        // index 5. Each list has eight entries, one per eighth.
        std::vector<int> order = bar % 2 == 0 ? std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1} : std::vector<int>{0, 2, 4, 5, 4, 2, 3, 1};
        PlayArpeggio(song, harp, plan, bar, 53, order, section == "intro" ? 1.1 : 0.9, 0.4,
                     [&](int note, double) { return Pluck(Hz(note), rng.Range(0.75, 0.9), 0.45, 1.8, rng); });
        for (const ChordSpan& span : plan.Spans(bar)) {
            // One long bass note per chord, ending 0.15 beats early so that neighbouring notes
            // stay apart. A bar such as "Gm7 C" gets two.
            int root = span.chord.RootFrom(38);
            song.Play(bass, Bass(Hz(root), song.Seconds(span.length - 0.15), 0.8, 0.05), span.beat, 1.0, 0.0);
        }
        // Now and then a high bell on a chord tone, left to ring in the echo.
        if (bar % 2 == 1) {
            // Takes the chord at the middle of the bar, where the bell sounds; in "Csus4 C" that
            // is already the C.
            std::vector<int> tones = plan.At(start + 2.0).Voicing(84);
            song.Play(sparkle, Bell(Hz(tones[static_cast<size_t>(rng.Index(static_cast<int>(tones.size())))]), 0.6, 0.35),
                      start + 2.0, 0.9, rng.Range(-0.5, 0.5));
        }
        // The intro has no percussion. Anything added below this line is skipped there too.
        if (section == "intro") continue;
        for (int k = 0; k < 8; ++k) song.Play(perc, Shaker((k % 2 == 1 ? 0.8 : 0.45) * rng.Range(0.85, 1.0), rng), start + 0.5 * k, 1.0, -0.3);
        // Percussion builds by section: shaker alone in a1, rim added in b and a2, and a kick on
        // the downbeat in b only.
        if (section != "a1") song.Play(perc, Rim(0.5), start + 3.0, 1.0, 0.25);
        if (section == "b") song.Play(perc, Kick(1.2), start, 1.0, 0.0);
    }
    return {"calm_dreamy", song.Render(Reverb(2.8, 0.5, 0.03), Echo(song.Seconds(0.75), 0.38, 3000.0), 10000.0), -19.0};
}

// ---------------------------------------------------------------------------
// Upbeat and playful in G with a shuffle: a perky pulse lead, walking bass, claps.

MusicTrack PlayfulUpbeat() {
    const std::vector<std::string> verse = {"G", "C", "D", "G", "Em", "C", "D7", "G"};
    SongPlan plan({{"intro", {"G", "C", "G", "D7"}},
                   {"a1", verse},
                   {"b", {"C", "D", "Bm", "Em", "C", "D", "Am7", "D7"}},
                   {"a2", verse},
                   {"c", {"Am7", "D7", "Bm", "Em", "Am7", "D7", "F", "D7"}},
                   {"a3", verse}},
                  4);
    Arrangement song(126.0, plan.Bars(), 4);
    Rng rng(0xB0B0);
    // Off-beat eighths passed through Swing land at 0.58 of the beat instead of 0.50.
    const double swing = 0.58;
    int lead = song.AddBus(0.40, 0.14, 0.16);
    int counter = song.AddBus(0.24, 0.2, 0.05);
    int keys = song.AddBus(0.18, 0.18, 0.0);
    int pad = song.AddBus(0.06, 0.4, 0.0);
    int bass = song.AddBus(0.48, 0.03, 0.0);
    int drums = song.AddBus(0.42, 0.07, 0.0);
    int hats = song.AddBus(0.45, 0.08, 0.0);
    ChordAt at = [&](double beat) -> const Chord& { return plan.At(beat); };

    const Rhythm p1 = {{0, .5}, {.5, .5}, {1, .5}, {2, .5}, {2.5, .5}, {3, .5}};
    const Rhythm p2 = {{0, .5}, {1, .5}, {1.5, .5}, {2, 1}, {3, .5}, {3.5, .5}};
    const Rhythm p3 = {{.5, .5}, {1, .5}, {1.5, .5}, {2, .5}, {2.5, .5}, {3, 1}};
    const Rhythm end1 = {{0, .5}, {.5, .5}, {1, .5}, {2, 2}};
    const Rhythm end2 = {{0, .5}, {1, .5}, {1.5, .5}, {2, 2}};

    MelodyWriter writer(Scale(7), 67, 86, 41);
    double a1 = plan.Start("a1") * 4.0;
    std::vector<Note> call = writer.Phrase(a1, at, {p1, p1, p3, end1}, false);
    std::vector<Note> theme = Join(call, writer.Answer(call, a1, a1 + 16.0, at, {p1, p1, p2, end2}, true));
    // Only the starting point changes here; the bridge keeps the theme's range of 67 to 86.
    writer.MoveTo(79);
    double b = plan.Start("b") * 4.0;
    std::vector<Note> hop = writer.Phrase(b, at, {p2, p2, p1, end1}, false);
    std::vector<Note> bridge = Join(hop, writer.Answer(hop, b, b + 16.0, at, {p2, p2, p3, end1}, false));

    auto pulse = [&](const Note& n, double shift, int transpose, double gain, double pan) {
        // Short notes are played detached: it is what makes the tune skip.
        double length = n.length <= 0.5 ? n.length * 0.55 : n.length * 0.85;
        // The shift is a whole number of bars, so adding it first does not change which notes
        // Swing sees as off-beats.
        song.Play(lead, SoftLead(Hz(n.midi + transpose), song.Seconds(length), n.velocity), Swing(n.beat + shift, swing), gain, pan);
    };
    for (const char* section : {"a1", "a2", "a3"}) {
        double shift = plan.Start(section) * 4.0 - a1;
        for (const Note& n : theme) {
            pulse(n, shift, 0, 1.0, 0.0);
            // The last verse adds a quiet copy an octave up, off to one side.
            if (std::string(section) == "a3") pulse(n, shift, 12, 0.3, 0.3);
        }
    }
    for (const Note& n : bridge) {
        pulse(n, 0.0, 0, 0.9, -0.1);
        // Swung by the same amount as the lead, so both instruments strike together an octave
        // apart.
        song.Play(counter, Marimba(Hz(n.midi - 12), n.velocity), Swing(n.beat, swing), 0.7, 0.2);
    }

    PlayPad(song, pad, plan, 55, 0.25, 1.0, rng, [&](int bar) { return plan.SectionOf(bar) != "intro"; });

    for (int bar = 0; bar < plan.Bars(); ++bar) {
        // The theme covers a1, a2 and a3 and the bridge covers b, which leaves intro and c without
        // a lead; those two get the marimba arpeggio below.
        const std::string& section = plan.SectionOf(bar);
        double start = bar * 4.0;
        // Marimba skipping through the chords whenever the tune is not the bridge.
        if (section == "intro" || section == "c")
            PlayArpeggio(song, counter, plan, bar, 62, {0, 2, 4, 2, 1, 3, 2, 0}, 0.9, 0.3,
                         [&](int note, double) { return Marimba(Hz(note), 0.75); });
        // Keys: short stabs on two and four.
        for (double off : {1.0, 3.0}) {
            // Offsets count from 0, so 1.0 and 3.0 are the second and fourth beats. Each stab uses
            // the chord sounding at that moment.
            std::vector<int> voicing = plan.At(start + off).Voicing(57);
            for (size_t k = 0; k < voicing.size(); ++k)
                song.Play(keys, EPiano(Hz(voicing[k]), song.Seconds(0.3), 0.6), start + off, 1.0, -0.25 + 0.17 * static_cast<double>(k));
        }
        // Walking bass: root, fifth, octave and a step that leads into the next chord.
        int root = plan.At(start).RootFrom(40);
        // In the last bar this beat lies past the end of the song; At wraps it to the first chord,
        // so the bass leads back into the loop.
        int next = plan.At(start + 4.0).RootFrom(40);
        // Approaches the next root by a semitone, from below if it is higher and from above
        // otherwise. With root 43 and next 48 the step is 47; if both are 43, it is 44.
        int leading = next + (next > root ? -1 : 1);
        const std::pair<double, int> walk[] = {{0, root}, {1, plan.At(start + 1).RootFrom(40) + 7}, {2, plan.At(start + 2).RootFrom(40) + 12},
                                               {2.5, plan.At(start + 2).RootFrom(40) + 7}, {3, leading}};
        // Of these offsets only 2.5 is moved by the swing, to 2.58. Its shorter length of 0.3
        // beats ends it at 2.88, before the leading note on 3.
        for (auto [off, note] : walk)
            song.Play(bass, Bass(Hz(note), song.Seconds(off == 2.5 ? 0.3 : 0.55), 0.9, 0.75), Swing(start + off, swing), 1.0, 0.0);
        // Drums.
        bool fill = plan.LastBarOfSection(bar);
        song.Play(drums, Kick(1.0), start, 1.0, 0.0);
        song.Play(drums, Kick(0.7), Swing(start + 1.5, swing), 1.0, 0.0);
        song.Play(drums, Kick(0.9), start + 2.0, 1.0, 0.0);
        if (section != "intro" || bar % 2 == 1) {
            song.Play(drums, Clap(0.8, rng), start + 1.0, 1.0, -0.1);
            // The clap stays during a fill but is softened, because the first snare of the roll
            // falls on the same beat.
            song.Play(drums, Clap(fill ? 0.6 : 0.8, rng), start + 3.0, 1.0, -0.1);
        }
        if (fill) {
            // A roll of four sixteenths in the last beat, rising from 0.35 to 0.71. It is left
            // unswung to keep the strokes even.
            for (int k = 0; k < 4; ++k) song.Play(drums, Snare(0.35 + 0.12 * k, rng), start + 3.0 + 0.25 * k, 1.0, 0.1);
        } else if (bar % 2 == 1) {
            song.Play(drums, Rim(0.6), Swing(start + 3.5, swing), 1.0, 0.35);
        }
        for (int k = 0; k < 8; ++k) {
            double vel = (k % 2 == 1 ? 0.85 : 0.5) * rng.Range(0.85, 1.0);
            // The last eighth gets a longer hat, 0.09 against 0.028, which leads into the next
            // bar.
            song.Play(hats, HiHat(vel, k == 7 ? 0.09 : 0.028, rng), Swing(start + 0.5 * k, swing), 1.0, 0.3);
        }
    }
    return {"playful_upbeat", song.Render(Reverb(1.3, 0.4, 0.015), Echo(song.Seconds(0.5), 0.25, 4000.0), 12500.0), -18.0};
}

}  // namespace

// Asks `wanted` about each name and composes a track only if it is accepted, so rejected ones cost
// no rendering time. Results keep this fixed order, and the vector is empty if nothing is
// accepted. The names here repeat those in the returned tracks and must be changed together.
// `wanted` must hold a callable, as an empty std::function throws when called.
std::vector<MusicTrack> AllMusic(const std::function<bool(const std::string&)>& wanted) {
    std::vector<MusicTrack> tracks;
    if (wanted("main_theme")) tracks.push_back(MainTheme());
    if (wanted("calm_dreamy")) tracks.push_back(CalmDreamy());
    if (wanted("playful_upbeat")) tracks.push_back(PlayfulUpbeat());
    return tracks;
}

}  // namespace SoundGen
