#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "content/source/Source.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/draw/shader/Uniforms.h"
#include "scene/components/ComponentType.h"
#include "scene/core/JXANodeType.h"
#include "scene/values/Attr.h"

namespace quorrix::content {

using JXANIM::Attr;
using JXANIM::enComponentType;
using JXANIM::enNodeType;

inline constexpr int kFramesPerSecond = 60;
inline constexpr Size kScreenSize{375, 667};
/// The animation and the skin that every scene has.
inline const std::string kDefault = "default";

using Payload = std::variant<float, int, bool, std::string, Rect, Size, Vec3, Vec2, Color4B, Color3B, Vec4>;
using Values = std::map<Attr, Payload>;

/// What an attribute reads when a scene says nothing. Uniforms have no default, and read as zero.
Payload defaultOf(Attr id);

/// An ease by the heights of the two inner control points of a cubic from 0 to 1.
struct Ease {
    std::string_view name;
    float first;
    float second;
    float end = 1;
};

struct SceneNode;

struct Key {
    Payload payload;
    const Ease* ease = nullptr;       ///< Shapes the way from the key before; straight when null.
    const SceneNode* like = nullptr;  ///< Replaces the payload with that node's own, while playing.
    bool followsSkin = false;
};

/// Keys by frame.
using Track = std::map<int, Key>;

struct SceneNode {
    Source source;
    enNodeType type = enNodeType::Node;
    enComponentType component = enComponentType::Node;  ///< The one that comes with the type.
    std::string name;

    Values values;
    std::vector<UniformDeclaration> uniforms;  ///< Those of its shader.
    std::map<enComponentType, std::vector<Values>> joints;
    std::map<std::string, std::map<Attr, Track>> tracks;  ///< By animation.
    std::map<Attr, std::map<std::string, Payload>> skins;

    Vec2 pin{0.5f, 0.5f};  ///< The point of the parent that its position is measured from, as a share of the parent.
    glm::bvec2 stretches{false, false};
    std::optional<Size> size;

    std::list<SceneNode> children;  ///< Keys point at nodes, so these must not move.

    template <class T>
    T get(Attr id) const {
        const auto found = values.find(id);
        return std::get<T>(found != values.end() ? found->second : defaultOf(id));
    }
    /// Whether an animation, other than by following the skin, changes the attribute.
    bool isAnimated(Attr id) const;
    /// Changes a vector attribute wherever it is given: on the node, in keys and in skins.
    void adjust(Attr id, const std::function<void(Vec3&)>& change);
};

/// Visits a node and then its descendants, in the order of the source.
template <class NodeType, class Visit>
void forEachNode(NodeType& node, const Visit& visit) {
    visit(node);
    for (auto& child : node.children) forEachNode(child, visit);
}

struct Animation {
    int lastFrame = 1;  ///< At least 1, since choosing a skin would end a shorter animation once more.
    bool loops = false;
};

struct Scene {
    SceneNode root;
    bool isScreen = false;
    std::map<std::string, Animation> animations;
    std::set<std::string> skins;
};

}  // namespace quorrix::content
