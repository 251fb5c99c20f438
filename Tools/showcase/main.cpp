// commute-showcase [--frames N] [--window WxH] [--screenshot FILE] [--colorblind]
// Shows every model of the game on one board with the screen layer on top.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/GLRenderer.h"
#include "Engine/Render/SceneRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"
#include "Game/Scenes/ShowcaseScene.h"
#include "Game/Scripts/Visuals/ColorSymbolBadge.h"
#include "Game/Scenes/ShowcaseOverlay.h"

int main(int argc, char** argv) {
    // The frame count matters only once an option has cleared loop; without --frames or
    // --screenshot the window stays open until it is closed.
    int frames = 90, width = 540, height = 960;
    std::string shot;
    bool loop = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that needs a value but stands last fails its i + 1 test and falls through to
        // the unknown option message.
        if (a == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
            loop = false;
        } else if (a == "--window" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) {
                std::cerr << "commute-showcase: --window wants WxH, got " << argv[i] << "\n";
                return 2;
            }
        } else if (a == "--screenshot" && i + 1 < argc) {
            shot = argv[++i];
            // A screenshot implies a run that ends by itself, after 90 frames unless --frames says
            // otherwise.
            loop = false;
        } else if (a == "--colorblind") {
            ColorSymbolBadge::SetColorBlindMode(true);
        } else {
            std::cerr << "commute-showcase: unknown option " << a << "\n";
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "commute-showcase: " << SDL_GetError() << "\n";
        return 1;
    }
    std::string error;
    auto window = Engine::Window::Open("Commute showcase", width, height, error);
    if (!window) {
        std::cerr << "commute-showcase: " << error << "\n";
        return 1;
    }
    int code = 0;
    {
        // The inner block makes the frame loop, scene and renderer go away before the window they
        // draw to is reset and SDL shuts down. Moving them out of it would reverse that order. The
        // screenshot is taken inside because it needs the renderer.
        Engine::SceneRenderer renderer(std::make_unique<Engine::GLRenderer>(), window.get());
        renderer.extraOverlay = [](Engine::ScreenBatch& b) { Commute::ShowcaseOverlay::Draw(b); };
        Engine::Scene scene;
        Engine::Time::Reset();
        Commute::ShowcaseScene::Build(scene);
        Engine::FrameLoop frameLoop(scene);
        frameLoop.SetRenderer(&renderer);
        uint64_t last = SDL_GetPerformanceCounter();
        for (int f = 0; loop || f < frames; ++f) {
            SDL_Event e;
            bool quit = false;
            // Drains the whole queue each frame, so events don't pile up behind a slow one.
            while (SDL_PollEvent(&e))
                if (e.type == SDL_QUIT) quit = true;
            if (quit) break;
            uint64_t now = SDL_GetPerformanceCounter();
            // The first frame has no earlier one to measure against, so it gets one fixed step
            // instead of the time spent since the counter was first read.
            float dt = f == 0 ? Engine::Time::kFixedStep
                              : static_cast<float>(static_cast<double>(now - last) / SDL_GetPerformanceFrequency());
            last = now;
            // A run with a set length steps by the same amount each frame however fast the machine
            // is, so frame 90 of a screenshot run shows the same scene time everywhere. Only the
            // open-ended run follows the real clock.
            frameLoop.RunFrame(loop ? dt : Engine::Time::kFixedStep);
        }
        if (!shot.empty() && !renderer.SaveScreenshot(shot, error)) {
            std::cerr << "commute-showcase: --screenshot: " << error << "\n";
            code = 1;
        }
    }
    window.reset();
    SDL_Quit();
    return code;
}
