#pragma once
// One base of the tray; locked until the saved level index reaches its unlock
// level. A locked base shows its lock, its unlock level and its price, and a
// tap on it flashes the lock.
#include <functional>
#include <memory>
#include <string>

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
    // Rests at kLockIconScale; the flash starts from there.
    Engine::Ref<Engine::GameObject> _lockIcon;
    Engine::Ref<Engine::TextLabel> _unlockLevelText;
    Engine::Ref<Engine::TextLabel> _unlockPriceText;
    // Where the base reads the progress it opens by: the saved level index
    // (none: 0) and the text naming a level index on the lock (none: the
    // text is left alone). Set by whoever builds the tray.
    std::function<int()> _savedLevelIndex;
    std::function<std::string(int)> _levelLabel;

    static constexpr float kLockIconScale = 0.13f;

    void UpdateCell();

protected:
    void Update() override;

private:
    void FlashPrice();

    bool pressed_ = false;
};
