#include "Game/App/GameApp.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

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

// Undoes one start-up step when the run ends, however it ends. Each step
// that changes state beyond the run arms one as soon as it has succeeded,
// so a run that stops half way undoes exactly what it did, in reverse order.
template <class Undo>
class ScopeGuard {
public:
    explicit ScopeGuard(Undo undo) : undo_(std::move(undo)) {}
    ~ScopeGuard() { undo_(); }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    Undo undo_;
};

// Each start-up step below returns the exit code when the run cannot go on.
using Stop = std::optional<int>;

// `screenshot FILE` saves the frame the renderer presented last.
void RegisterScreenshotCommand(const std::unique_ptr<Engine::IRenderer>& renderer) {
    ScriptRunner::RegisterCommand(
        "screenshot", {"FILE", 1, nullptr, [&renderer](const ScriptCommand::Arguments& a, ScriptContext&) {
                           if (!renderer) return std::string("a headless run draws nothing, so there is no frame to save");
                           std::string why;
                           return renderer->SaveScreenshot(a[0], why) ? std::string() : why;
                       }});
}

Stop LoadScript(const LaunchOptions& options, ScriptRunner& script) {
    std::string error;
    if (!options.scriptFile.empty() && !script.Load(options.scriptFile, error)) {
        std::cerr << error << "\n";
        return GameApp::kExitUsage;
    }
    return std::nullopt;
}

// Broken settings stop the game here, with the file and the field, before
// any window opens; so does a broken level file given to play.
Stop LoadContent(const LaunchOptions& options, int& startupFramerate) {
    {
        std::error_code ec;
        if (!std::filesystem::is_directory(options.assetsDir, ec)) {
            Say("cannot find the game's content: no folder '" + options.assetsDir.string() +
                "' (it is looked for next to the program); give --assets DIR");
            return GameApp::kExitFailure;
        }
    }
    Engine::Resources::SetRoot(options.assetsDir);
    Engine::Fonts::SetFontPath(Engine::Fonts::FindDefaultFont({(options.assetsDir / "Fonts").string()}));
    if (!SettingsFacade::LoadOrReport(std::cerr)) return GameApp::kExitFailure;
    DeveloperMode::Set(options.dev || SettingsFacade::Instance()->StartupSettings().DeveloperMode());
    if (!GameScenes::PrepareContent(options, std::cerr)) return GameApp::kExitUsage;
    // The start-up frame rate holds on every way in, also straight into a level.
    try {
        startupFramerate = BootstrapScene::TargetFramerate();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return GameApp::kExitFailure;
    }
    return std::nullopt;
}

// Level reports go to the save folder's log, next to the saved progress.
void RegisterDumpSections(const std::filesystem::path& analyticsLog) {
    StateDump::Register("analytics", [analyticsLog] {
        nlohmann::json events = nlohmann::json::array();
        for (auto& e : Engine::LocalPublisherSdk::ReadLog(analyticsLog)) events.push_back(std::move(e));
        return events;
    });
    StateDump::Register("levelIndex", [] { return PlayerPrefsManager::LevelIndex(); });
    StateDump::Register("coins", [] { return PlayerPrefsManager::Coins(); });
    ViewState::Register();
}

// The window side of a run: nothing of it when headless. The window goes
// before the video system it was opened with.
struct Display {
    bool video = false;
    std::unique_ptr<Engine::Window> window;
    Engine::SceneRenderer* sceneRenderer = nullptr;
    ~Display() {
        window.reset();
        if (video) SDL_Quit();
    }
};

Stop OpenWindow(const LaunchOptions& options, Display& display, CheatMenuLayer& cheatLayer,
                std::unique_ptr<Engine::IRenderer>& renderer) {
    if (options.headless) {
        // Whatever plays sound later finds the silent driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return std::nullopt;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Say(std::string("cannot start the video system: ") + SDL_GetError());
        return GameApp::kExitFailure;
    }
    display.video = true;
    // Without a display SDL falls back to drivers that draw nowhere: the
    // game would run unseen for ever. Only when asked for by name are they used.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
        Say("no display to open the window on (DISPLAY is not set); give --headless to run without one");
        return GameApp::kExitFailure;
    }
    // Controllers for haptic rumble; a machine without them plays on without.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    std::string error;
    display.window = Engine::Window::Open("Commute", options.windowWidth, options.windowHeight, error);
    if (!display.window) {
        Say(error);
        return GameApp::kExitFailure;
    }
    Engine::Window& window = *display.window;
    window.SetIcon(AppIcon::Paint(kWindowIconSize));
    if (PlayerPrefsManager::Fullscreen()) window.SetFullscreen(true);
    UpdateScreen(window);
    try {
        auto gl = std::make_unique<Engine::GLRenderer>();
        if (DeveloperMode::IsOn()) cheatLayer.Attach(window, *gl);
        auto made = std::make_unique<Engine::SceneRenderer>(std::move(gl), &window);
        display.sceneRenderer = made.get();
        renderer = std::move(made);
    } catch (const std::exception& e) {
        Say(e.what());
        return GameApp::kExitFailure;
    }
    return std::nullopt;
}

