#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace quorrix {

/// Steps the actions of running nodes in the order they were started. Nodes call it; others use `Node::runAction`.
/// An action started during a step first moves in the next one; one stopped from inside itself finishes its step.
class ActionRunner {
public:
    void start(Action& action, Node& target);
    void stop(Action& action);
    void step(float dt);
    void clear();

private:
    struct Run {
        Ptr<Action> action;
        unsigned number;

        bool isOver() const { return action->run_ != number; }
    };

    void advance(Run run, float dt);
    void discardFinished();

    std::vector<Run> runs_;
};

}  // namespace quorrix
