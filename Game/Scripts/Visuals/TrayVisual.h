#pragma once
// The look of one tray base: a soft white pad (grey while locked) with the
// lock icon, the "LVL" label and the price lying on it.
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/TextLabel.h"

class TrayVisual {
public:
    struct Parts {
        Engine::MeshRenderer* surface = nullptr;
        Engine::GameObject* lockIcon = nullptr;
        Engine::TextLabel* levelText = nullptr;
        Engine::TextLabel* priceText = nullptr;
    };
    static Parts Build(Engine::Transform& base);
    static Engine::MaterialPtr UnlockedMaterial();
    static Engine::MaterialPtr LockedMaterial();
};
