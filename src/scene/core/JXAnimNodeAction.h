#pragma once

#include <string>
#include <string_view>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix {

/// Starts an animation of a scene player and then lasts its duration, so that it can take part in a sequence.
/// The player steps the animation itself.
class JXAnimNodeAction : public IntervalAction {
public:
    /// As a duration: as long as the animation.
    static constexpr float kAnimationLength = -1;

    /// An autoreleased action; null when the player has no animation of that name.
    static JXAnimNodeAction* create(JXANIM::JXAnimNode* player, std::string_view name, bool removeWhenDone = false,
                                    float duration = kAnimationLength);
    bool initWithAnimation(JXANIM::JXAnimNode* player, std::string_view name, bool removeWhenDone, float duration);

    void update(float progress) override;

private:
    Ptr<JXANIM::JXAnimNode> player_;
    std::string name_;
    bool removeWhenDone_ = false;
    bool started_ = false;
};

}  // namespace quorrix
