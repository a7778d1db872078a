#pragma once

#include <optional>

#include "engine/events/InputEvent.h"

namespace quorrix {

/// The one finger that a screen follows.
class Finger {
public:
    /// False while another finger is followed.
    bool follow(const Touch& touch) {
        if (id_ && !is(touch)) return false;
        id_ = touch.getId();
        return true;
    }
    bool is(const Touch& touch) const { return id_ == touch.getId(); }
    void release() { id_.reset(); }

private:
    std::optional<int> id_;
};

}  // namespace quorrix
