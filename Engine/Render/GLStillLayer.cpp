/*
 * Keeps the still part of a frame as a colour and depth picture and copies it in while the
 * signature bytes stay the same. Of Decide's answers, Live leaves the picture alone, Redraw needs
 * BeginRedraw and the still draws before Composite, and Reuse needs Composite only. BeginRedraw
 * leaves the layer's own target bound, so the destination must be bound again before Composite.
 * Decide compares nothing but bytes, so whatever changes the picture, its size included, has to be
 * in the signature.
 */
#include "Engine/Render/GLStillLayer.h"

#include "Engine/Render/GLApi.h"

namespace Engine {

namespace {
// One triangle over the whole frame; each pixel takes its colour and depth
// from the same pixel of the picture.
const char* const kCopyVertex =
    "void main() {\n"
    "    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));\n"
    "    gl_Position = vec4(p, 0.0, 1.0);\n"
    "}\n";
// Writing gl_FragDepth lets later geometry be depth tested against the still part. With an origin
// of (10, 20), frame pixel (12, 25) reads texel (2, 5).
const char* const kCopyFragment =
    "uniform sampler2D u_Color;\n"
    "uniform sampler2D u_Depth;\n"
    "uniform ivec2 u_Origin;\n"
    "out vec4 o_Color;\n"
    "void main() {\n"
    "    ivec2 p = ivec2(gl_FragCoord.xy) - u_Origin;\n"
    "    o_Color = texelFetch(u_Color, p, 0);\n"
    "    gl_FragDepth = texelFetch(u_Depth, p, 0).r;\n"
    "}\n";
constexpr GLenum kColorUnit = 2, kDepthUnit = 3;
}  // namespace

GLStillLayer::~GLStillLayer() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    GLuint tex[] = {color_, depth_};
    glDeleteTextures(2, tex);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Signatures A, A, A, B, B from a fresh layer give Live, Redraw, Reuse, Live, Redraw. The kept one
// is tested first, so returning from B to A before B is redrawn reuses the picture at once.
GLStillLayer::Use GLStillLayer::Decide() {
    if (valid_ && signature_ == kept_) {
        ++reuses_;
        return Use::Reuse;
    }
    if (signature_ == previous_) {
        // The picture counts as valid from here, before anything is drawn, so the caller must
        // follow a Redraw with the drawing.
        kept_ = signature_;
        valid_ = true;
        ++redraws_;
        return Use::Redraw;
    }
    previous_.swap(signature_);
    return Use::Live;
}

void GLStillLayer::EnsureTarget(int width, int height) {
    if (fbo_ && width == width_ && height == height_) return;
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenTextures(1, &color_);
        glGenTextures(1, &depth_);
        glGenVertexArrays(1, &vao_);
        copy_.Build("still copy", kCopyVertex, kCopyFragment);
    }
    width_ = width;
    height_ = height;
    auto nearest = [] {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    };
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    nearest();
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                 nullptr);
    nearest();
    // With comparison off, a sampler2D reads the stored depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

void GLStillLayer::BeginRedraw(int width, int height, Color clear) {
    EnsureTarget(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width, height);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GLStillLayer::Composite(int originX, int originY) {
    copy_.Use();
    copy_.Set("u_Color", static_cast<int>(kColorUnit));
    copy_.Set("u_Depth", static_cast<int>(kDepthUnit));
    const GLint origin[2] = {originX, originY};
    glUniform2iv(copy_.Location("u_Origin"), 1, origin);
    glActiveTexture(GL_TEXTURE0 + kColorUnit);
    glBindTexture(GL_TEXTURE_2D, color_);
    glActiveTexture(GL_TEXTURE0 + kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, depth_);
    // Depth is written only while the test is on: let every pixel pass.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    // Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), which covers the whole frame. No
    // attributes are read, but a core profile still needs a vertex array bound.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Engine
