#pragma once
// A linked GLSL 3.30 program with its uniform locations cached by name.
// Used only inside the GL backend.
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Math/Math.h"

namespace Engine {

class GLProgram {
public:
    GLProgram() = default;
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    // Compiles and links; `defines` goes right after the version line. Throws
    // std::runtime_error with the compiler log when the sources are wrong.
    void Build(std::string_view name, std::string_view vertex, std::string_view fragment,
               std::string_view defines = {});
    void Use() const;
    unsigned id() const { return id_; }

    int Location(const char* uniform);
    void Set(const char* uniform, int v);
    void Set(const char* uniform, float v);
    void Set(const char* uniform, Vector2 v);
    void Set(const char* uniform, Vector3 v);
    void Set(const char* uniform, Vector4 v);
    void Set(const char* uniform, Color c);
    void Set(const char* uniform, const Matrix4x4& m);

private:
    unsigned id_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace Engine
