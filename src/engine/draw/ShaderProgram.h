#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quorrix {

/// A linked pair of shaders for the renderer's vertices. Needs an open surface.
///
/// The vertex shader gets `a_position` (vec4, already in clip space), `a_uv` (vec2) and `a_color` (vec4,
/// premultiplied); the material's texture is on unit 0.
class ShaderProgram {
public:
    enum Attribute : unsigned { kPosition, kUv, kColor };

    /// Null when compiling or linking fails. What the compiler and the linker have to say is appended to `log`.
    static std::unique_ptr<ShaderProgram> build(std::string_view vertexSource, std::string_view fragmentSource,
                                                std::string& log);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;
    /// -1 when the program has no such uniform.
    int uniformLocation(const char* name) const;

private:
    explicit ShaderProgram(unsigned name) : name_(name) {}

    unsigned name_;
};

}  // namespace quorrix
