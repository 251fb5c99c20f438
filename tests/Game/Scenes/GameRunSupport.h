#pragma once
// The real game scene, built from the shipped scene data and catalogue and
// stepped through the real frame loop, with a scripted pointer for clicks on
// named screen elements, silent audio, an in-memory save and the level
// reports kept in memory.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Async/Task.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInputBackend.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/LocalPublisherSdk.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Platform/SceneManager.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/UiHitTest.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace TestSupport {

// The file of the shipped catalogue's level at saved index `index`, read as
// JSON, so flows through the real catalogue do not hang on what a level is
// called or holds today. Indices past the regular levels loop.
inline nlohmann::json CatalogueLevel(int index, std::string* fileName = nullptr) {
    const std::filesystem::path dir = std::filesystem::path(COMMUTE_DEFAULT_ASSETS) / "Levels";
    const auto read = [](const std::filesystem::path& p) { return nlohmann::json::parse(std::ifstream(p)); };
    const nlohmann::json catalogue = read(dir / "catalogue.json");
    const auto& tutorials = catalogue.at("tutorials");
    const auto& levels = catalogue.at("levels");
    const int t = static_cast<int>(tutorials.size());
    const std::string file = index < t ? tutorials.at(index).get<std::string>()
                                       : levels.at((index - t) % levels.size()).get<std::string>();
    if (fileName) *fileName = file;
    return read(dir / file);
}

// The name that level goes by: its file's "name", else the file name.
inline std::string CatalogueLevelName(int index) {
    std::string file;
    const nlohmann::json level = CatalogueLevel(index, &file);
    return level.value("name", std::filesystem::path(file).stem().string());
}

struct GameRun {
    // `startIndex`: the saved level index the run starts from; with
    // `singleLevel` that file is the whole catalogue and starts at once, as
    // `commute --level FILE` plays it.
    explicit GameRun(int startIndex = 0, const std::filesystem::path& singleLevel = {}) {
        SceneFixture::ResetGlobals();
        Engine::Async::Reset();
        Engine::Audio::UseNullBackend();
        Engine::Resources::SetRoot(COMMUTE_DEFAULT_ASSETS);
        auto sdk = std::make_unique<Engine::LocalPublisherSdk>();
        reports = sdk.get();
        Engine::PublisherSdk::Install(std::move(sdk));
        Engine::Input::SetBackend(&pointer);
        PlayerPrefsManager::SetLevelIndex(startIndex);
        Commute::GameScene::Build(scene, *Commute::GameScene::Prepare(COMMUTE_DEFAULT_ASSETS, singleLevel));
    }
    ~GameRun() {
        Engine::Tweens::KillAll();
        Engine::Input::SetBackend(nullptr);
        Engine::Input::Reset();
        Engine::PublisherSdk::Install(nullptr);
        Engine::Async::Reset();
        Engine::Audio::Reset();
        Engine::Resources::SetRoot("assets");
        SceneFixture::ResetGlobals();
    }

    void Frames(int n) { loop.RunFrames(n); }
    void Advance(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Steps until `done` holds, for at most `seconds`; false when it never did.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    bool Visible(const std::string& name) {
        return Engine::UI::UiHitTest::FindVisibleElementCenter(scene, name).has_value();
    }
    // Presses and releases over the element, as `click NAME` does.
    void Click(const std::string& name) {
        auto at = Engine::UI::UiHitTest::FindVisibleElementCenter(scene, name);
        ASSERT_TRUE(at.has_value()) << name << " is not visible";
        pointer.Tap(*at);
        Frames(2);
    }
    // Waits until the element can be pressed and nothing covers it, then clicks it.
    void ClickWhenReady(const std::string& name) {
        ASSERT_TRUE(RunUntil([&] {
            auto at = Engine::UI::UiHitTest::FindVisibleElementCenter(scene, name);
            if (!at) return false;
            Engine::GameObject* hit = Engine::UI::UiHitTest::Raycast(scene, *at);
            for (Engine::GameObject* g = hit; g; g = g->parent())
                if (g->name() == name) return true;
            return false;
        })) << name << " never became pressable";
        Click(name);
    }
    bool InState(UIState s) const { return UIManager::Instance && UIManager::Instance->CurrentState() == s; }
    // The level in play, by name, once it has handed the board over.
    std::string PlayedLevel() const {
        Level* l = GameManager::Instance ? GameManager::Instance->CurLevel() : nullptr;
        return l && l->started() ? l->gameObject().name() : std::string();
    }
    bool Playing(const std::string& level) const { return InState(UIState::ActionPhase) && PlayedLevel() == level; }
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& e : reports->events())
            out.push_back(e.at("event").get<std::string>() + " " + std::to_string(e.at("kind").get<int>()) + " " +
                          std::to_string(e.at("level").get<int>()));
        return out;
    }

    MemoryPrefs prefs;
    Engine::Scene scene;
    Engine::ScriptedInputBackend pointer;
    Engine::FrameLoop loop{scene};
    Engine::LocalPublisherSdk* reports = nullptr;
};

}  // namespace TestSupport
