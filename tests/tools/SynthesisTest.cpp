/*
 * Synthesises sounds from short descriptions and measures the samples for pitch, silence, loudness
 * and smooth ends. Pitch is measured by counting waves in a stretch of time. The last test runs
 * over the game's own sound definitions instead of made-up ones.
 */
#include "content/sound/Synthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/source/Sources.h"
#include "support/Paths.h"

namespace quorrix::content {
namespace {

Samples soundOf(const std::string& description) { return synthesise(Source::parse(description, "test")); }

// Counts the rises through zero between two times in seconds. One rise more or less in half a
// second shifts the result by 2 Hz, hence the tolerance of 3. The sound must go on past 'to', as
// the sample after the last is read too.
float frequencyIn(const Samples& samples, float from, float to) {
    int rises = 0;
    for (size_t i = size_t(from * kSampleRate); i < size_t(to * kSampleRate); ++i) {
        rises += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    }
    return float(rises) / (to - from);
}

// At half a second a step, A4 held by the dash fills 0 to 1, the dot is silent until 1.5 and then
// Bb3 starts.
TEST(Synthesis, PlaysEachNoteAtItsPitchAndTime) {
    const Samples tune = soundOf("[{play: A4 - . | Bb3, voice: bass, step: 0.5}]");
    EXPECT_NEAR(frequencyIn(tune, 0.5f, 1), 440, 3);
    EXPECT_EQ(tune.at(size_t(1.3 * kSampleRate)), 0);
    EXPECT_NEAR(frequencyIn(tune, 1.6f, 2), 233, 3);
}

// C3 starts at 0.5 and is held for two steps, to 1.5. The loop ends at 1, so the rest must sound
// from 0 to 0.5, where the description has a pause.
TEST(Synthesis, ALoopCarriesItsTailRoundToTheStart) {
    const Samples loop = soundOf("{loop: 1, voices: [{play: . C3 -, voice: bass, step: 0.5}]}");
    ASSERT_EQ(loop.size(), size_t(kSampleRate));
    EXPECT_NEAR(frequencyIn(loop, 0, 0.5f), 131, 3);
    EXPECT_NEAR(loop.front(), loop.back(), 0.01);
}

TEST(Synthesis, TheGamesEffectsAreEvenlyLoudAndNeitherClipNorClick) {
    Problems problems;
    int checked = 0;
    for (const Source& sound : Sources(test::sourceFolder() + "/content", false, problems).definitions("sounds")) {
        // A loop need not begin and end in silence, as the check for clicks demands.
        if (sound.find("loop")) continue;
        SCOPED_TRACE(sound.key);
        const Samples samples = synthesise(sound);
        EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.7f);
        EXPECT_NEAR(loudnessOf(samples), -23, 4.5);
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.005f);
        ++checked;
    }
    // Without this the test would pass if no sound were found.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace quorrix::content