// Where the run gets its input: a script stands in for the mouse and the
// fingers, and the window's own input is then ignored (closing it still ends
// the run).
struct InputSources {
    ScriptRunner& script;
    Engine::ScriptedInputBackend& scripted;
    Engine::SdlInputBackend& window;
};

// Runs the frames on `scene` until the run is over; returns the exit code
// so far.
int RunFrames(const LaunchOptions& options, Engine::Scene& scene, Display& display, Engine::IRenderer* renderer,
              CheatMenuLayer& cheatLayer, const InputSources& input) {
    const bool scripted = !options.scriptFile.empty();
    Engine::Window* window = display.window.get();
    ScriptRunner& script = input.script;
    int exitCode = GameApp::kExitOk;
    bool quit = false;
    Engine::FrameLoop loop(scene);
    std::unique_ptr<FrameTimeLog> frameLog = FrameTimeLog::FromEnvironment();
    loop.SetRenderer(frameLog ? frameLog->Wrap(renderer) : renderer);
    loop.SetInputFeed([&] {
        if (window) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) quit = true;
                if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen(*window);
                if (!scripted) input.window.HandleEvent(e);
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
        if (options.fps) return *options.fps;
        const int asked = Engine::Application::targetFrameRate();
        return asked > 0 ? asked : GameApp::kWindowedFrameRate;
    };
    auto applyRate = [&](int rate) {
        pacer.SetRate(rate);
        // Uncapped means uncapped: no waiting for the display either.
        const bool vsync = window->SetVsync(rate != Engine::FramePacer::kUnlimited);
        // Without vsync a frame reaches the screen when its swap is
        // called, so the swap waits for the frame's deadline: frames
        // then show at even steps however long each took to draw.
        if (display.sceneRenderer)
            display.sceneRenderer->holdSwap = !vsync && rate != Engine::FramePacer::kUnlimited;
        if (frameLog) frameLog->NoteVsync(vsync);
    };
    // Where the page calls the frames, it paces and shows them itself.
    if (window && Engine::MainLoop::PacesItself()) applyRate(wantedRate());

    const uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    int64_t frames = 0;
    int64_t settleLeft = GameApp::kSettleFrames;
    auto frame = [&] {
        if (options.frames && frames >= *options.frames) return false;
        if (!options.frames && options.headless && frames >= GameApp::kHeadlessFrameCap) {
            Say("stopped after " + std::to_string(GameApp::kHeadlessFrameCap) + " frames; give --frames for a longer run");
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
            exitCode = GameApp::kExitUsage;
            return false;
        }
        // Headless, the script is the run: it ends a few frames after the
        // script's last action (--frames, when given, decides instead).
        return !(scripted && options.headless && !options.frames && script.finished() && settleLeft-- <= 0);
    };
    auto pace = [&] {
        if (!window) return;
        if (const int rate = wantedRate(); rate != pacer.rate()) applyRate(rate);
        // Even with vsync the pacer holds the rate: a display faster
        // than the rate asked for, or a driver whose swap does not
        // really wait, would otherwise run free.
        pacer.WaitUntil(pacer.Next(Engine::FramePacer::Clock::now()));
        if (display.sceneRenderer) display.sceneRenderer->PresentHeld();
        if (frameLog) frameLog->Presented();
    };
    Engine::MainLoop::Run(frame, pace);
    return exitCode;
}

// The state dump and the screenshot asked for on the command line; a
// failed one makes a run that was a success so far end as a failure.
int WriteOutputs(const LaunchOptions& options, Engine::IRenderer* renderer, int exitCode) {
    std::string error;
    if (!options.dumpState.empty() && !StateDump::Write(options.dumpState, error)) {
        Say(error);
        if (exitCode == GameApp::kExitOk) exitCode = GameApp::kExitFailure;
    }
    if (!options.screenshotFile.empty()) {
        if (!renderer) {
            Say("--screenshot: a headless run draws nothing, so there is no frame to save");
        } else if (!renderer->SaveScreenshot(options.screenshotFile, error)) {
            Say("--screenshot: " + error);
            if (exitCode == GameApp::kExitOk) exitCode = GameApp::kExitFailure;
        }
    }
    return exitCode;
}

