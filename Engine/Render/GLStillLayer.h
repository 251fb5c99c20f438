#pragma once
// The picture of the scenery that seldom changes (renderers marked
// `isStatic`), kept between frames in a colour and depth target of its own.
// A frame whose still part is the same as the one kept only copies that
// picture in, colour and depth, instead of drawing its triangles again: on a
// software rasteriser the triangles cost the calling thread, the copy only
// the rasteriser threads. The caller describes the still part of every frame
// as a signature of bytes; the layer decides from it whether to draw that
// part live, draw it again into the kept picture, or reuse the picture.
// Used only inside the GL backend, with a GL context current.
#include <cstdint>
#include <cstring>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Render/GLProgram.h"

namespace Engine {

class GLStillLayer {
public:
    enum class Use { Live, Redraw, Reuse };

    GLStillLayer() = default;
    ~GLStillLayer();
    GLStillLayer(const GLStillLayer&) = delete;
    GLStillLayer& operator=(const GLStillLayer&) = delete;

    // The signature of this frame's still part, written with Add between
    // BeginSignature and Decide.
    void BeginSignature() { signature_.clear(); }
    template <typename T>
    void Add(const T& value) {
        AddBytes(&value, sizeof(T));
    }
    void AddBytes(const void* data, size_t size) {
        const size_t at = signature_.size();
        signature_.resize(at + size);
        if (size) std::memcpy(signature_.data() + at, data, size);
    }

    // Reuse while the still part is what the picture holds. A change is drawn
    // live until the still part has stayed the same for a frame: scenery in
    // motion (a camera glide, a breaking tile) would otherwise be drawn twice
    // a frame, into the picture and out of it, for nothing.
    Use Decide();

    // Redraw: binds the picture's target at `width` x `height`, cleared to
    // `clear`, for the still part to be drawn into it.
    void BeginRedraw(int width, int height, Color clear);
    // Copies the picture, colour and depth, into the bound target, whose
    // frame starts at (originX, originY) in it.
    void Composite(int originX, int originY);

    long long redraws() const { return redraws_; }
    long long reuses() const { return reuses_; }

private:
    void EnsureTarget(int width, int height);
    std::vector<uint8_t> signature_, kept_, previous_;
    bool valid_ = false;
    long long redraws_ = 0, reuses_ = 0;
    int width_ = 0, height_ = 0;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
    GLProgram copy_;
};

}  // namespace Engine
