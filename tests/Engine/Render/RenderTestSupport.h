#pragma once
// A small GL window for tests that draw. Tests that need one skip when no
// display can be had; the test script runs the suite under Xvfb so that they
// run in CI.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Render/GLRenderer.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Shader.h"
#include "Engine/Platform/Window.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace TestSupport {

// Clean global render state around each test.
struct RenderStateGuard {
    RenderStateGuard() { Reset(); }
    ~RenderStateGuard() { Reset(); }
    static void Reset() {
        Engine::Material::ClearShared();
        Engine::Shader::ResetGlobals();
        Engine::RenderSettings::Reset();
    }
};

class GLTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display for GL tests: " << SDL_GetError();
        window = Engine::Window::Open("test", kWidth, kHeight, error);
        if (!window) GTEST_SKIP() << "no display for GL tests: " << error;
        SDL_GL_SetSwapInterval(0);
        renderer = std::make_unique<Engine::GLRenderer>();
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    int drawableWidth() const { return window->drawableSize().x; }
    int drawableHeight() const { return window->drawableSize().y; }
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;
    RenderStateGuard guard;
    SceneFixture fixture;
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::GLRenderer> renderer;
};

}  // namespace TestSupport
