#pragma once

#include <functional>

/// Curves that bend the progress of an action. Each takes 0 to 0 and 1 to 1.
namespace quorrix::easing {

using Curve = std::function<float(float)>;

/// Progress to the power of `rate`.
Curve in(float rate);
/// Progress to the power of 1 / `rate`.
Curve out(float rate);
/// Overshoots the end by a tenth and settles back.
float backOut(float progress);

}  // namespace quorrix::easing
