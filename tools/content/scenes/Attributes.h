#pragma once

#include <string_view>

#include "content/scenes/Scene.h"
#include "content/scenes/SceneLibrary.h"

namespace quorrix::content {

/// A value being read, and what it may refer to.
struct Reading {
    const Source& value;
    const SceneNode& node;
    SceneLibrary& library;
};

/// What a name in a scene source sets, and how its value is written.
struct Attribute {
    std::string_view name;
    Attr id;
    Payload (*reader)(const Reading&) = nullptr;  ///< Null: as the attribute's type is usually written.

    Payload read(const Reading& reading) const;
};

/// Reads the name of an image that is a file of its own, as a texture must be.
Payload imageFile(const Reading& in);

/// The attribute that a node of this kind has under the name; fails at `where` if there is none.
/// Besides the short names of the sources, those of the scene library's tables count, and "body.NAME" and its like.
Attribute attributeNamed(std::string_view name, const SceneNode& node, const Source& where);

/// The component that a key such as "body" or "motor_joint" adds to any node; `None` for other keys.
enComponentType addedComponentNamed(std::string_view name);
Attribute attributeOfComponent(enComponentType component, const Source& member);

}  // namespace quorrix::content
