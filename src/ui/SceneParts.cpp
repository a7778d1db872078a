/*
 * Loads scenes and changes their nodes by name. The setters look their node up through `findPart`,
 * which turns a null scene into a null node, so callers can pass on a weak pointer's content or a
 * failed load unchecked.
 */
#include "ui/SceneParts.h"

#include "data/GVDataManager.h"
#include "engine/base/Text.h"
#include "engine/display/Sprite.h"
#include "engine/text/Label.h"
#include "scene/core/JXACreator.h"

namespace quorrix {

JXAnimNode* loadScene(std::string_view name, JXANIM::JXAnimNodeDelegate* delegate) {
    return JXANIM::JXACreator::getInstance()->createAnimNode(name, delegate);
}

JXAnimNode* findNestedScene(const JXAnimNode* scene, std::string_view name) {
    return scene ? scene->getNestedPlayer(name) : nullptr;
}

void setLabel(const JXAnimNode* scene, std::string_view name, std::string_view text) {
    if (auto* label = findPart<Label>(scene, name)) label->setString(text);
}

// Goes through the text overload, so a missing label is ignored here too.
void setLabel(const JXAnimNode* scene, std::string_view name, int number) { setLabel(scene, name, toText(number)); }

void setSpriteFrame(const JXAnimNode* scene, std::string_view name, const std::string& frame) {
    if (auto* sprite = findPart<Sprite>(scene, name)) sprite->setFrameNamed(frame);
}

void setPartVisible(const JXAnimNode* scene, std::string_view name, bool visible) {
    if (Node* node = findPart(scene, name)) node->setVisible(visible);
}

void setPartScaleX(const JXAnimNode* scene, std::string_view name, float scale) {
    if (Node* node = findPart(scene, name)) node->setScaleX(scale);
}

void movePartOnto(const JXAnimNode* scene, std::string_view name, const Node* goal, Vec2 offset) {
    Node* node = findPart(scene, name);
    if (!node || !goal) return;
    // The goal's origin is taken to world space and then into the space of the node's parent, so
    // the two may sit in different branches. If the origin is at (100, 50) in the world and the
    // unscaled parent at (30, 10), the node lands on (70, 40). The offset is added last, in the
    // parent's units.
    node->setPosition(node->getParent()->convertToNodeSpace(goal->convertToWorldSpace({0, 0})) + offset);
}

void playIfLoaded(JXAnimNode* scene, std::string_view animation) {
    if (scene) scene->playAnimation(animation);
}

// Writes the sum as it is now, so it must be called again after the gold changes.
void showGoldCount(const JXAnimNode* scene) {
    setLabel(scene, "anim_coins.lab_gold", GVDataManager::sharedManager()->getGoldNum());
}

}  // namespace quorrix
