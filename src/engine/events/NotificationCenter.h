#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace quorrix {

/// Broadcasts named notices. Observers are not held, and one that has died hears nothing more.
class NotificationCenter {
public:
    /// Receives the object that was posted with the notice, which may be null.
    using Callback = std::function<void(Ref* object)>;

    /// The director's centre.
    static NotificationCenter& getInstance();

    /// Replaces the observer's earlier callback for that name.
    void addObserver(Ref* observer, std::string_view name, Callback callback);
    void removeObserver(const Ref* observer, std::string_view name);
    void removeAllObservers(const Ref* observer);
    void clear();

    /// Calls the observers at once, in the order they were added. They may add and remove observers.
    void post(std::string_view name, Ref* object = nullptr);

private:
    struct Subscription {
        Weak<Ref> observer;
        std::string name;
        Callback callback;
    };

    void discardUnobserved();

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace quorrix
