#pragma once

#include <optional>

#include "content/scenes/Attributes.h"

namespace quorrix::content {

/// Reads a node's `shader`: its two files, and values for the uniforms that they declare.
void readShader(SceneNode& node, const Source& shader, SceneLibrary& library);

/// A uniform of the node's shader; fails at `where` if it has none of that name that a scene can set.
Attribute uniformNamed(std::string_view name, const SceneNode& node, const Source& where);

/// The location of the uniform that an attribute sets; nothing for the other attributes.
std::optional<int> uniformLocationOf(Attr id);

}  // namespace quorrix::content
