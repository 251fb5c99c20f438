/*
 * Owns pixel storage and gives each texture an id that is not reused. A destroyed texture leaves
 * its id in a shared list, and TakeReleased hands that list over and empties it, so each id is
 * reported once. The mutex guards only this list, not the pixels.
 */
#include "Engine/Render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace Engine {

namespace {
std::atomic<uint64_t> gNextId{1};
std::mutex gMutex;
// Never destroyed: textures held by other statics (pictures registered by
// name) are freed at exit, possibly after this list would have gone.
std::vector<uint64_t>& Released() {
    static auto* list = new std::vector<uint64_t>();
    return *list;
}
}  // namespace

// Sizes below 1 become 1, so there is always at least one pixel, and all start at zero.
Texture::Texture(int width, int height, Format format)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format), id_(gNextId++) {
    pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
}

Texture::~Texture() {
    std::lock_guard lock(gMutex);
    Released().push_back(id_);
}

std::vector<uint64_t> Texture::TakeReleased() {
    std::lock_guard lock(gMutex);
    std::vector<uint64_t> out;
    out.swap(Released());
    return out;
}

void Texture::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    std::vector<uint8_t> next(static_cast<size_t>(width) * height * bytesPerPixel(), 0);
    const int bpp = bytesPerPixel();
    // Rows are copied one at a time because their length in bytes changes with the width. The old
    // width_ and height_ are needed until this is done.
    for (int y = 0; y < std::min(height, height_); ++y)
        std::memcpy(&next[static_cast<size_t>(y) * width * bpp], &pixels_[static_cast<size_t>(y) * width_ * bpp],
                    static_cast<size_t>(std::min(width, width_)) * bpp);
    pixels_.swap(next);
    width_ = width;
    height_ = height;
    MarkChanged();
}

}  // namespace Engine
