#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "scene/core/JXANodeType.h"
#include "scene/core/JXAnimNode.h"
#include "scene/values/Attr.h"

namespace quorrix::test {

/// A scene written in a test, which can be had in either stored form.
///
///     SceneDraft{.nodes = {{enNodeType::Sprite, "dot", {{Attr::SpriteImage, "dot.png"}}}}}.load()
struct SceneDraft {
    using Payload = std::variant<float, int, bool, std::string, Rect, Size, Vec3, Vec2, Color4B, Color3B, Vec4>;

    /// Goes into the component that the attribute belongs to. A joint's attribute that comes again begins another
    /// joint.
    struct Field {
        JXANIM::Attr id;
        Payload value;
        int uniformLocation = -1;
    };
    struct Item {
        JXANIM::enNodeType type;
        std::string name;
        std::vector<Field> fields = {};
        std::vector<Item> children = {};
    };
    struct Key {
        std::string node;
        JXANIM::Attr id;
        int frame;
        Payload value;
        /// What stands in for the value, by skin.
        std::map<std::string, Payload> skins = {};
    };
    /// At 60 frames a second.
    struct Animation {
        std::string name;
        int length;
        std::vector<Key> keys;
        bool loop = false;
    };

    /// The children of the root, which is named "root".
    std::vector<Item> nodes = {};
    /// The first is the current one. The current skin is "default", which substitutes nothing.
    std::vector<Animation> animations = {};
    std::vector<Field> rootFields = {};
    int pixelRate = 1;

    std::string toBinary() const;
    std::string toJson() const;

    /// Adds the binary form to the bundle.
    void install(const std::string& name) const;
    /// A player of the binary form, installed under a name of its own.
    Ptr<JXANIM::JXAnimNode> load(JXANIM::JXAnimNodeDelegate* delegate = nullptr) const;
};

}  // namespace quorrix::test
