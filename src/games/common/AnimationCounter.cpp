/*
 * Counts each started action up and each ended one down, and calls back at zero.
 */
#include "games/common/AnimationCounter.h"

#include "engine/actions/Actions.h"

namespace quorrix {

void AnimationCounter::run(Node* node, Ptr<Action> action) {
    if (!node) return;
    ++count_;
    runs_.push_back(
        {node, node->runAction(actions::sequence({std::move(action), actions::call([this] { onEnded(); })}))});
}

void AnimationCounter::onEnded() {
    if (--count_ > 0) return;
    // Emptied before the callback, which may start new runs that must stay listed.
    runs_.clear();
    onAllEnded_();
}

void AnimationCounter::cancel() {
    for (const Run& run : std::exchange(runs_, {})) {
        if (run.node) run.node->stopAction(run.action);
    }
    count_ = 0;
}

}  // namespace quorrix
