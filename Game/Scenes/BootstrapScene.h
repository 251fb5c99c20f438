#pragma once
// The first scene, built from assets/Scenes/Bootstrap.json: the start-up
// object and the loading screen, both kept through the change to the game
// scene.
//   {"app": {"targetFramerate": 60, "gameEntrySceneName": "Game", "loadingScreenTime": 0.3},
//    "loading": {"progressFormat": "Loading: {0}%", "actualSceneLoadingPercentage": 70,
//                "appear": {FadeConfiguration}, "disappear": {FadeConfiguration},
//                "screen": {screen node, see ScreenLayout}, "slider": NAME, "text": NAME}}
namespace Engine {
class Scene;
}

namespace Commute {

class BootstrapScene {
public:
    static constexpr const char* kSceneData = "Scenes/Bootstrap";

    // Throws Engine::ResourceError naming the file and the field.
    static void Build(Engine::Scene& scene);

    // The frame rate the game asks for at start-up (`app.targetFramerate`):
    // 1 to kMaxFramerate frames a second, or 0 or less for the platform's
    // default. Read here for every way the game starts, also straight into a
    // level, which never builds this scene. Throws like Build.
    static constexpr int kMaxFramerate = 1000;
    static int TargetFramerate();
};

}  // namespace Commute
