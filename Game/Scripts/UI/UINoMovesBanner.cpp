/*
 * Shows the banner, waits out _holdTime in a routine, then hides it.
 */
#include "Game/Scripts/UI/UINoMovesBanner.h"

#include "Engine/Scene/Scene.h"
#include "Game/Scripts/UI/FlowListeners.h"

UINoMovesBanner::UINoMovesBanner() { FlowListeners::Attach(); }

void UINoMovesBanner::Flash() {
    // Without this, a second flash at 0.6 s would be cut off by the first hold at 1.0 s.
    hold_.Stop();
    Show();
    hold_ = StartRoutine(HideAfterHold());
}

Engine::Routine UINoMovesBanner::HideAfterHold() {
    co_await Engine::WaitForSeconds{_holdTime};
    Hide();
}

void UINoMovesBanner::FlashInScene() {
    Engine::Scene* scene = Engine::Scene::ActiveOrNull();
    if (UINoMovesBanner* banner = scene ? scene->FindObjectOfType<UINoMovesBanner>(true) : nullptr) banner->Flash();
}
