/*
 * Keeps a value for each declared uniform and uploads them all when the program is made current.
 * The constructor fixes the type of each slot, `setUniform` replaces a value only with one of the
 * same type, and `use` hands the slots to `Uploader` in the order of the program's uniforms.
 */
#include "engine/draw/shader/ShaderState.h"

#include <GLES2/gl2.h>

#include <glm/gtc/type_ptr.hpp>
#include <utility>

namespace quorrix {
namespace {

ShaderState::Value zeroOf(UniformDeclaration::Type type) {
    using Type = UniformDeclaration::Type;
    switch (type) {
    case Type::Float: return 0.f;
    case Type::Int: return 0;
    case Type::Vec2: return Vec2{0};
    case Type::Vec3: return Vec3{0};
    case Type::Vec4: return Vec4{0};
    case Type::Mat4: return Mat4{0};
    case Type::Texture: return Ptr<Texture>();
    case Type::Other: break;
    }
    return {};
}

/// Hands one value after another to the current program.
struct Uploader {
    GLint target = -1;
    GLint lastTextureUnit = 0;

    void operator()(std::monostate) const {}
    void operator()(float value) const { glUniform1f(target, value); }
    void operator()(int value) const { glUniform1i(target, value); }
    void operator()(const Vec2& value) const { glUniform2fv(target, 1, glm::value_ptr(value)); }
    void operator()(const Vec3& value) const { glUniform3fv(target, 1, glm::value_ptr(value)); }
    void operator()(const Vec4& value) const { glUniform4fv(target, 1, glm::value_ptr(value)); }
    void operator()(const Mat4& value) const { glUniformMatrix4fv(target, 1, GL_FALSE, glm::value_ptr(value)); }
    void operator()(const Ptr<Texture>& texture) {
        // Without a texture of its own a sampler reads unit 0. Other textures take units 1, 2 and
        // so on, and a sampler at -1 uses up none, as GL ignores uploads to that location.
        if (!texture || target < 0) return glUniform1i(target, 0);
        glUniform1i(target, ++lastTextureUnit);
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(lastTextureUnit));
        texture->bind();
        glActiveTexture(GL_TEXTURE0);
    }
};

}  // namespace

ShaderState::ShaderState(std::shared_ptr<const ShaderProgram> program) : program_(std::move(program)) {
    for (const ShaderProgram::Uniform& uniform : program_->uniforms()) values_.push_back(zeroOf(uniform.type));
}

void ShaderState::setUniform(int location, const Value& value) {
    // A negative location becomes a huge index, so one comparison rejects both ends. The type must
    // match exactly: an int given to a float uniform changes nothing.
    const auto place = static_cast<std::size_t>(location);
    if (place < values_.size() && values_[place].index() == value.index()) values_[place] = value;
}

void ShaderState::use() const {
    program_->use();
    Uploader upload;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        upload.target = program_->uniforms()[i].glLocation;
        // Visited as an lvalue, so that `upload` keeps its unit count from one sampler to the
        // next.
        std::visit(upload, values_[i]);
    }
}

}  // namespace quorrix
