/*
 * Builds the start-up scene from its JSON data: a loading screen with its transition controller,
 * then the app object that holds that controller. The controller has to be made first, because the
 * second builder hands its pointer to AppManager. Data is checked while it is read, so a missing
 * slider or text stops the build instead of leaving a null field. The frame rate can also be read
 * by itself, without building anything, through the same range check.
 */
#include "Game/Scenes/BootstrapScene.h"

#include <string>

#include "Engine/Platform/JsonReader.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/GameScreens.h"
#include "Game/Scenes/ScreenLayout.h"
#include "Game/Scripts/Core/AppManager.h"
#include "Game/Scripts/Core/SceneTransitionController.h"

using Engine::GameObject;
using Engine::JsonReader;

namespace Commute {

namespace {
int ReadTargetFramerate(const JsonReader& app) {
    const JsonReader rate = app["targetFramerate"];
    const int fps = rate.Int();
    // Only the upper end is checked: 1000 passes, 1001 fails, and 0 or a negative number goes
    // through unchanged for the caller to treat as the default.
    if (fps > BootstrapScene::kMaxFramerate)
        rate.Fail("frames a second from 1 to " + std::to_string(BootstrapScene::kMaxFramerate) +
                  ", or 0 or less for the default");
    return fps;
}
}  // namespace

int BootstrapScene::TargetFramerate() {
    const nlohmann::json doc = Engine::Resources::LoadJson(kSceneData);
    // The path is given to the reader so that its errors can name the file.
    const JsonReader data(doc, Engine::Resources::Path(kSceneData, ".json").string());
    data.ExpectObject();
    return ReadTargetFramerate(data["app"]);
}

void BootstrapScene::Build(Engine::Scene& scene) {
    GameScreens::Register();
    const nlohmann::json doc = Engine::Resources::LoadJson(kSceneData);
    const JsonReader data(doc, Engine::Resources::Path(kSceneData, ".json").string());
    data.ExpectObject();
    const JsonReader loading = data["loading"];
    // Filled in by the first builder and read by the second, so the two Instantiate calls must
    // keep their order.
    SceneTransitionController* controller = nullptr;
    scene.Instantiate({"Loading Screen", [&](GameObject& root) {
                           root.AddComponent<Engine::UI::RectTransform>();
                           auto* canvas = root.AddComponent<Engine::UI::Canvas>();
                           // Higher than the cheat canvases at 150 and 160, so the loading screen
                           // covers them as well.
                           canvas->sortOrder = 200;
                           GameObject* screen = ScreenLayout::BuildNode(loading["screen"], &root.transform());
                           auto* c = root.AddComponent<SceneTransitionController>();
                           c->_screenCg = screen->GetComponent<Engine::UI::CanvasGroup>();
                           // The screen's data may already have given it a group; a second one is
                           // not added.
                           if (!c->_screenCg) c->_screenCg = screen->AddComponent<Engine::UI::CanvasGroup>();
                           const JsonReader slider = loading["slider"];
                           // The data names the object inside the screen; the reader goes along so
                           // that a failed lookup can point at this field.
                           c->_slider = ScreenLayout::Part(*screen, slider.String(), slider).GetComponent<Engine::UI::Slider>();
                           if (!c->_slider) slider.Fail("an object with a slider");
                           const JsonReader text = loading["text"];
                           c->_progressText = ScreenLayout::Part(*screen, text.String(), text).GetComponent<Engine::UI::Text>();
                           if (!c->_progressText) text.Fail("an object with a text");
                           // Without this field the controller keeps the format it was created
                           // with.
                           if (auto f = loading.Optional("progressFormat")) c->_progressFormat = f->String();
                           c->_actualSceneLoadingPercentage = loading["actualSceneLoadingPercentage"].Int();
                           c->_progressAppearConfig = FadeConfiguration::FromJson(loading["appear"]);
                           c->_progressDisappearConfig = FadeConfiguration::FromJson(loading["disappear"]);
                           controller = c;
                       }});
    const JsonReader app = data["app"];
    scene.Instantiate({"App", [&](GameObject& root) {
                           auto* a = root.AddComponent<AppManager>();
                           a->_targetFramerate = ReadTargetFramerate(app);
                           a->_gameEntrySceneName = app["gameEntrySceneName"].String();
                           a->_loadingScreenTime = app["loadingScreenTime"].Float();
                           a->_sceneTransitionController = controller;
                       }});
}

}  // namespace Commute
