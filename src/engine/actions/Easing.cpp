/*
 * Builds power curves and an overshooting cubic that bend an action's progress; `out` is `in` with
 * the reciprocal exponent, and a rate that isn't positive leaves progress unbent.
 */
#include "engine/actions/Easing.h"

#include <algorithm>
#include <cmath>

namespace quorrix::easing {

Curve in(float rate) {
    const float exponent = rate > 0 ? rate : 1;
    // A negative base with a fractional exponent would give NaN.
    return [exponent](float progress) { return std::pow(std::max(progress, 0.f), exponent); };
}

Curve out(float rate) { return in(rate > 0 ? 1 / rate : 1); }

float backOut(float progress) {
    constexpr float kPull = 1.70158f;  // The cubic's peak is then 1.1.
    const float left = progress - 1;
    return 1 + left * left * ((kPull + 1) * left + kPull);
}

}  // namespace quorrix::easing
