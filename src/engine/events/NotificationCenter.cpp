/*
 * Subscriptions sit in one list, in order of adding, and each holds its observer weakly. Removing
 * an observer resets that weak reference first and then drops the dead entries, so a post already
 * under way, which walks its own copy of the matching entries, sees the removal too.
 */
#include "engine/events/NotificationCenter.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/nodes/Director.h"

namespace quorrix {

NotificationCenter& NotificationCenter::getInstance() { return Director::getInstance().getNotificationCenter(); }

// The old subscription goes first, so an empty callback amounts to a removal, and a replaced one
// moves to the end of the calling order.
void NotificationCenter::addObserver(Ref* observer, std::string_view name, Callback callback) {
    removeObserver(observer, name);
    if (!callback) return;
    subscriptions_.push_back(
        std::make_shared<Subscription>(Subscription{observer, std::string(name), std::move(callback)}));
}

void NotificationCenter::removeObserver(const Ref* observer, std::string_view name) {
    for (const auto& subscription : subscriptions_) {
        if (subscription->observer.get() == observer && subscription->name == name) subscription->observer.reset();
    }
    discardUnobserved();
}

void NotificationCenter::removeAllObservers(const Ref* observer) {
    for (const auto& subscription : subscriptions_) {
        if (subscription->observer.get() == observer) subscription->observer.reset();
    }
    discardUnobserved();
}

void NotificationCenter::clear() {
    for (const auto& subscription : subscriptions_) subscription->observer.reset();
    discardUnobserved();
}

// Also sweeps out the subscriptions of observers that have died since the last removal.
void NotificationCenter::discardUnobserved() {
    // Destroyed last: what a callback holds may remove observers from its destructor.
    const auto before = subscriptions_;
    std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->observer; });
}

void NotificationCenter::post(std::string_view name, Ref* object) {
    std::vector<std::shared_ptr<Subscription>> audience;
    std::ranges::copy_if(subscriptions_, std::back_inserter(audience),
                         [name](const auto& subscription) { return subscription->name == name; });
    // Observers added by a callback are not in this copy and wait for the next post.
    for (const auto& subscription : audience) {
        // Holding the observer keeps it alive until its callback returns, even if the callback
        // drops the last other reference.
        if (const Ptr<Ref> held = subscription->observer.lock()) subscription->callback(object);
    }
}

}  // namespace quorrix
