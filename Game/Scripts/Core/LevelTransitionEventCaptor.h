#pragma once
// Sits on the animated transition screen and turns the animation's covering
// event into a notification.
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

class LevelTransitionEventCaptor : public Engine::Component {
public:
    Engine::Event<> ShowWithoutLogoCompleteEvent;

    // The animation event: the screen is fully covered.
    void ShowWithoutLogoComplete();
};
