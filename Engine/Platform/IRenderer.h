#pragma once
// What the frame loop's render phase calls. A headless run has no renderer
// (nothing is drawn); a windowed run draws the scene through one and shows
// the result. The renderer owns presenting the frame (the buffer swap), so a
// real renderer replaces the plain clear without touching the frame loop.
#include <filesystem>
#include <string>

namespace Engine {

class Scene;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    // Draws and presents one frame of `scene`.
    virtual void Render(Scene& scene) = 0;
    // Writes the last presented frame to a PNG file; false with `error` set
    // when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
};

}  // namespace Engine
