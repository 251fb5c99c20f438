#include "Game/App/GameApp.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "Engine/Audio/Audio.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInputBackend.h"
#include "Engine/Input/SdlInputBackend.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/FramePacer.h"
#include "Engine/Platform/Letterbox.h"
#include "Engine/Platform/MainLoop.h"
#include "Engine/Platform/LocalPublisherSdk.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Platform/SceneManager.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Render/Fonts.h"
#include "Engine/Render/GLRenderer.h"
#include "Engine/Render/NullRenderer.h"
#include "Engine/Render/SceneRenderer.h"
#include "Engine/Async/Task.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Game/App/AppIcon.h"
#include "Game/App/AppName.h"
#include "Game/App/CheatMenuLayer.h"
#include "Game/App/FrameTimeLog.h"
#include "Game/App/ScriptRunner.h"
#include "Game/App/StateDump.h"
#include "Game/Scenes/BootstrapScene.h"
#include "Game/Scenes/ViewState.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Scripts/Cheats/DeveloperMode.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

namespace Commute {

namespace {

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void UpdateScreen(const Engine::Window& window) { Engine::Letterbox::Apply(window.size(), window.drawableSize()); }

void Say(const std::string& line) { std::cerr << "commute: " << line << "\n"; }

// F11 or alt+Enter, read after the frame that saw the key go down.
bool FullscreenKeyPressed() {
    using Engine::Input;
    using Engine::KeyCode;
    const bool alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    return Input::GetKeyDown(KeyCode::F11) ||
           (alt && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)));
}

// Large enough for the desktop to scale down for the title bar and the task switcher.
constexpr int kWindowIconSize = 128;

// SDL for the whole run: video and events when there is a window, nothing
// but the audio switch when there is none.
struct SdlSession {
    bool video = false;
    ~SdlSession() {
        if (video) SDL_Quit();
    }
};

}  // namespace

bool GameApp::ResolveSaveDir(std::string& error) {
    if (options_.saveDir.empty()) {
        options_.saveDir = Engine::Prefs::DefaultDirectory(kOrganisation, kAppName);
    } else {
        std::error_code ec;
        std::filesystem::create_directories(options_.saveDir, ec);
        if (ec || !std::filesystem::is_directory(options_.saveDir)) {
            error = "--save-dir: cannot create '" + options_.saveDir.string() + "'" + (ec ? ": " + ec.message() : "");
            return false;
        }
    }
    return true;
}

