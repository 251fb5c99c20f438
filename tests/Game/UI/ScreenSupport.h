#pragma once
// The game's own screens, built by the scene's builders from the shipped
// assets (animations, sounds, settings), played through the real frame loop
// with the scripted pointer and the widget events.
#include <filesystem>

#include "Engine/Async/Task.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Platform/Resources.h"
#include "Engine/UI/UiHitTest.h"
#include "Game/Scenes/ScreenElements.h"
#include "Game/Scripts/Core/Sound/SoundProfile.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "tests/Game/UI/UiPlaySupport.h"

namespace TestSupport {

struct ShippedScreens : UiPlayFixture {
    ShippedScreens() {
        Engine::Resources::SetRoot(std::filesystem::path(COMMUTE_FIXTURES_DIR) / "../../assets");
        Engine::Audio::UseNullBackend();
        SoundProfile::ForgetLoaded();
        SettingsFacade::Unload();
    }
    ~ShippedScreens() {
        // A button's tap sound still waiting for its end holds its clip.
        Engine::Async::Reset();
        SoundProfile::ForgetLoaded();
        SettingsFacade::Unload();
        Engine::Audio::Reset();
        Engine::Resources::SetRoot("assets");
    }
    // Builds under the fixture's canvas in one go, so everything wakes whole.
    template <class F>
    void Build(F&& build) {
        Engine::Instantiate(Engine::Prefab{"Screens", [&](Engine::GameObject& root) {
                                               root.AddComponent<Engine::UI::RectTransform>()->Stretch();
                                               build(root);
                                           }},
                            &canvasObject->transform());
    }
    // Presses and releases over the visible object of that name, as the
    // script line `click NAME` does; false when nothing of that name shows.
    bool Click(const char* name) {
        auto at = Engine::UI::UiHitTest::FindVisibleElementCenter(scene, name);
        if (!at) return false;
        pointer.Press(*at);
        Frame();
        pointer.Release(*at);
        Frame();
        return true;
    }
};

}  // namespace TestSupport
