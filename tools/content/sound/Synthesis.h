#pragma once

#include "content/sound/Voices.h"
#include "content/source/Source.h"

namespace quorrix::content {

/// The finished mono sound that a description stands for.
Samples synthesise(const Source& sound);

/// The level of the loudest tenth of a second, in decibels below full scale.
float loudnessOf(const Samples& samples);

}  // namespace quorrix::content
