#pragma once

#include <utility>

namespace quorrix::JXANIM {

/// A container's setting, with a mark that says whether its content has yet to hear of it.
template <typename T>
class Setting {
public:
    explicit Setting(T initial = {}) : value_(std::move(initial)) {}

    const T& get() const { return value_; }
    void set(const T& value) {
        changed_ = changed_ || value != value_;
        value_ = value;
    }
    /// Whether it has changed since the last call.
    bool takeChange() { return std::exchange(changed_, false); }

private:
    T value_;
    bool changed_ = false;
};

}  // namespace quorrix::JXANIM
