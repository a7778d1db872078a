#pragma once

#include <string>
#include <string_view>

#include "scene/core/JXAnimNode.h"

/// Changes to the named nodes of a scene. Each does nothing when the scene is null, lacks the node, or has another
/// kind of node under that name.
namespace quorrix {

using JXANIM::JXAnimNode;

/// A new autoreleased player, or null.
JXAnimNode* loadScene(std::string_view name, JXANIM::JXAnimNodeDelegate* delegate = nullptr);

template <class T = Node>
T* findPart(const JXAnimNode* scene, std::string_view name) {
    return scene ? scene->getNodeByName<T>(name) : nullptr;
}
/// The player of the scene that is nested in the named node, or null.
JXAnimNode* findNestedScene(const JXAnimNode* scene, std::string_view name);

void setLabel(const JXAnimNode* scene, std::string_view name, std::string_view text);
void setLabel(const JXAnimNode* scene, std::string_view name, int number);
void setSpriteFrame(const JXAnimNode* scene, std::string_view name, const std::string& frame);
void setPartVisible(const JXAnimNode* scene, std::string_view name, bool visible);
void setPartScaleX(const JXAnimNode* scene, std::string_view name, float scale);
/// Moves the node onto the origin of `goal`, wherever in the world that is, and on by `offset`.
void movePartOnto(const JXAnimNode* scene, std::string_view name, const Node* goal, Vec2 offset = {});
void playIfLoaded(JXAnimNode* scene, std::string_view animation);

/// Shows the player's gold on the scene's coin counter.
void showGoldCount(const JXAnimNode* scene);

}  // namespace quorrix
