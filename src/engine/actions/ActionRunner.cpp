#include "engine/actions/ActionRunner.h"

#include <utility>

#include "engine/nodes/Node.h"

namespace quorrix {

void ActionRunner::start(Action& action, Node& target) {
    if (action.runningOn_) action.runningOn_->stopAction(&action);
    action.runningOn_ = &target;
    action.started_ = false;
    action.elapsed_ = 0;
    runs_.push_back({&action, action.run_});
}

// The run stays listed until the end of the step, because it may be the one that is being advanced.
void ActionRunner::stop(Action& action) {
    action.runningOn_ = nullptr;
    ++action.run_;
}

void ActionRunner::step(float dt) {
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) advance(runs_[i], dt);
    discardFinished();
}

void ActionRunner::advance(Run run, float dt) {
    Action& action = *run.action;
    if (run.isOver() || !action.runningOn_->isRunning()) return;

    const Ptr<Node> target = action.runningOn_;
    if (!std::exchange(action.started_, true)) action.start(*target);
    action.elapsed_ += dt;
    const bool finishes = action.elapsed_ + kTimeTolerance >= action.getDuration();
    action.seek(*target, finishes ? action.getDuration() : action.elapsed_);
    if (finishes && !run.isOver()) target->stopAction(&action);
}

void ActionRunner::clear() {
    for (const Run& run : runs_) {
        if (!run.isOver()) run.action->runningOn_->stopAction(run.action);
    }
    discardFinished();
}

void ActionRunner::discardFinished() {
    std::erase_if(runs_, [](const Run& run) {
        // Freed later: what an action holds may start and stop actions from its destructor.
        if (run.isOver()) autorelease(run.action);
        return run.isOver();
    });
}

}  // namespace quorrix
