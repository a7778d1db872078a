#pragma once

#include <memory>
#include <string>

#include "engine/actions/Action.h"
#include "engine/space/Pose.h"

namespace quorrix {

/// The keys of a 3D animation file, read on first use and kept; null, with a log line, when they cannot be read.
std::shared_ptr<const KeyedPose> loadAnimation3D(const std::string& file);

namespace actions {

/// Poses a 3D sprite with `duration` seconds of the animation, from its time `start` on. Any other node only waits.
/// Null without an animation.
Ptr<Action> animate3D(std::shared_ptr<const KeyedPose> animation, float start, float duration);

}  // namespace actions
}  // namespace quorrix
