/*
 * Maps controller button names to PadButton values and back, using a table generated from the
 * enum's own macro list so that both share one order.
 */
#include "Engine/Input/PadButton.h"

#include <array>
#include <cctype>

namespace Engine {

namespace {
constexpr std::array<std::string_view, kPadButtonCount> kNames = {
#define ENGINE_PAD_NAME(id, text) text,
    ENGINE_PAD_BUTTONS(ENGINE_PAD_NAME)
#undef ENGINE_PAD_NAME
};
}  // namespace

std::optional<PadButton> ParsePadButton(std::string_view name) {
    // Starts at 0, since this list has no "None" entry to skip.
    for (int i = 0; i < kPadButtonCount; ++i) {
        const std::string_view n = kNames[i];
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t c = 0; c < n.size() && same; ++c)
            same = std::tolower(static_cast<unsigned char>(n[c])) == std::tolower(static_cast<unsigned char>(name[c]));
        if (same) return static_cast<PadButton>(i);
    }
    return std::nullopt;
}

std::string_view PadButtonName(PadButton button) {
    const int i = static_cast<int>(button);
    // An out-of-range value, Count included, gives an empty view.
    return i >= 0 && i < kPadButtonCount ? kNames[i] : std::string_view();
}

}  // namespace Engine
