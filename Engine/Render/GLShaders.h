#pragma once
// GLSL sources of the GL backend.
namespace Engine::GLShaders {

extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kScreenVertex;
extern const char* const kScreenFragment;

}  // namespace Engine::GLShaders
