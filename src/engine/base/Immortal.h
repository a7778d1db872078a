#pragma once

#include <utility>

namespace quorrix {

/// Holds a process-wide object that is never destroyed, so that the order of destruction at exit cannot matter.
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) : value_(std::forward<Args>(args)...) {}
    ~Immortal() {}

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    union {
        T value_;
    };
};

}  // namespace quorrix
