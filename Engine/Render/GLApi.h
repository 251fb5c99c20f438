#pragma once
// The GL the renderer talks to: desktop OpenGL 3.3 core through the epoxy
// loader, or OpenGL ES 3.0 (WebGL 2) in the browser build. Everything that
// differs between the two is here; the rest of the renderer is the same code.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace Engine::GLApi {

#ifdef __EMSCRIPTEN__
inline constexpr bool kEmbedded = true;
inline constexpr int kMajorVersion = 3, kMinorVersion = 0;
// The shaders are written in the common part of GLSL 3.30 and GLSL ES 3.00;
// ES wants every float, and the samplers the fragment shaders read depth
// from, at full precision.
inline constexpr const char* kShaderHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";
// WebGL cannot swap a texture's channels, so one-channel textures are
// uploaded with their value in every channel instead.
inline constexpr bool kTextureSwizzle = false;
#else
inline constexpr bool kEmbedded = false;
inline constexpr int kMajorVersion = 3, kMinorVersion = 3;
inline constexpr const char* kShaderHeader = "#version 330 core\n";
inline constexpr bool kTextureSwizzle = true;
#endif

}  // namespace Engine::GLApi
