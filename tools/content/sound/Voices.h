#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace quorrix::content {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

/// An instrument: a few sine partials and some breath under one envelope. Times are seconds.
struct Voice {
    struct Partial {
        float ratio = 0;  ///< Of the note's frequency.
        float gain = 0;
        float decay = 1;  ///< The time in which it falls to about a third.
    };

    std::string_view name;
    float attack;
    float release;  ///< How long it takes to fade once the note has ended.
    std::array<Partial, 4> partials;
    Partial breath{};  ///< Noise in a band around that frequency.
};

std::span<const Voice> voices();

struct Note {
    float start;
    float length;
    float pitch;  ///< In semitones, with A4 at 69.
    float slide;  ///< How many semitones it glides within its length.
    float gain;
};

/// Adds the note to the mix, which grows as needed.
void play(const Voice& voice, const Note& note, Samples& mix);

}  // namespace quorrix::content
