#pragma once
// The windowed renderer until the scene renderer exists: fills the window
// with the background colour and presents it, so the window shows and the
// frame loop is paced by the buffer swap like a real renderer's.
#include "Engine/Math/Math.h"
#include "Engine/Platform/IRenderer.h"

namespace Engine {

class Window;

class ClearRenderer : public IRenderer {
public:
    explicit ClearRenderer(Window& window, Color background = Color(0.93f, 0.95f, 0.98f)) :
        window_(window), background_(background) {}
    void Render(Scene& scene) override;
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;

private:
    Window& window_;
    Color background_;
};

}  // namespace Engine
