#pragma once
// Game controller buttons by their place on a standard pad (A at the bottom
// of the four face buttons). The left stick also counts as four buttons,
// pressed when it is pushed well over in that direction.
#include <optional>
#include <string_view>

namespace Engine {

#define ENGINE_PAD_BUTTONS(M)                                                                          \
    M(A, "A") M(B, "B") M(X, "X") M(Y, "Y") M(Back, "Back") M(Start, "Start")                          \
    M(LeftShoulder, "LeftShoulder") M(RightShoulder, "RightShoulder")                                  \
    M(DPadUp, "DPadUp") M(DPadDown, "DPadDown") M(DPadLeft, "DPadLeft") M(DPadRight, "DPadRight")      \
    M(StickUp, "StickUp") M(StickDown, "StickDown") M(StickLeft, "StickLeft") M(StickRight, "StickRight")

enum class PadButton : int {
#define ENGINE_PAD_ENUM(id, text) id,
    ENGINE_PAD_BUTTONS(ENGINE_PAD_ENUM)
#undef ENGINE_PAD_ENUM
    Count
};

constexpr int kPadButtonCount = static_cast<int>(PadButton::Count);

// The button named `name` ("A", "DPadUp"), ignoring letter case.
std::optional<PadButton> ParsePadButton(std::string_view name);
std::string_view PadButtonName(PadButton button);

}  // namespace Engine
