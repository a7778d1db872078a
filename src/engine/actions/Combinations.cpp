// The actions that are made of other actions.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/actions/Actions.h"

namespace quorrix::actions {
namespace {

// Works as an ordinary duration: sums and maximums stay infinite, and no finite time reaches it,
// so a sequence never gets past an endless step.
constexpr double kForever = std::numeric_limits<double>::infinity();

using Actions = std::vector<Ptr<Action>>;

// The constructors below read the duration of every entry, so nulls must go first.
Actions withoutNulls(Actions actions) {
    std::erase_if(actions, [](const Action* action) { return action == nullptr; });
    return actions;
}

/// Brings an action to `time`, or to its very end once that is reached. Returns whether it has finished.
bool seekWithin(Action& action, Node& target, double time) {
    const bool finishes = time + kTimeTolerance >= action.getDuration();
    action.seek(target, finishes ? action.getDuration() : time);
    return finishes;
}

// Plays its steps in turn, starting each when the one before has finished, so that it sees the
// node as that one left it. One seek may pass several steps: with steps of 0.1, 0 and 0.5 seconds,
// a seek to 0.3 ends the first two and brings the third to 0.2.
class Sequence final : public Action {
public:
    explicit Sequence(Actions steps) : Action(0), steps_(std::move(steps)) {
        for (const Action* step : steps_) setDuration(getDuration() + step->getDuration());
    }

    void start(Node& target) override {
        current_ = 0;
        currentBegin_ = 0;
        if (!steps_.empty()) steps_.front()->start(target);
    }

    void seek(Node& target, double time) override {
        // `seekWithin` turns the infinity back into the duration of the step it finishes.
        if (time >= getDuration()) time = kForever;  // Rounding must not leave the last step unfinished.
        while (current_ < steps_.size() && seekWithin(*steps_[current_], target, time - currentBegin_)) {
            // Finished steps are not reopened. If an easing curve swings back, the current step
            // gets a time before its own start.
            currentBegin_ += steps_[current_]->getDuration();
            if (++current_ < steps_.size()) steps_[current_]->start(target);
        }
    }

private:
    Actions steps_;
    std::size_t current_ = 0;
    double currentBegin_ = 0;
};

// Runs its parts on the same clock. A finished part is left alone, so an instant one acts once and
// not in every frame until the longest ends.
class Spawn final : public Action {
public:
    explicit Spawn(Actions parts) : Action(0), parts_(std::move(parts)) {
        for (const Action* part : parts_) setDuration(std::max(getDuration(), part->getDuration()));
    }

    void start(Node& target) override {
        // A repeat starts the same object again, so the marks of the last round must be cleared.
        finished_.assign(parts_.size(), false);
        for (Action* part : parts_) part->start(target);
    }

    void seek(Node& target, double time) override {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (!finished_[i]) finished_[i] = seekWithin(*parts_[i], target, time);
        }
    }

private:
    Actions parts_;
    std::vector<bool> finished_;
};

/// Limits the rounds that a repeat, together with those nested in it, plays in one frame. Counts and durations can
/// come from files, and a billion instant rounds must not hang the game.
class RoundBudget {
public:
    RoundBudget() {
        // Only the outermost repeat refills the budget. Nested ones draw on the same count, so
        // their rounds add up instead of multiplying.
        if (depth_++ == 0) left_ = kRoundsPerFrame;
    }
    ~RoundBudget() { --depth_; }

    // The thousandth call is the first to return false.
    bool spend() { return --left_ > 0; }

private:
    static constexpr int kRoundsPerFrame = 1000;
    static inline int depth_ = 0;
    static inline int left_ = 0;
};

// Plays an action a number of times, which is a double so that it can be infinite. Each round is
// sought to its exact end before the next starts, even when one frame covers several.
class Repeat final : public Action {
public:
    Repeat(Ptr<Action> action, double times)
        : Action(times == kForever ? kForever : times * action->getDuration()),
          action_(std::move(action)),
          times_(times) {}

    void start(Node& target) override {
        played_ = 0;
        if (times_ > 0) action_->start(target);
    }

    void seek(Node& target, double time) override {
        const double period = action_->getDuration();
        const double due = roundsDue(time);
        RoundBudget budget;
        while (played_ < due) {
            action_->seek(target, period);
            // Once the budget is spent, the other due rounds count as played without running, so
            // they are not carried into the next frame.
            played_ = budget.spend() ? played_ + 1 : due;
            if (played_ < times_) action_->start(target);
        }
        // Brings the round under way to its own time: at 2.5 with a period of 1, two rounds are
        // over and the third stands at 0.5. The first round skips the product, because 0 times an
        // infinite period is NaN.
        if (played_ < times_ && period > 0) action_->seek(target, played_ > 0 ? time - played_ * period : time);
    }

private:
    double roundsDue(double time) const {
        if (time >= getDuration()) return times_;
        const double period = action_->getDuration();
        // The margin lets a round end despite rounding: with a period of 0.5, a time of 0.9999995
        // counts as two rounds. Periods too short to divide by give one round per seek.
        return period > kTimeTolerance ? std::min(times_, std::floor((time + 2 * kTimeTolerance) / period))
                                       : std::min(times_, played_ + 1);
    }

    Ptr<Action> action_;
    double times_;
    double played_ = 0;
};

// Bends the time that the inner action sees and keeps its duration. With a curve that squares its
// input, second 1 of 2 becomes 0.25 * 2 = 0.5.
class Ease final : public Action {
public:
    Ease(easing::Curve curve, Ptr<Action> action)
        : Action(action->getDuration()), curve_(std::move(curve)), action_(std::move(action)) {}

    void start(Node& target) override { action_->start(target); }

    void seek(Node& target, double time) override {
        const double duration = getDuration();
        // The end is passed on unbent, so the action lands exactly whatever the curve returns
        // there. An endless action has no fraction to bend: 0 times infinity would be NaN.
        const bool bends = time < duration && duration > 0 && duration != kForever;
        action_->seek(target, bends ? curve_(static_cast<float>(time / duration)) * duration : time);
    }

private:
    easing::Curve curve_;
    Ptr<Action> action_;
};

}  // namespace

Ptr<Action> sequence(std::vector<Ptr<Action>> steps) { return make<Sequence>(withoutNulls(std::move(steps))); }

Ptr<Action> spawn(std::vector<Ptr<Action>> parts) { return make<Spawn>(withoutNulls(std::move(parts))); }

Ptr<Action> repeat(Ptr<Action> action, int times) {
    if (!action) return nullptr;
    // A negative count becomes 0, an instant action that never starts the inner one.
    return make<Repeat>(std::move(action), std::max(times, 0));
}

Ptr<Action> repeatForever(Ptr<Action> action) {
    if (!action) return nullptr;
    return make<Repeat>(std::move(action), kForever);
}

Ptr<Action> ease(easing::Curve curve, Ptr<Action> action) {
    // Without a curve the action itself comes back, unwrapped.
    if (!action || !curve) return action;
    return make<Ease>(std::move(curve), std::move(action));
}

}  // namespace quorrix::actions
