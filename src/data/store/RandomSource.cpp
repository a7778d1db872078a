/*
 * Serves random numbers from one shared generator and lets one seeded sequence be picked up again
 * after other draws. Only that sequence's seed and a count of seeded draws are kept, so reseeding
 * with the seed replays the count to find the place. Resuming therefore costs more as the count
 * grows.
 */
#include "data/store/RandomSource.h"

#include <cmath>
#include <cstdint>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"

namespace quorrix {
namespace {

constexpr int kReplaySeed = -1;
constexpr double kMicrosecondsPerSecond = 1e6;

Random generator{0};
int currentRandomSeed = -1;
int randomIteratorSeed = -1;
int randomDrawCount = 0;

/// The seed of the replayable sequence resumes it where it stands; any other starts afresh.
void reseed(int seed) {
    currentRandomSeed = seed;
    generator.seed(static_cast<std::uint32_t>(seed));
    if (seed != randomIteratorSeed) return;
    for (int i = 0; i < randomDrawCount; ++i) generator.next();
}

}  // namespace

int RandomSource::nextRandom() {
    constexpr int kSurplusBits = 64 - 31;
    return static_cast<int>(generator.next() >> kSurplusBits);
}

int RandomSource::getRandom() {
    const double now = Clock::now();
    const int microseconds = static_cast<int>((now - std::floor(now)) * kMicrosecondsPerSecond);
    // Hitting the replayable seed would resume that sequence, so with a replayable seed of 500 a
    // clock reading of 500 becomes 501.
    reseed(microseconds == randomIteratorSeed ? microseconds + 1 : microseconds);
    return nextRandom();
}

int RandomSource::getRandom(int seed) {
    reseed(seed == kReplaySeed ? randomIteratorSeed : seed);
    // Counted after the reseed, so that the third draw replays just two.
    ++randomDrawCount;
    return nextRandom();
}

void RandomSource::setRandomSeed(int seed, bool reset) {
    if (reset) {
        // Both are set before the reseed, which then replays nothing.
        randomIteratorSeed = seed;
        randomDrawCount = 0;
    }
    reseed(seed);
}

int RandomSource::getCurrentRandomSeed() { return currentRandomSeed; }
int RandomSource::getRandomIteratorSeed() { return randomIteratorSeed; }

}  // namespace quorrix