// Waits still pending when the game ends (the music loop's pause, a clip's
// end) are dropped with the frames of the tasks behind them. Progress that
// could not be written (a full disk) is tried once more; still failing, the
// run does not end as a success.
int SaveProgress(int exitCode) {
    Engine::Async::Reset();
    Engine::Tweens::KillAll();
    if (!Engine::Prefs::Store().Flush()) {
        Say("saved progress could not be written to " + Engine::Prefs::Store().file().string() +
            "; this run's progress is lost");
        if (exitCode == GameApp::kExitOk) exitCode = GameApp::kExitFailure;
    }
    return exitCode;
}

}  // namespace

std::optional<int> GameApp::OpenSaveFolder() {
    if (options_.saveDir.empty()) {
        options_.saveDir = Engine::Prefs::DefaultDirectory(kOrganisation, kAppName);
    } else {
        std::error_code ec;
        std::filesystem::create_directories(options_.saveDir, ec);
        if (ec || !std::filesystem::is_directory(options_.saveDir)) {
            Say("--save-dir: cannot create '" + options_.saveDir.string() + "'" + (ec ? ": " + ec.message() : ""));
            return kExitUsage;
        }
    }
    // Another game on the same folder, or a folder we may not write: refused
    // before anything starts, so saved progress is never shared.
    std::string error;
    if (!Engine::Prefs::Open(options_.saveDir, error, PlayerPrefsManager::kRanges)) {
        Say(error);
        return kExitFailure;
    }
    return std::nullopt;
}

int GameApp::Run() {
    // Scenes first: the game registers its script commands with them, and
    // the script is read and checked whole before anything starts.
    Engine::SceneManager::Reset();
    const std::string firstScene = GameScenes::RegisterAll(options_);
    ScopeGuard forgetScenes([] { Engine::SceneManager::Reset(); });
    std::unique_ptr<Engine::IRenderer> renderer;
    RegisterScreenshotCommand(renderer);
    ScopeGuard forgetScreenshots([] { ScriptRunner::UnregisterCommand("screenshot"); });
    Engine::ScriptedInputBackend scriptedInput;
    ScriptRunner script(&scriptedInput);
    if (Stop stop = LoadScript(options_, script)) return *stop;
    int startupFramerate = 0;
    if (Stop stop = LoadContent(options_, startupFramerate)) return *stop;
    if (Stop stop = OpenSaveFolder()) return *stop;
    ScopeGuard releaseStore([] { Engine::Prefs::UseMemory(); });
    if (options_.startLevel) PlayerPrefsManager::SetLevelIndex(*options_.startLevel);
    const std::filesystem::path analyticsLog = options_.saveDir / Engine::LocalPublisherSdk::kLogFileName;
    Engine::PublisherSdk::Install(std::make_unique<Engine::LocalPublisherSdk>(analyticsLog));
    ScopeGuard releaseSdk([] { Engine::PublisherSdk::Install(nullptr); });
    RegisterDumpSections(analyticsLog);
    Engine::Random::InitState(options_.seed ? *options_.seed : ClockSeed());
    LaunchOptions::SetCurrent(options_);

    // A headless run sees the screen of the window it stands in for, so a
    // script's pixels mean the same in both modes.
    Engine::Screen::Reset();
    Engine::Letterbox::Apply({options_.windowWidth, options_.windowHeight}, {options_.windowWidth, options_.windowHeight});

    Display display;
    // The renderer lives longer in this function than the window, but must
    // let go of its GL objects while the context is still there.
    ScopeGuard dropRenderer([&renderer] { renderer.reset(); });
    // Goes before the renderer and the window, whose context it draws with.
    CheatMenuLayer cheatLayer;
    if (Stop stop = OpenWindow(options_, display, cheatLayer, renderer)) return *stop;
    // Headless runs keep the silent backend, which still times every sound.
    std::string error;
    Engine::Audio::UseNullBackend();
    if (!options_.headless && !Engine::Audio::UseSdlBackend(error)) Say(error + "; playing without sound");
    ScopeGuard releaseAudio([] { Engine::Audio::Reset(); });

    Engine::SdlInputBackend windowInput;
    Engine::Input::Reset();
    const bool scripted = !options_.scriptFile.empty();
    Engine::Input::SetBackend(scripted ? static_cast<Engine::IInputBackend*>(&scriptedInput)
                                       : display.window ? &windowInput : nullptr);
    ScopeGuard forgetInput([] { Engine::Input::Reset(); });

    Engine::Time::Reset();
    Engine::Application::Reset();
    Engine::Application::SetTargetFrameRate(startupFramerate);
    int exitCode = kExitOk;
    {
        Engine::Scene scene;
        Engine::SceneManager::LoadScene(firstScene);
        Engine::SceneManager::ApplyPendingLoad(scene);
        exitCode = RunFrames(options_, scene, display, renderer.get(), cheatLayer, {script, scriptedInput, windowInput});
        exitCode = WriteOutputs(options_, renderer.get(), exitCode);
    }
    return SaveProgress(exitCode);
}

}  // namespace Commute
