/*
 * Builds an effect's scene, dresses it, hangs it in the parent and starts its animation. The
 * caller's callback is wrapped once, so that the normal end and the early failure run the same
 * code.
 */
#include "games/common/SceneEffect.h"

#include "engine/text/Label.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix {

using JXANIM::JXAnimNode;

JXAnimNode* showEffect(Node* parent, SceneEffect effect) {
    JXAnimNode* player = parent ? JXANIM::JXACreator::getInstance()->createAnimNode(effect.scene) : nullptr;
    const auto end = [onEnded = std::move(effect.onEnded)](JXAnimNode*, const std::string&) {
        if (onEnded) onEnded();
    };
    // A null parent counts as a missing scene. The animation is looked up before the player is
    // added, so a failed effect leaves nothing in the parent, and the callback has run by the time
    // null is returned.
    if (!player || (!effect.animation.empty() && !player->animationByName(effect.animation))) {
        end(nullptr, effect.animation);
        return nullptr;
    }

    player->setPosition(effect.position);
    player->setScale(effect.scale);
    if (!effect.skin.empty()) player->useSkin(effect.skin);
    if (auto* label = player->getNodeByName<Label>("text"); label && !effect.text.empty())
        label->setString(effect.text);
    parent->addChild(player, effect.zOrder);
    if (!effect.animation.empty()) player->playAnimation(effect.animation, 0, true, end, false, effect.delay);
    return player;
}

}  // namespace quorrix
