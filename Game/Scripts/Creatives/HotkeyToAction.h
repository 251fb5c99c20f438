#pragma once
// One entry of the capture hotkeys: a key and what it does.
#include <functional>

#include "Engine/Input/KeyCode.h"

struct HotkeyToAction {
    Engine::KeyCode Key = Engine::KeyCode::None;
    // Empty: the entry is skipped.
    std::function<void()> Action;
};
