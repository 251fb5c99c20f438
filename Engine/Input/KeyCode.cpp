/*
 * Turns key names into KeyCode values and back, through a name table built from the same macro
 * list as the enum, so name i always belongs to enumerator i.
 */
#include "Engine/Input/KeyCode.h"

#include <array>
#include <cctype>

namespace Engine {

namespace {
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
#define ENGINE_KEY_NAME(id, text) text,
    ENGINE_KEY_CODES(ENGINE_KEY_NAME)
#undef ENGINE_KEY_NAME
};

// The length test comes first, so the loop can index b with a's positions.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    // Starts at 1 to skip "None", so that name gives an empty result.
    for (int i = 1; i < kKeyCodeCount; ++i)
        if (SameIgnoringCase(kNames[i], name)) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCodeCount ? kNames[i] : kNames[0];
}

}  // namespace Engine
