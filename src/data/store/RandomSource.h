#pragma once

namespace quorrix {

/// Non-negative random numbers from one process-wide generator, with a sequence that can be resumed after other draws.
class RandomSource {
public:
    /// Reseeds from the clock's microseconds and draws.
    static int getRandom();
    /// Draws from `seed`; -1, or the seed of the replayable sequence, continues that sequence.
    static int getRandom(int seed);
    /// With `reset`, also starts a new replayable sequence.
    static void setRandomSeed(int seed, bool reset);
    static int getCurrentRandomSeed();
    static int getRandomIteratorSeed();
    /// The generator's next number, without reseeding.
    static int nextRandom();
};

}  // namespace quorrix
