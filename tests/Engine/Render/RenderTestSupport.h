#pragma once
// A hidden GL window for tests that draw. Tests that need one skip when no
// display can be had; the test script runs the suite under Xvfb so that they
// run in CI.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Render/GLRenderer.h"
#include "Engine/Render/GLWindow.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Shader.h"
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
        Engine::GLWindow::Options o;
        o.width = kWidth;
        o.height = kHeight;
        o.hidden = true;
        o.resizable = false;
        o.vsync = false;
        window = Engine::GLWindow::Open(o, &error);
        if (!window) GTEST_SKIP() << "no display for GL tests: " << error;
        renderer = std::make_unique<Engine::GLRenderer>();
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
    }
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;
    RenderStateGuard guard;
    SceneFixture fixture;
    std::unique_ptr<Engine::GLWindow> window;
    std::unique_ptr<Engine::GLRenderer> renderer;
};

}  // namespace TestSupport
