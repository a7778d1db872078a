/*
 * Renders a note sample by sample as decaying sine partials plus filtered noise, all under one
 * envelope, and adds it to the mix. The instruments are rows of a constant table. Phase and noise
 * state live within a single call, so notes meet only as sums in the mix.
 */
#include "content/sound/Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quorrix::content {
namespace {

// So slow that it hardly shows: after 2 seconds a partial still has exp(-0.02), or 98%, of its
// gain.
constexpr float kLasting = 100;

// Partials and breath are ratio, gain and decay. Those left out have a gain of zero, which the
// player skips.
constexpr Voice kVoices[] = {
    {"marimba", 0.002f, 0.35f, {{{1, 1, 0.22f}, {4, 0.22f, 0.035f}, {9.2f, 0.04f, 0.012f}}}},
    {"kalimba", 0.003f, 0.7f, {{{1, 1, 0.45f}, {2, 0.12f, 0.2f}, {5.9f, 0.08f, 0.03f}}}},
    {"bell", 0.002f, 0.7f, {{{1, 1, 0.35f}, {2, 0.3f, 0.22f}, {3, 0.1f, 0.12f}, {4.2f, 0.06f, 0.05f}}}},
    {"keys", 0.006f, 0.35f, {{{1, 1, 1.2f}, {2, 0.35f, 0.5f}, {3, 0.12f, 0.25f}, {4, 0.05f, 0.12f}}}},
    {"flute", 0.05f, 0.18f, {{{1, 1, 3}, {2, 0.18f, 2}, {3, 0.06f, 1}}}, {2, 0.03f, 0.3f}},
    {"pad", 0.5f, 0.9f, {{{0.998f, 0.5f, kLasting}, {1.002f, 0.35f, kLasting}, {2.003f, 0.14f, 6}, {3, 0.04f, 3}}}},
    {"bass", 0.01f, 0.12f, {{{1, 1, 0.9f}, {2, 0.45f, 0.45f}, {3, 0.18f, 0.2f}, {4, 0.06f, 0.1f}}}},
    {"pop", 0.002f, 0.05f, {{{1, 1, 0.045f}, {2, 0.12f, 0.02f}}}},
    {"wood", 0.001f, 0.06f, {{{1, 1, 0.028f}, {2.6f, 0.35f, 0.014f}, {4.3f, 0.1f, 0.007f}}}, {3, 0.12f, 0.004f}},
    {"thud", 0.002f, 0.12f, {{{1, 1, 0.07f}, {2.1f, 0.35f, 0.04f}, {3.4f, 0.15f, 0.02f}}}, {4, 0.1f, 0.012f}},
    {"air", 0.04f, 0.1f, {}, {1, 1, 0.3f}},
    {"shaker", 0.004f, 0.05f, {}, {1, 1, 0.02f}},
    {"clap", 0.001f, 0.08f, {}, {1, 1, 0.018f}},
};

constexpr double kTurn = 2 * std::numbers::pi;
// Partials above this are left out, well below half the sample rate, where they would fold back as
// false tones.
constexpr double kHighestFrequency = 12000;

// An octave is 12 semitones: 69 gives 440 Hz and 81 gives 880 Hz.
double frequencyOf(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

/// Rises and falls along half a cosine, so that no note starts or ends with a click.
double envelope(const Voice& voice, const Note& note, double time) {
    // The lowest of rise, full level and fall applies. With a length of 0.5 and a release of 0.2,
    // the level at 0.6 seconds is 0.5. A note shorter than its attack starts to fall before it has
    // reached the top.
    const double level = std::min({time / voice.attack, 1.0, 1 - (time - note.length) / voice.release});
    return 0.5 - 0.5 * std::cos(std::max(level, 0.0) * std::numbers::pi);
}

/// White noise through a band-pass filter of two integrators.
class Breath {
public:
    explicit Breath(unsigned seed) : random_(seed) {}

    double next(double frequency) {
        constexpr double kDamping = 0.9;
        constexpr double kHighestStable = 6000;
        const double white = 2.0 * double(random_()) / std::minstd_rand::max() - 1;
        // The cap keeps the step of the integrators small enough that the filter does not run away
        // on high notes.
        const double rate = kTurn * std::min(frequency, kHighestStable) / kSampleRate;
        low_ += rate * band_;
        band_ += rate * (white - low_ - kDamping * band_);
        return band_ / std::sqrt(rate);  // a narrower band holds less of the noise
    }

private:
    std::minstd_rand random_;
    double low_ = 0;
    double band_ = 0;
};

}  // namespace

std::span<const Voice> voices() { return kVoices; }

void play(const Voice& voice, const Note& note, Samples& mix) {
    const auto first = static_cast<size_t>(note.start * kSampleRate);
    const auto count = static_cast<size_t>((note.length + voice.release) * kSampleRate);
    // Only ever grows the mix, since an earlier note may ring on for longer than this one.
    mix.resize(std::max(mix.size(), first + count));

    // The seed is the starting sample, so the noise is repeatable but differs between notes that
    // start at different times.
    Breath breath(static_cast<unsigned>(first + 1));
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = double(i) / kSampleRate;
        // The glide ends with the note's length, and the release stays at the final pitch.
        const double frequency = frequencyOf(note.pitch + note.slide * std::min(time / note.length, 1.0));
        const auto loudness = [&](const Voice::Partial& part) { return part.gain * std::exp(-time / part.decay); };
        double sample =
            voice.breath.gain > 0 ? loudness(voice.breath) * breath.next(frequency * voice.breath.ratio) : 0;
        for (const Voice::Partial& partial : voice.partials) {
            if (partial.gain == 0 || frequency * partial.ratio > kHighestFrequency) continue;
            sample += loudness(partial) * std::sin(phase * partial.ratio);
        }
        // Adding up the phase, rather than multiplying frequency by time, keeps the wave unbroken
        // during a slide. It is not wrapped at a full turn, because partials with ratios such as
        // 9.2 would jump there.
        phase += kTurn * frequency / kSampleRate;
        mix[first + i] += float(sample * envelope(voice, note, time) * note.gain);
    }
}

}  // namespace quorrix::content
