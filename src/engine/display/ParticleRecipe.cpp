/*
 * Turns the text of a property list into a recipe, or logs why it cannot. Keys that the file lacks
 * leave the recipe's defaults in place, while a value of the wrong kind or out of range rejects
 * the whole file. Reader looks up each key by the type of its field and notes a bad one, and
 * readInto checks the ranges once all is read.
 */
#include "engine/display/ParticleRecipe.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"

namespace quorrix {
namespace {

// Each key also has a partner ending in Spread, so life comes with lifeSpread.
constexpr std::pair<std::string_view, ParticleRecipe::Varying ParticleRecipe::*> kVaryingKeys[] = {
    {"life", &ParticleRecipe::life},
    {"angle", &ParticleRecipe::angle},
    {"speed", &ParticleRecipe::speed},
    {"x", &ParticleRecipe::x},
    {"y", &ParticleRecipe::y},
    {"startSize", &ParticleRecipe::startSize},
    {"endSize", &ParticleRecipe::endSize},
    {"rotation", &ParticleRecipe::rotation},
    {"spin", &ParticleRecipe::spin},
};

std::optional<Color4B> parseColor(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so the text counts as a colour
    // only when that is its end.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // For #ff800040 the shift leaves ff8000 as the colour, and the cast keeps the low byte 40, an
    // alpha of 64.
    return hasAlpha ? withAlpha(rgb(value >> 8), static_cast<std::uint8_t>(value)) : withAlpha(rgb(value));
}

/// Reads the values that a file has into their fields, and remembers a key whose value is of the wrong kind.
class Reader {
public:
    explicit Reader(const Dictionary& file) : file_(file) {}

    void read(std::string_view key, float& field) {
        if (const auto* number = find<Number>(key)) field = static_cast<float>(number->doubleValue());
    }
    void read(std::string_view key, int& field) {
        if (const auto* number = find<Number>(key)) field = number->intValue();
    }
    void read(std::string_view key, bool& field) {
        if (const auto* flag = find<Boolean>(key)) field = flag->value();
    }
    void read(std::string_view key, std::string& field) {
        if (const auto* text = find<String>(key)) field = text->value();
    }
    void read(std::string_view key, Color4B& field) {
        const std::optional<Color4B> color = parseColor(file_.getString(key));
        if (!color && file_.contains(key)) badKey = key;
        field = color.value_or(field);
    }

    std::string badKey;

private:
    template <class T>
    const T* find(std::string_view key) {
        const T* value = file_.get<T>(key);
        // Null means absent or of another type, and only the second is an error. A later bad key
        // replaces an earlier one.
        if (!value && file_.contains(key)) badKey = key;
        return value;
    }

    const Dictionary& file_;
};

/// Returns the key of a bad value, or the empty text.
std::string readInto(ParticleRecipe& recipe, const Dictionary& file) {
    Reader reader(file);
    for (const auto& [key, member] : kVaryingKeys) {
        reader.read(key, (recipe.*member).mean);
        reader.read(concat(key, "Spread"), (recipe.*member).spread);
    }
    reader.read("image", recipe.image);
    reader.read("count", recipe.count);
    reader.read("duration", recipe.duration);
    reader.read("rate", recipe.rate);
    reader.read("gravityX", recipe.gravity.x);
    reader.read("gravityY", recipe.gravity.y);
    reader.read("drag", recipe.drag);
    reader.read("startColor", recipe.startColor);
    reader.read("endColor", recipe.endColor);
    reader.read("additive", recipe.additive);

    // Values out of range are named before one of the wrong kind; a field that could not be read
    // is checked with its default.
    if (recipe.count < 1 || recipe.count > ParticleRecipe::kMaxCount) return "count";
    if (recipe.life.mean <= 0) return "life";
    if (recipe.drag < 0) return "drag";
    // Without a rate, emission keeps about the full count alive: 100 particles that live 2 seconds
    // need 50 a second. The check of life above rules out a division by zero.
    if (recipe.rate <= 0) recipe.rate = static_cast<float>(recipe.count) / recipe.life.mean;
    return reader.badKey;
}

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::parse(std::string_view text, std::string_view name) {
    std::string error;
    if (const Ptr<Dictionary> file = parsePropertyList(text, error)) {
        ParticleRecipe recipe;
        const std::string badKey = readInto(recipe, *file);
        if (badKey.empty()) return recipe;
        error = concat("bad value for ", badKey);
    }
    log::error("cannot read particle file ", name, ": ", error);
    return std::nullopt;
}

}  // namespace quorrix
