#pragma once
// Pixels in memory (RGBA8 or single-channel alpha) that a backend uploads and
// re-uploads after each change. Glyph atlases, particle sprites and UI images
// are textures.
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Texture {
public:
    enum class Format { RGBA8, Alpha8 };

    Texture(int width, int height, Format format = Format::RGBA8);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::RGBA8 ? 4 : 1; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Grows the texture, keeping the old pixels at the top left.
    void Resize(int width, int height);

    bool linearFilter = true;
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }
    uint64_t id() const { return id_; }
    static std::vector<uint64_t> TakeReleased();

private:
    int width_, height_;
    Format format_;
    std::vector<uint8_t> pixels_;
    uint64_t id_;
    uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
