#pragma once
// Shows the colour-blind symbols of a vehicle (one a side) or a passenger
// while the colour-blind mode is on. It reads the colours from the vehicle or
// passenger above it every frame, so repaints, reveals and swaps need no call.
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

class ColorSymbolBadge : public Engine::Component {
public:
    Engine::Ref<Engine::MeshRenderer> left;
    Engine::Ref<Engine::MeshRenderer> right;  // empty on passengers

    // The saved setting of the settings window switches this.
    static void SetColorBlindMode(bool on) { mode_ = on; }
    static bool colorBlindMode() { return mode_; }

protected:
    void LateUpdate() override;

private:
    static inline bool mode_ = false;
    int shownLeft_ = -2, shownRight_ = -2;
};
