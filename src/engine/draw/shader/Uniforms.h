#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorrix {

struct UniformDeclaration {
    /// A `bool` counts as an int. Arrays and the remaining types are `Other`, and cannot be set.
    enum class Type { Other, Float, Int, Vec2, Vec3, Vec4, Mat4, Texture };

    Type type;
    std::string name;

    bool operator==(const UniformDeclaration&) const = default;
};

/// The uniforms in the order they are written, the vertex shader's first, and each name once.
///
/// A uniform's location is its place in this list. The numbers that GL gives out differ from driver to driver, so a
/// scene file could not store them.
std::vector<UniformDeclaration> declaredUniforms(std::string_view vertexSource, std::string_view fragmentSource);

}  // namespace quorrix
