#pragma once
// One page of the cheat menu: the column its controls go in, whether it is
// the page on view, and a notification each time it comes into view.
#include <memory>

#include "Engine/Core/Event.h"
#include "Game/Scripts/Cheats/EzCheatsControl.h"

class EzCheatsTab {
public:
    EzCheatsTab() : container_(std::make_shared<EzCheatsControl>(EzCheatsControl::Kind::YLayout)) {}

    const std::shared_ptr<EzCheatsControl>& Container() const { return container_; }

    bool active = true;
    Engine::Event<> Shown;
    void InitiateShow() {
        if (Shown.HasListeners()) Shown.Raise();
    }

private:
    std::shared_ptr<EzCheatsControl> container_;
};
