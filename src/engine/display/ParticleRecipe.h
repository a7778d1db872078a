#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace quorrix {

/// What a particle file says. The file is a property list with the members' names as keys; a varying value `k` takes
/// its spread from `kSpread`, gravity is `gravityX` and `gravityY`, and colours read "#rrggbb" or "#rrggbbaa".
/// Measures are points, seconds and degrees.
struct ParticleRecipe {
    static constexpr int kMaxCount = 10000;

    /// Each particle draws its own value from within `spread` of the mean.
    struct Varying {
        float mean = 0;
        float spread = 0;
    };

    std::string image;   ///< A sheet frame or an image file; plain squares when empty.
    int count = 0;       ///< The most that live at once.
    float duration = 0;  ///< How long it emits: 0 is one burst of `count`, and less is for ever.
    float rate = 0;      ///< Particles a second; by default as many as keep `count` alive.
    Varying life{1};
    Varying angle;  ///< Counter-clockwise from the right.
    Varying speed;
    Varying x, y;  ///< The place of birth, from the source.
    Varying startSize, endSize;
    Varying rotation, spin;  ///< Clockwise.
    Vec2 gravity{};
    float drag = 0;  ///< The rate at which speed decays.
    Color4B startColor = withAlpha(kWhite);
    Color4B endColor = withAlpha(kWhite);
    bool additive = false;

    /// Logs the name and the reason when the text is not a sound recipe.
    static std::optional<ParticleRecipe> parse(std::string_view text, std::string_view name);
};

}  // namespace quorrix
