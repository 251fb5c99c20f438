/*
 * Turns authored JSON into a clip and evaluates that clip at a given time. FromJson checks the
 * data and fills the tracks and events; Sample then walks the tracks and merges them into one
 * AnimationSample, adding positions and angles, multiplying scales and listing fade values. Sample
 * keeps no state between calls, so the same clip and time give the same result and several players
 * can share one clip.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationJson.h"

namespace Engine {

namespace {
// A whole number of half waves brings the sine to zero at the end even when elasticity is 0 and
// nothing damps it. With vibrato 1 and elasticity 1 there are 3 half waves; at u = 0.5 the sine of
// 1.5 pi is -1 and the damping is 0.5, giving -0.5.
float Punch(float u, int vibrato, float elasticity) {
    // Zero at both ends, vibrato extra swings, each weaker than the last.
    float swings = 2.0f * static_cast<float>(std::max(vibrato, 0)) + 1.0f;
    return std::sin(kPi * u * swings) * std::pow(1.0f - u, std::max(elasticity, 0.0f));
}
}  // namespace

AnimationSample AnimationClip::Sample(float time) const {
    AnimationSample s;
    for (const AnimationTrack& t : tracks) {
        // A track without a positive duration acts as a step, 0 before its start and 1 from then
        // on, which also avoids dividing by zero. Otherwise start 0.5 and duration 2 give 0.5 at
        // time 1.5.
        float u = t.duration > 0 ? (time - t.start) / t.duration : (time >= t.start ? 1.0f : 0.0f);
        // Taken before the clamp, which would make times outside the span look like its ends.
        const bool inside = u >= 0.0f && u <= 1.0f;
        u = Mathf::Clamp01(u);
        switch (t.kind) {
            case AnimationTrack::Kind::PunchScale: {
                // Set outside the span too, so that players write the rest scale back instead of
                // leaving the last punched one.
                s.drivesScale = true;
                if (!inside) break;
                float k = Punch(u, t.vibrato, t.elasticity);
                // Overlapping punches multiply: an amount of 0.2 with k at -0.5 contributes a
                // factor of 0.9.
                s.scale = Vector3::Scale(s.scale, Vector3::one() + t.amount * k);
                break;
            }
            case AnimationTrack::Kind::Shake: {
                s.drivesPosition = true;
                if (!inside) break;
                // Deterministic, so replays of a run look the same.
                float f = 2.0f * kPi * static_cast<float>(std::max(t.vibrato, 1));
                float fade = 1.0f - u;
                s.position += Vector3{t.amount.x * std::sin(f * u), t.amount.y * std::sin(f * u * 1.3f + 1.0f),
                                      t.amount.z * std::sin(f * u * 0.7f + 2.0f)} *
                              fade;
                break;
            }
            case AnimationTrack::Kind::Move:
                s.drivesPosition = true;
                // The clamped u gives no offset before the start and the full amount after the
                // end; overlapping moves add up.
                s.position += t.amount * u;
                break;
            case AnimationTrack::Kind::Rotate:
                s.drivesRotation = true;
                s.euler += t.amount * u;
                break;
            case AnimationTrack::Kind::Fade:
                // Listed before the start as well, with the from value. Two tracks on one channel
                // both stay in the list, in track order.
                s.channels.emplace_back(t.channel, Mathf::Lerp(t.from, t.to, u));
                break;
        }
    }
    return s;
}

AnimationClip AnimationClip::FromJson(const nlohmann::json& j, const std::string& path) {
    using namespace AnimationJson;
    ExpectObject(j, path, {"name", "length", "loop", "tracks", "events"});
    AnimationClip c;
    c.name = String(j, path, "name", "");
    c.length = Number(j, path, "length", 0.0f);
    c.loop = Bool(j, path, "loop", false);
    if (c.length < 0) throw std::runtime_error(path + ".length: expected a length of 0 or more seconds");
    if (j.contains("tracks")) {
        const auto& tracks = j.at("tracks");
        if (!tracks.is_array()) throw std::runtime_error(path + ".tracks: expected a list of tracks");
        for (size_t i = 0; i < tracks.size(); ++i) {
            std::string p = path + ".tracks[" + std::to_string(i) + "]";
            const auto& tj = tracks[i];
            ExpectObject(tj, p,
                         {"kind", "start", "duration", "amount", "vibrato", "elasticity", "channel", "from", "to"});
            AnimationTrack t;
            std::string kind = String(tj, p, "kind", "");
            if (kind == "punchScale")
                t.kind = AnimationTrack::Kind::PunchScale;
            else if (kind == "shake")
                t.kind = AnimationTrack::Kind::Shake;
            else if (kind == "move")
                t.kind = AnimationTrack::Kind::Move;
            else if (kind == "rotate")
                t.kind = AnimationTrack::Kind::Rotate;
            else if (kind == "fade")
                t.kind = AnimationTrack::Kind::Fade;
            else
                throw std::runtime_error(p + ".kind: expected one of punchScale, shake, move, rotate, fade");
            t.start = Number(tj, p, "start", 0.0f);
            // Left out, the duration runs to the clip's end: start 0.5 in a clip of length 2 gives
            // 1.5. This is why length is read before the tracks.
            t.duration = Number(tj, p, "duration", c.length - t.start);
            t.amount = Vec3(tj, p, "amount", {});
            // Each oscillation is a step of the tween: a few dozen at most.
            t.vibrato = Whole(tj, p, "vibrato", 1, 0, 100);
            t.elasticity = Number(tj, p, "elasticity", 1.0f);
            t.channel = String(tj, p, "channel", "");
            t.from = Number(tj, p, "from", 1.0f);
            t.to = Number(tj, p, "to", 0.0f);
            if (t.kind == AnimationTrack::Kind::Fade && t.channel.empty())
                throw std::runtime_error(p + ".channel: expected the name of the faded value");
            c.tracks.push_back(std::move(t));
        }
    }
    if (j.contains("events")) {
        const auto& events = j.at("events");
        if (!events.is_array()) throw std::runtime_error(path + ".events: expected a list of events");
        for (size_t i = 0; i < events.size(); ++i) {
            std::string p = path + ".events[" + std::to_string(i) + "]";
            ExpectObject(events[i], p, {"time", "name"});
            AnimationEvent e;
            e.time = Number(events[i], p, "time", 0.0f);
            e.name = String(events[i], p, "name", "");
            if (e.name.empty()) throw std::runtime_error(p + ".name: expected the event's name");
            c.events.push_back(std::move(e));
        }
    }
    return c;
}

}  // namespace Engine
