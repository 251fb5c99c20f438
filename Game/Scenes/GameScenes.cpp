#include "Game/Scenes/GameScenes.h"

#include <charconv>
#include <ostream>

#include "Engine/Platform/SceneManager.h"
#include "Engine/Scene/Scene.h"
#include "Game/App/ScriptRunner.h"
#include "Game/Scenes/BoardScene.h"
#include "Game/Scenes/ManagerObjects.h"

namespace Commute {

namespace {

bool ReadInt(const std::string& word, int& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// `tap-cell COL ROW`: the pointer goes down and up over the cell's centre as
// the camera shows it, so the tap takes the real path through the ray.
ScriptCommand TapCell() {
    ScriptCommand c;
    c.usage = "COL ROW";
    c.argumentCount = 2;
    c.check = [](const ScriptCommand::Arguments& a) {
        int col = 0, row = 0;
        if (!ReadInt(a[0], col) || !ReadInt(a[1], row) || col < 0 || row < 0)
            return "expected a column and a row of 0 or more, got '" + a[0] + " " + a[1] + "'";
        return std::string();
    };
    c.run = [](const ScriptCommand::Arguments& a, ScriptContext& context) {
        int col = 0, row = 0;
        ReadInt(a[0], col);
        ReadInt(a[1], row);
        Engine::Vector2 pixel;
        if (!BoardScene::CellOnScreen({col, row}, pixel))
            return "no cell " + a[0] + " " + a[1] + " on the board";
        context.Tap(pixel);
        return std::string();
    };
    return c;
}

}  // namespace

bool GameScenes::PrepareContent(const LaunchOptions& options, std::ostream& err) {
    BoardScene::ForgetPrepared();
    if (options.levelFile.empty()) return true;
    std::string error;
    if (BoardScene::Prepare(options.levelFile, options.assetsDir, error)) return true;
    err << "commute: " << error << "\n";
    return false;
}

std::string GameScenes::RegisterAll(const LaunchOptions& options) {
    // The start-up flow fills the bootstrap scene as it arrives.
    Engine::SceneManager::Register(kBootstrap, [](Engine::Scene&) {});
    Engine::SceneManager::Register(kGame, [](Engine::Scene& scene) {
        ManagerObjects::Build(scene);
        BoardScene::BuildPrepared();
    });
    ScriptRunner::RegisterCommand("tap-cell", TapCell());
    return options.levelFile.empty() ? kBootstrap : kGame;
}

}  // namespace Commute
