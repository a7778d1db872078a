#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

namespace quorrix {

/// Runs actions on a screen's nodes and tells when the last of them has ended. It belongs to the screen, so leaving in
/// mid-animation leaves nothing behind for the next game.
class AnimationCounter {
public:
    explicit AnimationCounter(std::function<void()> onAllEnded) : onAllEnded_(std::move(onAllEnded)) {}
    AnimationCounter(const AnimationCounter&) = delete;
    AnimationCounter& operator=(const AnimationCounter&) = delete;
    ~AnimationCounter() { cancel(); }

    /// A null node is not counted; a null action counts as one that ends at once.
    void run(Node* node, Ptr<Action> action);
    int count() const { return count_; }
    bool isRunning() const { return count_ > 0; }
    /// Stops the actions where they are, without telling.
    void cancel();

private:
    struct Run {
        Weak<Node> node;
        Ptr<Action> action;
    };

    void onEnded();

    std::function<void()> onAllEnded_;
    std::vector<Run> runs_;
    int count_ = 0;
};

}  // namespace quorrix
