#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorrix {

class Node;

/// Runs the per-frame updates, by priority and then in the order they were scheduled, and after them the timers.
/// A callback may schedule and unschedule anything, itself included; what it schedules first runs in the next frame.
/// Nodes use their own `scheduleUpdate`, `schedule` and `scheduleOnce`; any other owner unschedules before it dies.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    /// Whom a callback belongs to: any address. A node's callbacks wait while the node is not running.
    struct Owner {
        Owner(const void* object) : id(object) {}
        Owner(const Node* node) : id(node), node(node) {}

        const void* id;
        const Node* node = nullptr;
    };

    /// One update per owner. Scheduling again with the same priority changes nothing.
    void scheduleUpdate(Owner owner, int priority, Callback callback);
    void unscheduleUpdate(Owner owner);

    /// Calls back every `interval` seconds, at most once a frame, with the time since the last call.
    /// Replaces the owner's timer of the same key, as `scheduleOnce` does.
    void schedule(Owner owner, std::string_view key, float interval, Callback callback);
    void scheduleOnce(Owner owner, std::string_view key, float delay, std::function<void()> callback);
    void unschedule(Owner owner, std::string_view key);

    /// Removes the owner's update and all its timers.
    void unscheduleAll(Owner owner);
    /// Not to be called from a callback.
    void clear();

    void step(float dt);

private:
    enum class Kind { Update, Timer };

    struct Task {
        Owner owner;
        Kind kind;
        Callback callback;
        int priority = 0;
        std::string key{};
        float interval = 0;
        bool repeats = false;
        double elapsed = 0;
        double sinceLastCall = 0;
        bool cancelled = false;

        bool isActive() const;
    };
    using Tasks = std::vector<std::unique_ptr<Task>>;

    Task* find(Owner owner, Kind kind, std::string_view key) const;
    void add(Task task);
    void cancel(Task* task);
    void admitPending();
    void advanceTimer(Task& timer, float dt);
    void discardCancelled();

    Tasks updates_;
    Tasks timers_;
    Tasks pending_;
    std::unordered_multimap<const void*, Task*> byOwner_;
    bool anyCancelled_ = false;
};

}  // namespace quorrix
