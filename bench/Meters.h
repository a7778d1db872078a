#pragma once

#include <functional>
#include <vector>

#include "engine/draw/Renderer.h"

namespace quorrix::bench {

/// Milliseconds.
double timeOf(const std::function<void()>& work);
double percentile(std::vector<double> samples, double share);

/// Calls of `operator new` so far.
long allocationCount();
long heapBytesInUse();

/// Opens the 750 x 1334 surface. Until then, frames are sorted and batched but never reach GL: that is our own work.
void openSurface();
/// Draws the running scene and waits for the last pixel.
void drawWholeFrame(Renderer& renderer);

/// Steps frames in which nothing should happen, and counts what does.
struct Stillness {
    long allocations = 0;
    long redraws = 0;
};
Stillness measureStillness(Renderer& renderer);

}  // namespace quorrix::bench
