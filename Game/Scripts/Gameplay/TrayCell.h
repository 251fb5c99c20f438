#pragma once
// One base of the tray; locked until the saved level index reaches its unlock level.
#include <memory>

#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine {
class TextLabel;
}

class TrayCell : public Engine::Component {
public:
    bool _locked = false;
    int _unlockLevel = 0;
    int _unlockPrice = 0;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<Engine::Material> _unlockedMat;
    std::shared_ptr<Engine::Material> _lockedMat;
    Engine::Ref<Engine::GameObject> _lockIcon;
    Engine::Ref<Engine::TextLabel> _unlockLevelText;
    Engine::Ref<Engine::TextLabel> _unlockPriceText;
};