int GameApp::Run() {
    std::string error;
    // Scenes first: the game registers its script commands with them, and
    // the script is read and checked whole before anything starts.
    Engine::SceneManager::Reset();
    const std::string firstScene = GameScenes::RegisterAll(options_);
    struct ForgetScenes {
        ~ForgetScenes() { Engine::SceneManager::Reset(); }
    } forgetScenes;
    // `screenshot FILE` saves the frame the renderer presented last.
    std::unique_ptr<Engine::IRenderer> renderer;
    ScriptRunner::RegisterCommand(
        "screenshot", {"FILE", 1, nullptr, [&renderer](const ScriptCommand::Arguments& a, ScriptContext&) {
                           if (!renderer) return std::string("a headless run draws nothing, so there is no frame to save");
                           std::string why;
                           return renderer->SaveScreenshot(a[0], why) ? std::string() : why;
                       }});
    struct ForgetScreenshots {
        ~ForgetScreenshots() { ScriptRunner::UnregisterCommand("screenshot"); }
    } forgetScreenshots;
    Engine::ScriptedInputBackend scriptedInput;
    ScriptRunner script(&scriptedInput);
    const bool scripted = !options_.scriptFile.empty();
    if (scripted && !script.Load(options_.scriptFile, error)) {
        std::cerr << error << "\n";
        return kExitUsage;
    }
    // Broken settings stop the game here, with the file and the field, before
    // any window opens.
    {
        std::error_code ec;
        if (!std::filesystem::is_directory(options_.assetsDir, ec)) {
            Say("cannot find the game's content: no folder '" + options_.assetsDir.string() +
                "' (it is looked for next to the program); give --assets DIR");
            return kExitFailure;
        }
    }
    Engine::Resources::SetRoot(options_.assetsDir);
    Engine::Fonts::SetFontPath(Engine::Fonts::FindDefaultFont({(options_.assetsDir / "Fonts").string()}));
    if (!SettingsFacade::LoadOrReport(std::cerr)) return kExitFailure;
    DeveloperMode::Set(options_.dev || SettingsFacade::Instance()->StartupSettings().DeveloperMode());
    // So does a broken level file given to play, with exit code 2.
    if (!GameScenes::PrepareContent(options_, std::cerr)) return kExitUsage;
    // The start-up frame rate holds on every way in, also straight into a level.
    int startupFramerate = 0;
    try {
        startupFramerate = BootstrapScene::TargetFramerate();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return kExitFailure;
    }
    if (!ResolveSaveDir(error)) {
        Say(error);
        return kExitUsage;
    }
    // Another game on the same folder, or a folder we may not write: refused
    // before anything starts, so saved progress is never shared.
    if (!Engine::Prefs::Open(options_.saveDir, error, PlayerPrefsManager::kRanges)) {
        Say(error);
        return kExitFailure;
    }
    struct ReleaseStore {
        ~ReleaseStore() { Engine::Prefs::UseMemory(); }
    } releaseStore;
    if (options_.startLevel) PlayerPrefsManager::SetLevelIndex(*options_.startLevel);
    // Level reports go to the save folder's log, next to the saved progress.
    const std::filesystem::path analyticsLog = options_.saveDir / Engine::LocalPublisherSdk::kLogFileName;
    Engine::PublisherSdk::Install(std::make_unique<Engine::LocalPublisherSdk>(analyticsLog));
    struct ReleaseSdk {
        ~ReleaseSdk() { Engine::PublisherSdk::Install(nullptr); }
    } releaseSdk;
    StateDump::Register("analytics", [analyticsLog] {
        nlohmann::json events = nlohmann::json::array();
        for (auto& e : Engine::LocalPublisherSdk::ReadLog(analyticsLog)) events.push_back(std::move(e));
        return events;
    });
    StateDump::Register("levelIndex", [] { return PlayerPrefsManager::LevelIndex(); });
    StateDump::Register("coins", [] { return PlayerPrefsManager::Coins(); });
    ViewState::Register();
    Engine::Random::InitState(options_.seed ? *options_.seed : ClockSeed());
    LaunchOptions::SetCurrent(options_);

    // A headless run sees the screen of the window it stands in for, so a
    // script's pixels mean the same in both modes.
    Engine::Screen::Reset();
    Engine::Letterbox::Apply({options_.windowWidth, options_.windowHeight}, {options_.windowWidth, options_.windowHeight});

    SdlSession sdl;
    std::unique_ptr<Engine::Window> window;
    Engine::SceneRenderer* sceneRenderer = nullptr;
    // The renderer lives longer in this function than the window, but must
    // let go of its GL objects while the context is still there.
    struct DropRenderer {
        std::unique_ptr<Engine::IRenderer>& renderer;
        ~DropRenderer() { renderer.reset(); }
    } dropRenderer{renderer};
    // Goes before the renderer and the window, whose context it draws with.
    CheatMenuLayer cheatLayer;
    if (options_.headless) {
        // Whatever plays sound later finds the silent driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Say(std::string("cannot start the video system: ") + SDL_GetError());
            return kExitFailure;
        }
        sdl.video = true;
        // Without a display SDL falls back to drivers that draw nowhere: the
        // game would run unseen for ever. Only when asked for by name are they used.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
            Say("no display to open the window on (DISPLAY is not set); give --headless to run without one");
            return kExitFailure;
        }
        // Controllers for haptic rumble; a machine without them plays on without.
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        window = Engine::Window::Open("Commute", options_.windowWidth, options_.windowHeight, error);
        if (!window) {
            Say(error);
            return kExitFailure;
        }
        window->SetIcon(AppIcon::Paint(kWindowIconSize));
        if (PlayerPrefsManager::Fullscreen()) window->SetFullscreen(true);
        UpdateScreen(*window);
        try {
            auto gl = std::make_unique<Engine::GLRenderer>();
            if (DeveloperMode::IsOn()) cheatLayer.Attach(*window, *gl);
            auto made = std::make_unique<Engine::SceneRenderer>(std::move(gl), window.get());
            sceneRenderer = made.get();
            renderer = std::move(made);
        } catch (const std::exception& e) {
            Say(e.what());
            return kExitFailure;
        }
    }
    // Headless runs keep the silent backend, which still times every sound.
    Engine::Audio::UseNullBackend();
    if (!options_.headless && !Engine::Audio::UseSdlBackend(error)) Say(error + "; playing without sound");
    struct ReleaseAudio {
        ~ReleaseAudio() { Engine::Audio::Reset(); }
    } releaseAudio;

    // A script stands in for the mouse and the fingers; the window's own
    // input is then ignored (closing it still ends the run).
    Engine::SdlInputBackend windowInput;
    Engine::Input::Reset();
    Engine::Input::SetBackend(scripted ? static_cast<Engine::IInputBackend*>(&scriptedInput)
                                       : window ? &windowInput : nullptr);
    struct ForgetInput {
        ~ForgetInput() { Engine::Input::Reset(); }
    } forgetInput;

    int exitCode = kExitOk;
    Engine::Time::Reset();
    Engine::Application::Reset();
    Engine::Application::SetTargetFrameRate(startupFramerate);
    {
        Engine::Scene scene;
        Engine::SceneManager::LoadScene(firstScene);
        Engine::SceneManager::ApplyPendingLoad(scene);

        bool quit = false;
        Engine::FrameLoop loop(scene);
        std::unique_ptr<FrameTimeLog> frameLog = FrameTimeLog::FromEnvironment();
        loop.SetRenderer(frameLog ? frameLog->Wrap(renderer.get()) : renderer.get());
        loop.SetInputFeed([&] {
            if (window) {
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                    if (e.type == SDL_QUIT) quit = true;
                    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        UpdateScreen(*window);
                    if (!scripted) windowInput.HandleEvent(e);
                    cheatLayer.ProcessEvent(e);
                }
                cheatLayer.BuildFrame();
            }
            if (scripted) script.Advance();
        });

        Engine::FramePacer pacer;
        // The rate of the next frame: --fps first, else what the game asks
        // for (it may change it while running), else the platform's default.
        auto wantedRate = [&] {
            if (options_.fps) return *options_.fps;
            const int asked = Engine::Application::targetFrameRate();
            return asked > 0 ? asked : kWindowedFrameRate;
        };
        auto applyRate = [&](int rate) {
            pacer.SetRate(rate);
            // Uncapped means uncapped: no waiting for the display either.
            const bool vsync = window->SetVsync(rate != Engine::FramePacer::kUnlimited);
            // Without vsync a frame reaches the screen when its swap is
            // called, so the swap waits for the frame's deadline: frames
            // then show at even steps however long each took to draw.
            if (sceneRenderer) sceneRenderer->holdSwap = !vsync && rate != Engine::FramePacer::kUnlimited;
            if (frameLog) frameLog->NoteVsync(vsync);
        };
        // Where the page calls the frames, it paces and shows them itself.
        if (window && Engine::MainLoop::PacesItself()) applyRate(wantedRate());

        const uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
        uint64_t last = SDL_GetPerformanceCounter();
        int64_t frames = 0;
        int64_t settleLeft = kSettleFrames;
        auto frame = [&] {
            if (options_.frames && frames >= *options_.frames) return false;
            if (!options_.frames && options_.headless && frames >= kHeadlessFrameCap) {
                Say("stopped after " + std::to_string(kHeadlessFrameCap) + " frames; give --frames for a longer run");
                return false;
            }
            float dt = Engine::Time::kFixedStep;
            if (window) {
                uint64_t now = SDL_GetPerformanceCounter();
                // The first frame has no previous one to measure from.
                if (frames > 0) dt = static_cast<float>(static_cast<double>(now - last) / ticksPerSecond);
                last = now;
            }
            if (frameLog) frameLog->BeginFrame();
            loop.RunFrame(dt);
            if (window && window->lost()) {
                Say("the window was closed from outside; the game ends");
                quit = true;
            }
            if (frameLog) frameLog->EndFrame(Engine::SceneManager::ActiveSceneName());
            ++frames;
            // The choice is saved headless too, where there is no window to change.
            if (FullscreenKeyPressed()) {
                PlayerPrefsManager::SetFullscreen(!PlayerPrefsManager::Fullscreen());
                if (window) window->SetFullscreen(PlayerPrefsManager::Fullscreen());
            }
            if (quit || Engine::Application::quitRequested()) return false;
            if (script.failed()) {
                std::cerr << script.error() << "\n";
                exitCode = kExitUsage;
                return false;
            }
            // Headless, the script is the run: it ends a few frames after the
            // script's last action (--frames, when given, decides instead).
            return !(scripted && options_.headless && !options_.frames && script.finished() && settleLeft-- <= 0);
        };
        auto pace = [&] {
            if (!window) return;
            if (const int rate = wantedRate(); rate != pacer.rate()) applyRate(rate);
            // Even with vsync the pacer holds the rate: a display faster
            // than the rate asked for, or a driver whose swap does not
            // really wait, would otherwise run free.
            pacer.WaitUntil(pacer.Next(Engine::FramePacer::Clock::now()));
            if (sceneRenderer) sceneRenderer->PresentHeld();
            if (frameLog) frameLog->Presented();
        };
        Engine::MainLoop::Run(frame, pace);

        if (!options_.dumpState.empty() && !StateDump::Write(options_.dumpState, error)) {
            Say(error);
            if (exitCode == kExitOk) exitCode = kExitFailure;
        }
        if (!options_.screenshotFile.empty()) {
            if (!renderer) {
                Say("--screenshot: a headless run draws nothing, so there is no frame to save");
            } else if (!renderer->SaveScreenshot(options_.screenshotFile, error)) {
                Say("--screenshot: " + error);
                if (exitCode == kExitOk) exitCode = kExitFailure;
            }
        }
    }
    // Waits still pending when the game ends (the music loop's pause, a
    // clip's end) are dropped with the frames of the tasks behind them.
    Engine::Async::Reset();
    Engine::Tweens::KillAll();
    // Progress that could not be written (a full disk) is tried once more;
    // still failing, the run does not end as a success.
    if (!Engine::Prefs::Store().Flush()) {
        Say("saved progress could not be written to " + Engine::Prefs::Store().file().string() +
            "; this run's progress is lost");
        if (exitCode == kExitOk) exitCode = kExitFailure;
    }
    return exitCode;
}

}  // namespace Commute
