#pragma once
// GLSL sources of the GL backend.
namespace Engine::GLShaders {

extern const char* const kWorldVertex;
extern const char* const kWorldFragment;

}  // namespace Engine::GLShaders
