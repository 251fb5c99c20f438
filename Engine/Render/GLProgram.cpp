/*
 * Turns GLSL sources into a linked program and sets its uniforms by name. Build compiles both
 * stages with a shared header and defines, then links; Use makes the program current; the Set
 * overloads go through Location, which asks GL once per name. Set writes to whichever program is
 * current, so Use must come first.
 */
#include "Engine/Render/GLProgram.h"

#include "Engine/Render/GLApi.h"

#include <stdexcept>
#include <string>

namespace Engine {

namespace {
GLuint Compile(GLenum type, std::string_view name, std::string_view src, std::string_view defines) {
    // The header goes first because GLSL accepts nothing but comments and blank space before
    // #version.
    std::string full = GLApi::kShaderHeader;
    full += defines;
    full += "\n";
    full += src;
    GLuint s = glCreateShader(type);
    const char* p = full.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error(std::string(name) + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader does not compile: " + log);
    }
    return s;
}
}  // namespace

GLProgram::~GLProgram() {
    if (id_) glDeleteProgram(id_);
}

void GLProgram::Build(std::string_view name, std::string_view vertex, std::string_view fragment,
                      std::string_view defines) {
    GLuint vs = Compile(GL_VERTEX_SHADER, name, vertex, defines);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, name, fragment, defines);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Once attached, the shaders are only marked for deletion here and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        throw std::runtime_error(std::string(name) + " shader does not link: " + log);
    }
}

void GLProgram::Use() const { glUseProgram(id_); }

int GLProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    // An unknown or optimised-away name gives -1, which is cached too; GL ignores writes to -1, so
    // callers may set uniforms that a variant lacks.
    int loc = glGetUniformLocation(id_, uniform);
    locations_.emplace(uniform, loc);
    return loc;
}

void GLProgram::Set(const char* u, int v) { glUniform1i(Location(u), v); }
void GLProgram::Set(const char* u, float v) { glUniform1f(Location(u), v); }
void GLProgram::Set(const char* u, Vector2 v) { glUniform2f(Location(u), v.x, v.y); }
void GLProgram::Set(const char* u, Vector3 v) { glUniform3f(Location(u), v.x, v.y, v.z); }
void GLProgram::Set(const char* u, Vector4 v) { glUniform4f(Location(u), v.x, v.y, v.z, v.w); }
void GLProgram::Set(const char* u, Color c) { glUniform4f(Location(u), c.r, c.g, c.b, c.a); }
// GL_FALSE means the data is already laid out column by column.
void GLProgram::Set(const char* u, const Matrix4x4& m) { glUniformMatrix4fv(Location(u), 1, GL_FALSE, m.Data()); }

}  // namespace Engine
