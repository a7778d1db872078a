/*
 * Draws dashed guides where the insets cut a nine-slice sprite, on a child node that starts
 * hidden. `update` compares the size and insets with those last drawn and redraws only when they
 * differ. While the guides are hidden it does not record them either, so a change made meanwhile
 * is drawn by the first update after they are shown.
 */
#include "scene/widgets/JXAScale9Sprite.h"

#include "engine/base/Numbers.h"

namespace quorrix::JXANIM {
namespace {

constexpr float kDashLength = 3;
constexpr Color4F kDashColor{1, 1, 1, 1};
constexpr Color4F kShadowColor{0, 0, 0, 0.5f};
constexpr Vec2 kShadowOffset{0.1f, -0.1f};

}  // namespace

JXAScale9Sprite* JXAScale9Sprite::create() { return autorelease(make<JXAScale9Sprite>()); }

JXAScale9Sprite::JXAScale9Sprite() : outline_(make<DrawNode>()) {
    outline_->setVisible(false);
    addChild(outline_);
}

void JXAScale9Sprite::update(float) {
    const Size size = getContentSize();
    const Insets insets = getInsets();
    if (!outline_->isVisible() || (insets == lastInsets_ && size == lastSize_)) return;
    lastSize_ = size;
    lastInsets_ = insets;

    outline_->clear();
    for (const float x : {insets.left, size.width - insets.right}) drawGuide({x, 0}, {x, size.height});
    for (const float y : {size.height - insets.top, insets.bottom}) drawGuide({0, y}, {size.width, y});
}

void JXAScale9Sprite::drawGuide(Vec2 from, Vec2 to) {
    // A guide 30 long has 10 steps, and the dashes run from step 1 to 2, 3 to 4 and on to 9 to 10.
    // With fewer than two steps the loop does not run, so `pointAt` never divides by zero.
    const int steps = saturate<int>(glm::distance(from, to) / kDashLength);
    const auto pointAt = [&](int step) { return from + (to - from) * (float(step) / float(steps)); };
    for (int step = 1; step < steps; step += 2) {
        outline_->drawLine(pointAt(step) + kShadowOffset, pointAt(step + 1) + kShadowOffset, kShadowColor);
        outline_->drawLine(pointAt(step), pointAt(step + 1), kDashColor);
    }
}

}  // namespace quorrix::JXANIM
