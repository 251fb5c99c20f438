#pragma once
// An RGBA8 picture in memory, top row first: a read-back frame or a generated
// asset, written out as PNG.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math/Math.h"

namespace Engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    Color At(int x, int y) const;
    // Writes a PNG; on failure returns false and sets `error` to a message naming the file.
    bool WritePng(const std::string& path, std::string* error = nullptr) const;
};

}  // namespace Engine
