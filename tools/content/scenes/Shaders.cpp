/*
 * Reads a node's shader and ties its uniforms to attributes. A uniform's place in the declared
 * list is its location, and each location maps to one attribute in a reserved range with a gap in
 * it. readShader fills the node's uniforms first, since uniformNamed searches them, while the
 * scene writer uses uniformLocationOf to go back from attribute to location.
 */
#include "content/scenes/Shaders.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

using Type = UniformDeclaration::Type;

/// The payload that a uniform starts with; nothing for a type that scene files cannot hold.
std::optional<Payload> zeroOf(Type type) {
    switch (type) {
    case Type::Float: return 0.f;
    case Type::Int: return 0;
    case Type::Vec2: return Vec2{0};
    case Type::Vec3: return Vec3{0};
    case Type::Vec4: return Vec4{0};
    case Type::Texture: return std::string();
    default: return std::nullopt;
    }
}

/// Each location has an attribute of its own, so that the attribute is enough to tell the location.
std::optional<Attr> attributeAt(int location) {
    Attr id = Attr::UniformFirst + location;
    // Steps over the gap: if it lay at first + 3, location 2 would give first + 2 and location 3
    // first + 4. Locations past the end of the range get nothing.
    if (id >= Attr::UniformGap) id = id + 1;
    return id <= Attr::UniformLast ? std::optional(id) : std::nullopt;
}

}  // namespace

std::optional<int> uniformLocationOf(Attr id) {
    if (id < Attr::UniformFirst || id > Attr::UniformLast) return std::nullopt;
    // Undoes attributeAt: with the gap at first + 3, the attribute first + 4 gives 4 - 1 = 3.
    return static_cast<int>(id) - static_cast<int>(Attr::UniformFirst) - (id > Attr::UniformGap);
}

Attribute uniformNamed(std::string_view name, const SceneNode& node, const Source& where) {
    const auto uniform = std::ranges::find(node.uniforms, name, &UniformDeclaration::name);
    if (uniform == node.uniforms.end()) where.fail(concat("unknown uniform '", name, "'"));
    const std::optional<Attr> id = attributeAt(static_cast<int>(uniform - node.uniforms.begin()));
    // This tests whether a starting payload exists, not whether it is zero.
    if (!id || !zeroOf(uniform->type)) where.fail(concat("a scene cannot set the uniform '", name, "'"));
    return {uniform->name, *id, uniform->type == Type::Texture ? imageFile : nullptr};
}

void readShader(SceneNode& node, const Source& shader, SceneLibrary& library) {
    const Source& vertex = shader.require("vertex");
    const Source& fragment = shader.require("fragment");
    node.values[Attr::VertexShader] = vertex.text();
    node.values[Attr::FragmentShader] = fragment.text();
    node.uniforms =
        declaredUniforms(readFile(library.project().file(vertex)), readFile(library.project().file(fragment)));

    int location = 0;
    for (const UniformDeclaration& uniform : node.uniforms) {
        // The location advances for uniforms that cannot be set too, or those after them would
        // shift.
        const std::optional<Attr> id = attributeAt(location++);
        // Zeros go in first, so uniforms the scene leaves out still have a value; the loop below
        // overwrites the others.
        if (const auto zero = zeroOf(uniform.type); id && zero) node.values[*id] = *zero;
    }
    for (const Source& member : shader.members()) {
        // The two files are members as well, and are told apart by address.
        if (&member == &vertex || &member == &fragment) continue;
        const Attribute attribute = uniformNamed(member.key, node, member);
        node.values[attribute.id] = attribute.read({member, node, library});
    }
}

}  // namespace quorrix::content
