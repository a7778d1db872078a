/*
 * Tasks wait in a pending list, move into the update or timer list when a step begins, and leave
 * those lists when it ends. During a step, callbacks therefore only append to the pending list and
 * mark tasks as cancelled, and the lists being walked keep their shape. An index by owner finds
 * the live tasks; it points at them directly, which works because each task is allocated on its
 * own and does not move with its list entry.
 */
#include "engine/events/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

namespace quorrix {

// A task whose owner is not a node has nothing to wait for and runs until it is cancelled.
bool Scheduler::Task::isActive() const { return !cancelled && (!owner.node || owner.node->isRunning()); }

void Scheduler::scheduleUpdate(Owner owner, int priority, Callback callback) {
    const Task* existing = find(owner, Kind::Update, {});
    // The callback already scheduled stays and the new one is dropped; a different priority falls
    // through to `add`, which replaces the task.
    if (existing && existing->priority == priority) return;
    add({.owner = owner, .kind = Kind::Update, .callback = std::move(callback), .priority = priority});
}

void Scheduler::unscheduleUpdate(Owner owner) { cancel(find(owner, Kind::Update, {})); }

void Scheduler::schedule(Owner owner, std::string_view key, float interval, Callback callback) {
    add({.owner = owner,
         .kind = Kind::Timer,
         .callback = std::move(callback),
         .key = std::string(key),
         .interval = interval,
         .repeats = true});
}

void Scheduler::scheduleOnce(Owner owner, std::string_view key, float delay, std::function<void()> callback) {
    if (!callback) return;
    add({.owner = owner,
         .kind = Kind::Timer,
         .callback = [callback = std::move(callback)](float) { callback(); },
         .key = std::string(key),
         .interval = delay});
}

void Scheduler::unschedule(Owner owner, std::string_view key) { cancel(find(owner, Kind::Timer, key)); }

void Scheduler::unscheduleAll(Owner owner) {
    // Looks the owner up afresh each time, since `cancel` erases the entry that was found.
    for (auto entry = byOwner_.find(owner.id); entry != byOwner_.end(); entry = byOwner_.find(owner.id)) {
        cancel(entry->second);
    }
}

void Scheduler::clear() {
    while (!byOwner_.empty()) cancel(byOwner_.begin()->second);
    // Destroys the tasks at once instead of at the end of a step, which would pull the lists from
    // under a running one.
    discardCancelled();
}

Scheduler::Task* Scheduler::find(Owner owner, Kind kind, std::string_view key) const {
    for (auto [entry, end] = byOwner_.equal_range(owner.id); entry != end; ++entry) {
        if (entry->second->kind == kind && entry->second->key == key) return entry->second;
    }
    return nullptr;
}

// An empty callback returns before the cancelling, so it leaves an earlier task of the same key in
// place.
void Scheduler::add(Task task) {
    if (!task.callback) return;
    cancel(find(task.owner, task.kind, task.key));
    const auto& added = pending_.emplace_back(std::make_unique<Task>(std::move(task)));
    byOwner_.emplace(added->owner.id, added.get());
}

// The task is only marked, because its callback may be the one that is running.
void Scheduler::cancel(Task* task) {
    if (!task) return;
    // The mark stops the task at once, even later in the same step, while leaving the index frees
    // its key for a new task.
    task->cancelled = anyCancelled_ = true;
    const auto [first, last] = byOwner_.equal_range(task->owner.id);
    byOwner_.erase(std::find_if(first, last, [task](const auto& entry) { return entry.second == task; }));
}

void Scheduler::step(float dt) {
    admitPending();
    for (const auto& update : updates_) {
        if (update->isActive()) update->callback(dt);
    }
    for (const auto& timer : timers_) {
        if (timer->isActive()) advanceTimer(*timer, dt);
    }
    discardCancelled();
}

void Scheduler::admitPending() {
    for (auto& task : pending_) {
        if (task->kind == Kind::Timer) {
            timers_.push_back(std::move(task));
        } else {
            // The upper bound puts a task behind those of equal priority: with 0, 0, 5 in the
            // list, a new 0 goes third. Lower numbers run first.
            const auto place = std::ranges::upper_bound(updates_, task->priority, {}, &Task::priority);
            updates_.insert(place, std::move(task));
        }
    }
    pending_.clear();
}

// With an interval of 0.5 and frames of 0.2, the third frame reaches 0.6: the callback gets 0.6,
// and 0.1 is carried into the next period.
void Scheduler::advanceTimer(Task& timer, float dt) {
    timer.elapsed += dt;
    timer.sinceLastCall += dt;
    if (timer.elapsed + kTimeTolerance < timer.interval) return;

    // The remainder keeps a repeating timer from drifting; periods lost in a stall are not made up for.
    timer.elapsed -= timer.interval;
    // After a frame of 1.3 with an interval of 0.5, 0.8 is left, more than a period, so it is
    // dropped and the callback runs once. An interval of 0 ends here too and fires every frame.
    if (timer.elapsed >= timer.interval) timer.elapsed = 0;
    // Cancelled before the call, so that the callback can schedule the same key again as a new
    // task.
    if (!timer.repeats) cancel(&timer);
    timer.callback(static_cast<float>(std::exchange(timer.sinceLastCall, 0)));
}

void Scheduler::discardCancelled() {
    if (!std::exchange(anyCancelled_, false)) return;
    // Destroyed last: what a callback holds may call the scheduler from its destructor.
    Tasks discarded;
    // Moving a task out leaves a null in its list, and the erase below closes the gaps before any
    // callback is destroyed.
    for (Tasks* tasks : {&updates_, &timers_, &pending_}) {
        for (auto& task : *tasks) {
            if (task->cancelled) discarded.push_back(std::move(task));
        }
        std::erase(*tasks, nullptr);
    }
}

}  // namespace quorrix
