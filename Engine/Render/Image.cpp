/*
 * Reads single pixels as float colours, with clear outside the picture, and writes the whole
 * picture as a PNG.
 */
#include "Engine/Render/Image.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstring>

namespace Engine {

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    // Four bytes a pixel, rows without padding: in a picture 4 wide, (1, 2) starts at byte (2 * 4
    // + 1) * 4 = 36.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Image::WritePng(const std::string& path, std::string* error) const {
    if (empty()) {
        if (error) *error = "cannot write " + path + ": no frame has been drawn";
        return false;
    }
    // Cleared first so that an older error is not reported as the cause.
    errno = 0;
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        if (error) *error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : "");
        return false;
    }
    return true;
}

}  // namespace Engine
