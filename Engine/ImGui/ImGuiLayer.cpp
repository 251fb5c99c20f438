/*
 * Runs Dear ImGui on the SDL2 window and OpenGL 3. Create makes the context, picks the font and
 * starts both backends; after that BuildFrame turns the owner's widgets into draw data, which
 * stays in the ImGui context until DrawInto renders it. Events should reach ProcessEvent before
 * the BuildFrame that is to answer them.
 */
#include "Engine/ImGui/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <filesystem>

#include "Engine/Platform/Window.h"

namespace Engine {

std::unique_ptr<ImGuiLayer> ImGuiLayer::Create(Window& window, const std::string& fontFile, float fontPixels,
                                               std::string& error) {
    IMGUI_CHECKVERSION();
    std::unique_ptr<ImGuiLayer> layer(new ImGuiLayer(window));
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the developers' layout is kept between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Glyphs at the screen's own density, laid out in window points.
    const Vector2Int points = window.size(), pixels = window.drawableSize();
    // With 2000 pixels across 1000 points the density is 2, so a 16-point font is rasterised at 32
    // and scaled by 0.5 when laid out. A window of zero width gives 1 and avoids the division.
    const float density = points.x > 0 && pixels.x > points.x ? static_cast<float>(pixels.x) / points.x : 1.0f;
    std::error_code ec;
    if (!fontFile.empty() && std::filesystem::is_regular_file(fontFile, ec)) {
        io.Fonts->AddFontFromFileTTF(fontFile.c_str(), fontPixels * density);
        io.FontGlobalScale = 1.0f / density;
    }
    if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();
    if (!ImGui_ImplSDL2_InitForOpenGL(window.handle(), SDL_GL_GetCurrentContext())) {
        error = "cannot set up the developer widgets for the window";
        ImGui::DestroyContext();
        return nullptr;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        error = "cannot set up the developer widgets for OpenGL";
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return nullptr;
    }
    return layer;
}

// The backends go before the context, since they keep their state in it.
ImGuiLayer::~ImGuiLayer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

void ImGuiLayer::BuildFrame(const std::function<void()>& content) {
    // Both backends go first: ImGui::NewFrame reads the window size and input they supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (content) content();
    ImGui::Render();
    built_ = true;
}

void ImGuiLayer::DrawInto(const GLRenderer::LateLayerTarget& target) {
    // Before the first BuildFrame there is no draw data to show.
    if (!built_) return;
    ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid || data->CmdListsCount == 0) return;
    if (target.wholeWindow) {
        ImGui_ImplOpenGL3_RenderDrawData(data);
        return;
    }
    // A target that holds only the game's area: the same widgets, seen
    // through that part of the window.
    ImDrawData part = *data;
    const ImVec2 scale = data->FramebufferScale.x > 0 ? data->FramebufferScale : ImVec2(1, 1);
    // The area is in pixels and ImGui works in points: at scale 2, an areaX of 200 shifts the
    // origin by 100 and a width of 800 becomes 400. Only the copied header changes, so the kept
    // widgets can be drawn again for another target.
    part.DisplayPos = ImVec2(data->DisplayPos.x + static_cast<float>(target.areaX) / scale.x,
                             data->DisplayPos.y + static_cast<float>(target.areaY) / scale.y);
    part.DisplaySize = ImVec2(static_cast<float>(target.width) / scale.x, static_cast<float>(target.height) / scale.y);
    ImGui_ImplOpenGL3_RenderDrawData(&part);
}

}  // namespace Engine
