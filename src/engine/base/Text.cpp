/*
 * Turns numbers into text and back, fills placeholders and converts between UTF-8, UTF-16 and
 * UTF-32. The `parse` functions accept a text whole or not at all, while the `leading` ones read
 * what they can from its start. Conversions from and to UTF-16 pass through UTF-32, and broken
 * input becomes `kReplacement` on the way, because the unchecked library calls need valid data.
 */
#include "engine/base/Text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace quorrix {
namespace {

constexpr char32_t kReplacement = 0xfffd;

template <class T>
std::string shortestText(T value) {
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
}

// `from_chars` takes neither leading blanks nor a plus sign, and the check of `end` refuses
// leftovers, so " 12", "+12", "12px" and an empty text all give nothing.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

std::string_view withoutBlanksAndPlus(std::string_view text) {
    // In a text of blanks alone the search gives `npos`, which `min` turns into the full length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\v\f"), text.size()));
    // The plus stays in "+-5", so that it reads as 0 and not as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

/// The length of the placeholder that `text` starts with, or 0.
size_t placeholderLength(std::string_view text) {
    if (!text.starts_with('%')) return 0;
    // Skips width, precision and length marks: "%05.2f" gives 6 and "%ld" gives 3. "%%" gives 0
    // and is left to `fillTexts`.
    const size_t kind = text.find_first_not_of("0123456789.l", 1);
    return kind != text.npos && std::string_view("sdiuf@").find(text[kind]) != text.npos ? kind + 1 : 0;
}

/// Fills `argument` up with zeros, after any sign, to the width that a placeholder like "%02d" asks for.
std::string zeroPadded(std::string argument, std::string_view placeholder) {
    constexpr int kMaxWidth = 20;
    // Only a width with a leading zero counts, and it is capped at 20. "%02d" turns "7" into "07",
    // and "%04d" turns "-7" into "-007". A precision is not applied.
    const int width = placeholder[1] == '0' ? std::min(leadingInt(placeholder.substr(1)), kMaxWidth) : 0;
    const int missing = width - int(argument.size());
    if (missing > 0) argument.insert(argument.starts_with('-') ? 1 : 0, missing, '0');
    return argument;
}

bool isSurrogate(char32_t unit) { return unit >= 0xd800 && unit <= 0xdfff; }

}  // namespace

std::string realToText(double value) { return shortestText(value); }
// Widened to double, 0.1f would come out as 0.10000000149011612 instead of 0.1.
std::string realToText(float value) { return shortestText(value); }

std::string fillTexts(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string text;
    auto next = arguments.begin();
    while (!pattern.empty()) {
        // Once the arguments run out, placeholders are copied as they stand: "%d of %d" with only
        // "3" gives "3 of %d". Surplus arguments are ignored.
        size_t taken = next == arguments.end() ? 0 : placeholderLength(pattern);
        if (taken > 0) {
            text += zeroPadded(*next++, pattern.substr(0, taken));
        } else {
            text += pattern.front();
            taken = pattern.starts_with("%%") ? 2 : 1;
        }
        pattern.remove_prefix(taken);
    }
    return text;
}

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<float> parseFloat(std::string_view text) {
    const auto value = parseWhole<float>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int leadingInt(std::string_view text) {
    text = withoutBlanksAndPlus(text);
    int value = 0;
    // Without digits `value` keeps its 0, and "12px" gives 12. Only a number too big for int goes
    // on, to the end of the range that its sign points to.
    if (std::from_chars(text.begin(), text.end(), value).ec != std::errc::result_out_of_range) return value;
    return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

double leadingDouble(std::string_view text) {
    text = withoutBlanksAndPlus(text);
    double value = 0;
    std::from_chars(text.begin(), text.end(), value);
    return value;
}

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Changes ASCII letters only, so the bytes of longer UTF-8 sequences stay intact.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::u32string toUtf32(std::string_view utf8) {
    std::u32string text;
    for (auto at = utf8.begin(); at != utf8.end();) {
        // Copies the valid stretch, then replaces a single bad byte and goes on after it. A
        // sequence cut short can therefore give several replacements: the bytes E2 82 alone give
        // two.
        const auto broken = utf8::find_invalid(at, utf8.end());
        utf8::unchecked::utf8to32(at, broken, std::back_inserter(text));
        if (broken == utf8.end()) break;
        text += kReplacement;
        at = broken + 1;
    }
    return text;
}

std::u16string toUtf16(std::string_view utf8) {
    const std::string sound = toUtf8(toUtf32(utf8));
    std::u16string text;
    utf8::unchecked::utf8to16(sound.begin(), sound.end(), std::back_inserter(text));
    return text;
}

std::string toUtf8(std::u32string_view utf32) {
    std::string text;
    for (const char32_t point : utf32) {
        utf8::unchecked::append(isSurrogate(point) || point > 0x10ffff ? kReplacement : point,
                                std::back_inserter(text));
    }
    return text;
}

std::string toUtf8(std::u16string_view utf16) {
    std::u32string points;
    for (const char16_t unit : utf16) {
        // A low surrogate joins the unit before it if that is a high one: D83D and DE00 make
        // 0x1F600. A surrogate without its partner stays in `points`, and the final `toUtf8`
        // replaces it.
        const bool completesPair = (unit & 0xfc00) == 0xdc00 && !points.empty() && (points.back() & ~0x3ffu) == 0xd800;
        if (completesPair) {
            points.back() = 0x10000 + ((points.back() & 0x3ff) << 10) + (unit & 0x3ff);
        } else {
            points += unit;
        }
    }
    return toUtf8(points);
}

}  // namespace quorrix
