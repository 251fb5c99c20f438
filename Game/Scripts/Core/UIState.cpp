/*
 * Turns a screen state into its name as text; a value outside the enum gives "Unknown", never
 * null.
 */
#include "Game/Scripts/Core/UIState.h"

const char* UIStateName(UIState state) {
    switch (state) {
        case UIState::Start: return "Start";
        case UIState::ActionPhase: return "ActionPhase";
        case UIState::Lose: return "Lose";
        case UIState::Finish: return "Finish";
        case UIState::LoadingScreen: return "LoadingScreen";
    }
    return "Unknown";
}
