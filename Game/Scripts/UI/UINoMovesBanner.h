#pragma once
// The short "No moves left!" banner: it tells the player why a board that
// can no longer change is lost, in the moment before the lose screen comes.
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

class UINoMovesBanner : public TweenAnimatedUIElement {
public:
    // Makes sure the flow's news reaches the screens (FlowListeners).
    UINoMovesBanner();
    static constexpr const char* kText = "No moves left!";
    // Seconds the banner stays up before it hides itself.
    float _holdTime = 1.0f;

    // Shows the banner and hides it again after the hold.
    void Flash();
    // Flashes the banner of the active scene, if it has one (it waits switched off).
    static void FlashInScene();

private:
    Engine::Routine HideAfterHold();
    Engine::RoutineHandle hold_;
};
