#pragma once

#include "engine/base/Ref.h"

namespace quorrix {

class Node;

/// Times this close count as equal, so that rounding never makes a wait last a frame longer than it should.
inline constexpr double kTimeTolerance = 1e-6;

/// Something that happens to a node over time. "engine/actions/Actions.h" makes the usual ones.
class Action : public Ref {
public:
    /// In seconds; infinite for an action that repeats forever.
    double getDuration() const { return duration_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Rewinds the action and notes where the target starts from. It is called again for every repetition.
    virtual void start(Node& target) = 0;
    /// Brings the target to `time` seconds after the start. The last call of a run passes exactly the duration;
    /// an easing curve may pass times a little outside the run before that.
    virtual void seek(Node& target, double time) = 0;

protected:
    explicit Action(double duration) { setDuration(duration); }
    /// Anything but a positive duration makes the action instant.
    void setDuration(double duration) { duration_ = duration > 0 ? duration : 0; }

private:
    friend class ActionRunner;

    double duration_ = 0;
    int tag_ = -1;
    /// The node that runs this action directly, if one does.
    Node* runningOn_ = nullptr;
    bool started_ = false;
    double elapsed_ = 0;
    /// Tells the current run from earlier ones that the runner still lists.
    unsigned run_ = 0;
};

/// The base of an action that only needs to know how far along it is.
class IntervalAction : public Action {
public:
    void start(Node& target) override { target_ = &target; }
    void seek(Node&, double time) final { update(getDuration() > 0 ? static_cast<float>(time / getDuration()) : 1.0f); }

    /// `progress` runs from 0 to 1; the last call of a run passes exactly 1.
    virtual void update(float progress) = 0;

protected:
    explicit IntervalAction(float duration = 0) : Action(duration) {}
    /// Valid inside `update`.
    Node* getTarget() const { return target_; }

private:
    Node* target_ = nullptr;
};

}  // namespace quorrix
