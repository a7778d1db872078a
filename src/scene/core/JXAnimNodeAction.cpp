/*
 * Looks the animation up when the action is initialised, to fix its duration, and starts it on the
 * player at the first update.
 */
#include "scene/core/JXAnimNodeAction.h"

#include <utility>

namespace quorrix {

JXAnimNodeAction* JXAnimNodeAction::create(JXANIM::JXAnimNode* player, std::string_view name, bool removeWhenDone,
                                           float duration) {
    const auto action = make<JXAnimNodeAction>();
    return action->initWithAnimation(player, name, removeWhenDone, duration) ? autorelease(action) : nullptr;
}

bool JXAnimNodeAction::initWithAnimation(JXANIM::JXAnimNode* player, std::string_view name, bool removeWhenDone,
                                         float duration) {
    const JXANIM::JXADataAnimation* animation = player ? player->animationByName(name) : nullptr;
    if (!animation) return false;

    player_ = player;
    name_ = name;
    removeWhenDone_ = removeWhenDone;
    // 90 frames at 60 fps last 1.5 seconds; `setFps` keeps the divisor at 1 or more.
    const float length = static_cast<float>(animation->timeLen()) / static_cast<float>(animation->fps());
    setDuration(duration == kAnimationLength ? length : duration);
    return true;
}

void JXAnimNodeAction::update(float /*progress*/) {
    // The flag is set as it is tested, since playing again on a later update would put the
    // animation back to frame 0.
    if (player_ && !std::exchange(started_, true)) player_->playAnimation(name_, 0, removeWhenDone_);
}

}  // namespace quorrix
