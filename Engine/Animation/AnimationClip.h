#pragma once
// A clip of procedural tracks: each track moves, shakes, punches, turns or
// fades its object for a span of the clip. Clips are authored as data (see
// FromJson) and sampled at a time; the animator or the clip player then
// applies the sample on top of the object's rest pose.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Math/Math.h"

namespace Engine {

struct AnimationTrack {
    enum class Kind {
        PunchScale,  // scale by 1 + amount, swinging back `vibrato` times, damped by `elasticity`
        Shake,       // position offsets up to `amount`, `vibrato` swings, dying out over the span
        Move,        // position offset growing linearly to `amount`, then held
        Rotate,      // Euler offset (degrees) growing linearly to `amount`, then held
        Fade,        // the float channel `channel` from `from` to `to`, then held
    };
    Kind kind = Kind::PunchScale;
    float start = 0;
    float duration = 1;
    Vector3 amount{};
    int vibrato = 1;
    float elasticity = 1;
    std::string channel;
    float from = 1;
    float to = 0;
};

// A named moment of a clip; the animator raises it when its time passes.
struct AnimationEvent {
    float time = 0;
    std::string name;
};

// What a clip does to its object at one moment.
struct AnimationSample {
    Vector3 position{};           // added to the rest position
    Vector3 scale{1, 1, 1};       // multiplies the rest scale
    Vector3 euler{};              // applied after the rest rotation
    bool drivesPosition = false;
    bool drivesScale = false;
    bool drivesRotation = false;
    std::vector<std::pair<std::string, float>> channels;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    AnimationSample Sample(float time) const;

    // Reads a clip: {"name", "length", "loop", "tracks": [{"kind": "punchScale" |
    // "shake" | "move" | "rotate" | "fade", "start", "duration", "amount": [x, y, z],
    // "vibrato", "elasticity", "channel", "from", "to"}], "events": [{"time", "name"}]}.
    // Throws std::runtime_error naming the JSON path below `path` that is wrong.
    static AnimationClip FromJson(const nlohmann::json& j, const std::string& path = "$");
};

}  // namespace Engine
