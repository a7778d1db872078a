/*
 * Holds colours as bytes or floats, with arithmetic that can run at compile time. `mix` works in
 * floats and returns through `toBytes`, which clamps and rounds, while `modulate` stays in
 * integers.
 */
#pragma once

#include <cstdint>

namespace quorrix {

struct Color3B {
    uint8_t r = 0, g = 0, b = 0;

    bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color3B rgb() const { return {r, g, b}; }
    bool operator==(const Color4B&) const = default;
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color4F&) const = default;
};

/// From 0xRRGGBB.
constexpr Color3B rgb(uint32_t hex) { return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex)}; }
constexpr Color4B withAlpha(Color3B c, uint8_t alpha = 255) { return {c.r, c.g, c.b, alpha}; }
constexpr Color4F toFloats(Color4B c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

constexpr Color4B toBytes(Color4F c) {
    // Clamping comes before the cast, so nothing wraps, and NaN gives 0. Adding 0.5 rounds to the
    // nearest: 0.5 gives 128.
    constexpr auto byte = [](float v) { return uint8_t(v >= 1 ? 255 : v > 0 ? v * 255 + 0.5f : 0); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

/// The product of two colours, channel by channel.
constexpr Color4B modulate(Color4B a, Color4B b) {
    // Adding 127 rounds to the nearest: 200 * 201 = 40200 gives 158, where plain division would
    // give 157. A factor of 255 leaves the other channel unchanged.
    constexpr auto product = [](unsigned x, unsigned y) { return uint8_t((x * y + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

/// `from` at a share of 0, and `to` at 1.
constexpr Color4B mix(Color4B from, Color4B to, float share) {
    // A share outside 0 to 1 overshoots here and is clamped by `toBytes`.
    const auto between = [share](float a, float b) { return (a + (b - a) * share) / 255; };
    return toBytes({between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)});
}

inline constexpr Color3B kWhite = rgb(0xffffff);
inline constexpr Color3B kBlack = rgb(0x000000);

}  // namespace quorrix
