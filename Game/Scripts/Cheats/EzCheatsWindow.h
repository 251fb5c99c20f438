#pragma once
// What the developers' cheat menu holds: a static page with Restart, and the
// "General" page with level selection and launch, coin and booster grants,
// the game switches, the tap cursors, hiding the interface, the frame-rate
// counter, the next song and a haptic tester. Built before its first frame.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

class CheatHandCursor;
class CheatHandCursorV2;
class EzCheats;
class EzCheatsControl;
class EzCheatsTab;
class UIFps;

class EzCheatsWindow : public Engine::Component {
public:
    static constexpr const char* kGeneralTab = "General";

    Engine::Ref<EzCheats> _ezCheats;
    Engine::Ref<CheatHandCursor> _cheatHandCursor;
    Engine::Ref<CheatHandCursorV2> _cheatHandCursorV2;
    Engine::Ref<Engine::GameObject> _winButton;
    Engine::Ref<Engine::GameObject> _loseButton;
    Engine::Ref<UIFps> _fpsUi;

    // Every tutorial level, then every regular level, in catalogue order.
    const std::vector<std::string>& LevelNames() const { return _levelNames; }
    std::shared_ptr<EzCheatsControl> LevelSelection() const { return _levelSelectionDropdown.lock(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ConfigureStaticTag(EzCheats& cheats);
    void ConfigureGeneralTab(EzCheats& cheats);
    void RefreshGeneralTab();

    std::shared_ptr<EzCheatsTab> _generalTab;
    Engine::Event<>::Token _shownToken = 0;
    std::vector<std::string> _levelNames;
    std::weak_ptr<EzCheatsControl> _levelSelectionDropdown;
    std::weak_ptr<EzCheatsControl> _hapticSelectionDropdown;
};
