#pragma once
// Easing functions: they map a tween's linear progress 0..1 to the eased
// progress (0 at 0 and 1 at 1; back and elastic leave 0..1 on the way).
//
// The project-wide default ease is OutQuad: quick to start and gently
// settling, which suits the small UI and board moves the game is made of. A
// tween that names no ease uses it.
//
// Settings files store an ease by the enumerator's name ("OutQuad"), read
// with ParseEase and written with EaseName.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the back eases pull back before moving (and shoot past the end).
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Eased progress for linear progress t; t outside 0..1 is clamped.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);
// The ease with this exact name, or nothing.
std::optional<Ease> ParseEase(std::string_view name);
const char* EaseName(Ease ease);

}  // namespace Engine
