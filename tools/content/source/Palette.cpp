/*
 * Resolves the text of a colour by peeling it from the end: first the alpha, then shades, then a
 * name or hexadecimal digits. Definitions are resolved as they are added, so one can build only on
 * colours that were added before it.
 */
#include "content/source/Palette.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

/// A shade moves a colour part of the way to another one. Shadows lean to blue, like the ground they fall on.
struct Shade {
    std::string_view suffix;
    Color3B towards;
    // From 0, which keeps the colour, to 1, which replaces it.
    float amount;
};

constexpr Shade kShades[] = {
    {"-light", kWhite, 0.45f},
    {"-dark", rgb(0x0a0c1e), 0.25f},
    {"-deep", rgb(0x0a0c1e), 0.55f},
};

Color3B shaded(Color3B color, const Shade& shade) {
    // A channel of 100 with "-light" becomes 100 + 0.45 * 155 = 169.75, rounded to 170.
    const auto mix = [&](float from, float to) { return uint8_t(std::lround(std::lerp(from, to, shade.amount))); };
    return {mix(color.r, shade.towards.r), mix(color.g, shade.towards.g), mix(color.b, shade.towards.b)};
}

std::optional<Color3B> parseHex(std::string_view text) {
    if (text.size() != std::string_view("#rrggbb").size() || text.front() != '#') return std::nullopt;
    uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the very end, so one wrong digit rejects the text.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    return rgb(hex);
}

}  // namespace

void Palette::add(const Source& definition) {
    // Only red, green and blue are stored; alpha belongs to each use of the name.
    if (!colors_.emplace(definition.key, read(definition).rgb()).second) {
        definition.fail(concat("the colour '", definition.key, "' is defined twice"));
    }
}

std::optional<Color4B> Palette::find(std::string_view text) const {
    if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
        const auto color = find(text.substr(0, slash));
        const auto percent = parseInt(text.substr(slash + 1));
        if (!color || !percent || *percent < 0 || *percent > 100) return std::nullopt;
        // "/40" gives 40 * 255 / 100 = 102.
        return withAlpha(color->rgb(), uint8_t(*percent * 255 / 100));
    }
    for (const Shade& shade : kShades) {
        if (!text.ends_with(shade.suffix)) continue;
        // The rest may carry a shade too: "red-light-dark" is lightened first, then darkened.
        // Suffixes are tried before names.
        const auto color = find(text.substr(0, text.size() - shade.suffix.size()));
        return color ? std::optional(withAlpha(shaded(color->rgb(), shade))) : std::nullopt;
    }
    const auto named = colors_.find(text);
    const auto color = named != colors_.end() ? named->second : parseHex(text);
    return color ? std::optional(withAlpha(*color)) : std::nullopt;
}

Color4B Palette::read(const Source& source) const {
    const auto color = find(source.text());
    if (!color) source.fail(concat("unknown colour '", source.scalar, "'"));
    return *color;
}

std::string toHex(Color4B color) {
    // The size of the literal includes the terminating zero.
    char text[sizeof "#rrggbbaa"];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
    return text;
}

}  // namespace quorrix::content
