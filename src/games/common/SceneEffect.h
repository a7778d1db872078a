#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace quorrix {

class Node;
namespace JXANIM {
class JXAnimNode;
}

/// A scene that plays once and removes itself: `showEffect(center, {.scene = "dots.jxe", .position = at});`
struct SceneEffect {
    std::string scene;
    Vec2 position{};
    float scale = 1;
    int zOrder = 0;
    /// Left out when empty, as the skin and the text of the label "text" are.
    std::string animation = "default";
    std::string skin;
    std::string text;
    float delay = 0;
    /// Runs when the animation has ended; at once if the scene or its animation is missing, so that no turn hangs.
    std::function<void()> onEnded;
};

/// Null when the scene is missing.
JXANIM::JXAnimNode* showEffect(Node* parent, SceneEffect effect);

}  // namespace quorrix
