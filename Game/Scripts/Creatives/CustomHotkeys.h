#pragma once
// Authored keys for recording footage: each frame, every entry whose key went
// down runs its action, in list order (several may share a key).
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Creatives/HotkeyToAction.h"

class CustomHotkeys : public Engine::Component {
public:
    std::vector<HotkeyToAction> _actions;

protected:
    void Update() override;
};
