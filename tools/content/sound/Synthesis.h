#pragma once

#include "content/sound/Voices.h"
#include "content/source/Source.h"

namespace quorrix::content {

/// No sample of a sound lies further from zero; the rest is room for the encoder and for sounds that overlap.
inline constexpr float kHighestPeak = 0.6f;

/// The finished mono sound that a description stands for.
Samples synthesise(const Source& sound);

/// The level of the loudest tenth of a second, in decibels below full scale.
float loudnessOf(const Samples& samples);

}  // namespace quorrix::content
