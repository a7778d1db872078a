/*
 * Pulls the content of a scroll view back when the view's centre has left the bound node, and
 * answers whether it had to.
 */
#include "scene/widgets/scroll/JXAScrollPolicyCenter.h"

#include "scene/widgets/scroll/JXAScrollView.h"

namespace quorrix::JXANIM {
namespace {

constexpr float kOvershootDivisor = 5;

}  // namespace

bool JXAScrollPolicyCenter::checkContainerPosition() {
    const Node* bound = boundNode_.get();
    if (!bound) return false;

    const Vec2 center = bound->convertToNodeSpace(view_.convertToWorldSpace(view_.getContentSize().vec() / 2.f));
    const Vec2 nearest = glm::clamp(center, Vec2{0}, bound->getContentSize().vec());
    if (nearest == center) return false;

    const Node* container = view_.getContainer();
    const auto besideContainer = [&](Vec2 point) {
        return container->getParent()->convertToNodeSpace(bound->convertToWorldSpace(point));
    };
    // A fifth of the overshoot remains: with a bound 100 wide and the centre at 150, the target is
    // 110.
    const Vec2 target = nearest + (center - nearest) / kOvershootDivisor;
    // Brings `target` to the view's centre. The container's position counts in its parent's space,
    // so both points are converted there first.
    view_.setContainerPosition(container->getPosition() - (besideContainer(target) - besideContainer(center)));
    return true;
}

}  // namespace quorrix::JXANIM
