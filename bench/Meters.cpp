/*
 * Supplies the timing, the percentile, the heap figures and the frame drawing that the benchmarks
 * share. It replaces the global operator new to count allocations, and measureStillness takes the
 * difference of that count over a run of idle frames.
 */
#include "Meters.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/app/FrameLoop.h"
#include "engine/nodes/Director.h"

namespace {

// Each thread has its own count, so a measurement sees the allocations of the thread that asks and
// needs no lock.
thread_local long allocations = 0;

}  // namespace

// The default array form ends up here as well. When memory runs out the process aborts, where the
// standard operator would throw.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    std::abort();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace quorrix::bench {

double timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is rounded down: of 800 samples, a share of 0.99 takes index 791, and a share of 1
    // takes the largest. There must be at least one sample.
    return samples[size_t(share * double(samples.size() - 1))];
}

long allocationCount() { return allocations; }

// Large blocks that malloc maps separately are missing from uordblks, so hblkhd is added.
long heapBytesInUse() { return long(mallinfo2().uordblks + mallinfo2().hblkhd); }

void openSurface() {
    if (!Surface::open({.size = {750, 1334}, .offscreen = true})) std::exit(1);
}

void drawWholeFrame(Renderer& renderer) {
    drawFrame(renderer);
    if (Surface::current()) glFinish();
}

Stillness measureStillness(Renderer& renderer) {
    constexpr int kFrames = 20;
    Director& director = Director::getInstance();
    drawWholeFrame(renderer);
    // Starting from minus the count leaves the difference at the end: 1000 before and 1003 after
    // give 3.
    Stillness found{.allocations = -allocationCount()};
    for (int frame = 0; frame < kFrames; ++frame) {
        director.step(director.getAnimationInterval());
        if (director.needsRedraw()) {
            ++found.redraws;
            drawWholeFrame(renderer);
        }
    }
    found.allocations += allocationCount();
    return found;
}

}  // namespace quorrix::bench
