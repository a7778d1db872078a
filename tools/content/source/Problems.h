#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace quorrix::content {

/// Runs steps and collects what goes wrong in them, so that one run reports every mistake.
class Problems {
public:
    void attempt(const std::function<void()>& step);
    /// Runs the step for each item, on all processors.
    template <class Items, class Step>
    void attemptEach(Items& items, Step step) {
        inParallel(items.size(), [&](size_t i) { step(items[i]); });
    }

    bool any() const { return !messages_.empty(); }
    std::vector<std::string> messages() const { return {messages_.begin(), messages_.end()}; }

private:
    void inParallel(size_t count, const std::function<void(size_t)>& step);

    std::mutex mutex_;
    std::set<std::string> messages_;
};

}  // namespace quorrix::content
