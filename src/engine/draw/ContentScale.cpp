/*
 * Holds the one current scale; zero, negative and NaN values leave it unchanged.
 */
#include "engine/draw/ContentScale.h"

namespace quorrix {
namespace {

float currentScale = 1.0f;

}  // namespace

float contentScale() { return currentScale; }

void setContentScale(float scale) {
    if (scale > 0.0f) currentScale = scale;
}

}  // namespace quorrix
