#pragma once

namespace quorrix {

/// A pair of blend factors in OpenGL's numbering, as scene files store them.
///
/// Everything is drawn with premultiplied alpha, so a source factor of kSourceAlpha has been applied already and acts
/// as kOne. A pair with an unknown factor draws like the default pair.
struct Blend {
    static constexpr int kZero = 0;
    static constexpr int kOne = 1;
    static constexpr int kSourceAlpha = 770;
    static constexpr int kOneMinusSourceAlpha = 771;

    int source = kOne;
    int destination = kOneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{Blend::kOne, Blend::kOneMinusSourceAlpha};
inline constexpr Blend kBlendAdditive{Blend::kOne, Blend::kOne};
inline constexpr Blend kBlendReplace{Blend::kOne, Blend::kZero};

}  // namespace quorrix
