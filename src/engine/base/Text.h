#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace quorrix {

/// A text as it is; a number or an enumerator in decimal; a null `const char*` as the empty text.
template <class T>
std::string toText(const T& value);
/// The shortest decimal text that reads back as the same value.
std::string realToText(double value);
std::string realToText(float value);

template <class... Parts>
std::string concat(const Parts&... parts) {
    std::string text;
    ((text += toText(parts)), ...);
    return text;
}

/// The parts, each as `toText` gives it, with `separator` between them.
template <class Range>
std::string join(const Range& parts, std::string_view separator) {
    std::string text;
    std::string_view lead;
    for (const auto& part : parts) {
        text.append(lead).append(toText(part));
        lead = separator;
    }
    return text;
}

/// Puts the arguments in place of the pattern's "%s", "%d" and their like, in order, and "%" in place of "%%".
/// Unlike printf it is safe with any pattern: a placeholder without an argument stays as it is.
/// Of the flags it honours only padding with zeros, as in "%02d".
std::string fillTexts(std::string_view pattern, std::initializer_list<std::string> arguments);

template <class... Arguments>
std::string fill(std::string_view pattern, const Arguments&... arguments) {
    return fillTexts(pattern, {toText(arguments)...});
}

/// Nothing unless the whole text is one number in range (and finite).
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

/// The number that the text starts with, after any blanks; 0 if there is none. An integer saturates.
int leadingInt(std::string_view text);
double leadingDouble(std::string_view text);

/// Changes ASCII letters only.
std::string toLower(std::string_view text);

/// Broken sequences become U+FFFD.
std::u16string toUtf16(std::string_view utf8);
std::u32string toUtf32(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
std::string toUtf8(std::u32string_view utf32);

template <class T>
std::string toText(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return realToText(value);
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? value : "";
    } else {
        return std::string(value);
    }
}

}  // namespace quorrix
