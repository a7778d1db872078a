/*
 * Runs steps that may fail and collects their messages under a lock, so that one failure does not
 * stop the others.
 */
#include "content/source/Problems.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace quorrix::content {

void Problems::attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::runtime_error& error) {
        const std::scoped_lock lock(mutex_);
        messages_.insert(error.what());
    }
}

void Problems::inParallel(size_t count, const std::function<void(size_t)>& step) {
    std::atomic<size_t> next = 0;
    // Workers share the counter, so each index is taken once. They are declared after it and join
    // on destruction, before it goes away.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (size_t i; (i = next++) < count;) attempt([&] { step(i); });
        });
    }
}

}  // namespace quorrix::content
