#pragma once
// The screens the game can be on.
#include <cstdint>

enum class UIState : int32_t {
    Start = 0,
    ActionPhase = 1,
    Lose = 2,
    Finish = 3,
    LoadingScreen = 4,
};

const char* UIStateName(UIState state);
