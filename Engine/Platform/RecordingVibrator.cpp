/*
 * Turns a recorded vibrator call into a line of text, printing only the fields that its kind uses.
 */
#include "Engine/Platform/RecordingVibrator.h"

namespace Engine {

namespace {
template <class T>
std::string List(const std::vector<T>& v) {
    // Entries 0 and 20 give "(0, 20)"; an empty list gives "()".
    std::string s = "(";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + std::to_string(v[i]);
    return s + ")";
}
}  // namespace

std::string ToString(const RecordingVibrator::Call& c) {
    using K = RecordingVibrator::Call::Kind;
    switch (c.kind) {
        case K::Plain: return "vibrate " + List(c.timings);
        case K::Pattern: return "pattern " + List(c.timings) + " repeat " + std::to_string(c.repeat);
        case K::Effect:
            return std::string(c.oneShot ? "one shot " : "waveform ") + List(c.timings) + " amplitudes " +
                   List(c.amplitudes) + " repeat " + std::to_string(c.repeat);
        case K::Default: return "default";
        case K::Cancel: return "cancel";
    }
    // Reached only by a kind outside the cases above.
    return "?";
}

}  // namespace Engine
