/*
 * Compiles and links a vertex and a fragment shader into a GL program, then asks GL where it put
 * each declared uniform. `build` gathers the messages of both compilers and the linker in one
 * string, and judges success by the link status alone, since a shader that failed to compile makes
 * the link fail too.
 */
#include "engine/draw/shader/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/base/Numbers.h"
#include "engine/draw/Surface.h"

namespace quorrix {
namespace {

using ReadLog = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

void appendLog(std::string& log, GLuint object, ReadLog read) {
    // GL writes at most 2047 characters and a closing null, so longer logs are cut. The zeroed
    // array makes an empty log append nothing.
    std::array<char, 2048> text{};
    read(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    log += text.data();
}

void attachShader(GLuint program, GLenum kind, std::string_view source, std::string& log) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // A view need not end in a null, so GL is told the length.
    const GLint length = saturate<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    appendLog(log, shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It goes when the program does.
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::build(std::string_view vertexSource, std::string_view fragmentSource,
                                                    std::string& log) {
    if (!Surface::require()) return nullptr;
    const GLuint name = glCreateProgram();
    // Owned from here on, so that a failed link also deletes the GL program.
    std::unique_ptr<ShaderProgram> program(new ShaderProgram(name));
    attachShader(name, GL_VERTEX_SHADER, vertexSource, log);
    attachShader(name, GL_FRAGMENT_SHADER, fragmentSource, log);
    // Attribute places take effect only at the next link, so they are bound before it.
    glBindAttribLocation(name, kPosition, "a_position");
    glBindAttribLocation(name, kUv, "a_uv");
    glBindAttribLocation(name, kColor, "a_color");
    glLinkProgram(name);
    appendLog(log, name, glGetProgramInfoLog);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) return nullptr;
    // A uniform that GL has dropped still gets an entry, with -1, so that places match the
    // declared list.
    for (const UniformDeclaration& uniform : declaredUniforms(vertexSource, fragmentSource)) {
        program->uniforms_.push_back({uniform.type, program->uniformLocation(uniform.name.c_str())});
    }
    return program;
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(name_); }

void ShaderProgram::use() const { glUseProgram(name_); }

int ShaderProgram::uniformLocation(const char* name) const { return glGetUniformLocation(name_, name); }

}  // namespace quorrix
