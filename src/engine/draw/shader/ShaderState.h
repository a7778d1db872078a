#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/draw/Texture.h"
#include "engine/draw/shader/ShaderProgram.h"

namespace quorrix {

/// A program with the values that one user gives its uniforms. They start as zero, and a sampler as the texture that
/// is being drawn.
class ShaderState {
public:
    using Value = std::variant<std::monostate, float, int, Vec2, Vec3, Vec4, Mat4, Ptr<Texture>>;

    explicit ShaderState(std::shared_ptr<const ShaderProgram> program);

    const ShaderProgram& program() const { return *program_; }
    /// Does nothing unless the program has a uniform of the value's type at that location.
    void setUniform(int location, const Value& value);

    /// Makes the program current, with these values.
    void use() const;

private:
    std::shared_ptr<const ShaderProgram> program_;
    std::vector<Value> values_;  // By location.
};

}  // namespace quorrix
