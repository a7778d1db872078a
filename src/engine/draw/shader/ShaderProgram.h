#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/shader/Uniforms.h"

namespace quorrix {

/// A linked pair of shaders for the renderer's vertices.
///
/// The vertex shader gets `a_position` (vec4, already in clip space), `a_uv` (vec2) and `a_color` (vec4,
/// premultiplied); the material's texture is on unit 0.
class ShaderProgram {
public:
    enum Attribute : unsigned { kPosition, kUv, kColor };
    struct Uniform {
        UniformDeclaration::Type type;
        int glLocation;  ///< -1 when the shaders make no use of it.
    };

    /// Null when compiling or linking fails. What the compiler and the linker have to say is appended to `log`.
    /// Opens an offscreen surface if none is open.
    static std::unique_ptr<ShaderProgram> build(std::string_view vertexSource, std::string_view fragmentSource,
                                                std::string& log);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;
    /// GL's own number for the uniform; -1 when the program has no such uniform.
    int uniformLocation(const char* name) const;
    /// In the order of `declaredUniforms`.
    const std::vector<Uniform>& uniforms() const { return uniforms_; }

private:
    explicit ShaderProgram(unsigned name) : name_(name) {}

    unsigned name_;
    std::vector<Uniform> uniforms_;
};

}  // namespace quorrix
