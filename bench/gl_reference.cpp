// What the machine's GL can do at all, as the yardstick for the game's own
// windowed figures (scripts/perf-report divides by these):
//   BM_ClearAndSwap: a 540x960 window that only clears and swaps; the
//     ceiling of any frame rate here.
//   BM_TexturedQuads: the same window drawing N textured quads (2N
//     triangles, about a regular level's count) in one draw call; what a
//     renderer drawing that many triangles could reach at best.
// Both without vsync and with a glFinish per frame, so that a software
// rasteriser's work counts. Run under a display (xvfb-run).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/Window.h"
#include "Engine/Render/GLProgram.h"

namespace {

std::unique_ptr<Engine::Window> OpenWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return nullptr;
    }
    std::string error;
    auto window = Engine::Window::Open("Commute GL reference", 540, 960, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    window->SetVsync(false);
    return window;
}

// Frames a second and the slowest frames, from each frame's wall time.
void Report(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    double total = 0;
    for (double m : ms) total += m;
    std::sort(ms.begin(), ms.end());
    state.counters["fps"] = 1000.0 * static_cast<double>(ms.size()) / total;
    state.counters["p99_ms"] = ms[static_cast<size_t>(0.99 * static_cast<double>(ms.size() - 1))];
}

void BM_ClearAndSwap(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        glClearColor(0.56f, 0.83f, 1.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window->SwapBuffers();
        glFinish();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    Report(state, ms);
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_ClearAndSwap)->MinTime(3)->Unit(benchmark::kMillisecond);

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
out vec2 vUv;
void main() { vUv = aUv; gl_Position = vec4(aPos, 0.0, 1.0); }
)";
constexpr const char* kFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv); }
)";

void BM_TexturedQuads(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    const int quads = static_cast<int>(state.range(0));
    {
        Engine::GLProgram program;
        program.Build("reference quads", kVertex, kFragment);
        // Small quads spread over the window, as a board's faces are.
        std::vector<float> v;
        v.reserve(static_cast<size_t>(quads) * 24);
        const int side = 64;
        for (int i = 0; i < quads; ++i) {
            const float x = -1.0f + 2.0f * static_cast<float>(i % side) / side;
            const float y = -1.0f + 2.0f * static_cast<float>((i / side) % side) / side;
            const float s = 2.0f / side;
            const float corners[6][4] = {{x, y, 0, 0}, {x + s, y, 1, 0}, {x + s, y + s, 1, 1},
                                         {x, y, 0, 0}, {x + s, y + s, 1, 1}, {x, y + s, 0, 1}};
            for (const auto& c : corners) v.insert(v.end(), c, c + 4);
        }
        GLuint vao = 0, vbo = 0, tex = 0;
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
        std::vector<unsigned char> pixels(64 * 64 * 4);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>((i * 37) & 0xff);
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        program.Use();
        program.Set("uTex", 0);
        glEnable(GL_DEPTH_TEST);
        std::vector<double> ms;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            glClearColor(0.56f, 0.83f, 1.0f, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glDrawArrays(GL_TRIANGLES, 0, quads * 6);
            window->SwapBuffers();
            glFinish();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        Report(state, ms);
        state.counters["triangles"] = 2.0 * quads;
        glDeleteTextures(1, &tex);
        glDeleteBuffers(1, &vbo);
        glDeleteVertexArrays(1, &vao);
    }
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
// About the triangles of Level 5 in play (7,400 as the game reports at exit).
BENCHMARK(BM_TexturedQuads)->Arg(3700)->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace
