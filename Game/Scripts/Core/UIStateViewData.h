#pragma once
// Which screen elements are visible in one screen state, in the order they
// are shown. `title` is only a label for whoever edits the scene.
#include <string>
#include <vector>

#include "Engine/Scene/Object.h"
#include "Game/Scripts/Core/UIElement.h"
#include "Game/Scripts/Core/UIState.h"

struct UIStateViewData {
    std::string title;
    UIState uIState = UIState::Start;
    std::vector<Engine::Ref<UIElement>> activeElements;
};
