#include "Game/Scenes/GameScenes.h"

#include <charconv>
#include <ostream>

#include "Engine/Platform/SceneManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/UiHitTest.h"
#include "Game/App/ScriptRunner.h"
#include "Game/Scenes/BoardScene.h"
#include "Game/Scenes/BootstrapScene.h"
#include "Game/Scenes/CheatScene.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Levels/ContentError.h"

namespace Commute {

namespace {

// Seconds of game time a `settle` line waits before it fails.
constexpr double kSettleTimeout = 30.0;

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

// `click NAME`: press and release over the centre of the visible screen
// element whose object is called NAME.
ScriptCommand Click() {
    ScriptCommand c;
    c.usage = "NAME";
    c.argumentCount = 1;
    c.run = [](const ScriptCommand::Arguments& a, ScriptContext& context) {
        Engine::Scene* scene = Engine::Scene::ActiveOrNull();
        auto at = scene ? Engine::UI::UiHitTest::FindVisibleElementCenter(*scene, a[0]) : std::nullopt;
        if (!at) return "no visible element named '" + a[0] + "'";
        context.Tap(*at);
        return std::string();
    };
    return c;
}

// `settle`: holds the script until nothing on the board is under way any
// more (no drive, flight, hop, walk or queue moving up), so that the next
// tap meets a board at rest however fast the vehicles are.
ScriptCommand Settle() {
    ScriptCommand c;
    c.run = [](const ScriptCommand::Arguments&, ScriptContext& context) {
        context.WaitUntil(
            [] {
                Player* player = Player::Instance.Get();
                return !player || player->BoardSettled();
            },
            kSettleTimeout, "the board was still moving after " + std::to_string(static_cast<int>(kSettleTimeout)) + " seconds");
        return std::string();
    };
    return c;
}

std::shared_ptr<const GameScene::Content> gContent;

}  // namespace

bool GameScenes::PrepareContent(const LaunchOptions& options, std::ostream& err) {
    gContent.reset();
    try {
        gContent = GameScene::Prepare(options.assetsDir, options.levelFile);
        return true;
    } catch (const ContentError& e) {
        err << "commute: " << e.what() << "\n";
        return false;
    }
}

std::string GameScenes::RegisterAll(const LaunchOptions& options) {
    Engine::SceneManager::Register(kBootstrap, [](Engine::Scene& scene) { BootstrapScene::Build(scene); });
    Engine::SceneManager::Register(kGame, [](Engine::Scene& scene) {
        if (!gContent) return;
        GameScene::Build(scene, *gContent);
        GameScene::RegisterDumpSections();
    });
    ScriptRunner::RegisterCommand("tap-cell", TapCell());
    ScriptRunner::RegisterCommand("click", Click());
    ScriptRunner::RegisterCommand("settle", Settle());
    CheatScene::Register();
    // A level given on the command line is played at once, without the start-up screens.
    return options.levelFile.empty() ? kBootstrap : kGame;
}

}  // namespace Commute
