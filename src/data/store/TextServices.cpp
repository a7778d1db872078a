/*
 * Forwards text and identity queries to the platform helper, formats times and amounts, and cuts
 * UTF-8 text into characters. An absent HMAC, version or UID comes back as an empty string.
 * `subUTF8` counts in the characters that `parseUTF8` yields, not in bytes.
 */
#include "data/store/TextServices.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "data/store/Calendar.h"
#include "engine/base/Text.h"
#include "platform/OBJCHelper.h"

namespace quorrix {
namespace {

/// The bytes of the character that `lead` announces. A stray continuation byte starts a pair.
size_t characterLength(unsigned char lead) {
    constexpr int kLongest = 7;
    // The leading one bits of a lead byte give the length: 0xE4 is 11100100, so three bytes, while
    // ASCII has none and takes one. 0xFF has eight and is cut to seven.
    const int leadingOnes = std::countl_one(lead);
    return leadingOnes == 0 ? 1 : std::clamp(leadingOnes, 2, kLongest);
}

std::string signOf(int amount) { return amount < 0 ? "-" : ""; }

}  // namespace

std::string TextServices::getLocalizedString(const std::string& key) {
    return OBJCHelper::helper()->getLocalizedString(key.c_str());
}

std::string TextServices::animationGetLocalizedString(const std::string& key) { return getLocalizedString(key); }
void TextServices::reloadLocalizedString() { OBJCHelper::helper()->loadLocalizedStrings(); }
std::string TextServices::getHMAC() { return OBJCHelper::helper()->getHMAC().value_or(""); }
std::string TextServices::getVersion() { return OBJCHelper::helper()->getVersion().value_or(""); }
std::string TextServices::getUID() { return OBJCHelper::helper()->getUID().value_or(""); }

bool TextServices::isCharacterType() {
    const auto code = OBJCHelper::helper()->getLanguageCode();
    return code == "zh-Hans" || code == "zh-Hant" || code == "ja" || code == "ko";
}

std::string TextServices::getTimeString(int seconds, bool brief) {
    // Exactly one day still takes the clock form, "24:00:00".
    if (seconds > kSecondsPerDay) {
        return fill(getLocalizedString("V140_(D)DAY_(D)HOUR"), seconds / kSecondsPerDay,
                    seconds % kSecondsPerDay / kSecondsPerHour);
    }
    const int hours = seconds / kSecondsPerHour;
    const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    if (brief && hours == 0) return fill("%02d:%02d", minutes, seconds % kSecondsPerMinute);
    return fill("%02d:%02d:%02d", hours, minutes, seconds % kSecondsPerMinute);
}

std::string TextServices::getDollarString(int amount) {
    constexpr size_t kGroup = 3;
    // Widened first, because the lowest int has no positive counterpart in 32 bits.
    std::string digits = toText(std::abs(std::int64_t{amount}));
    // Works from the right, so that an insertion never shifts the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (size_t end = digits.size(); end > kGroup; end -= kGroup) digits.insert(end - kGroup, ",");
    return signOf(amount) + digits;
}

std::string TextServices::getKString(int amount) {
    // Tenths of a thousand: 12345 gives 123, shown as 12 and 3. The sign is added separately,
    // since -500 has a whole part of 0 that could not carry it.
    const std::int64_t hundreds = std::abs(std::int64_t{amount}) / 100;
    return concat(signOf(amount), hundreds / 10, ".", hundreds % 10, "k");
}

std::vector<std::string> TextServices::parseUTF8(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        characters.emplace_back(text.substr(0, characterLength(text.front())));
        // Removes what was really taken, which is shorter than announced when the text ends inside
        // a character. At least one byte goes each time, so the loop ends.
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

std::string TextServices::subUTF8(std::string_view text, int begin, int end) {
    // `end` is compared with the byte count here, which is never below the number of characters.
    if (begin > end || end > std::ssize(text)) return {};
    const auto characters = parseUTF8(text);
    // Three characters of three bytes each with an `end` of 5 pass the byte check and come back
    // whole, whatever `begin` is.
    if (std::ssize(characters) < end) return std::string(text);
    std::string part;
    for (int i = std::max(begin, 0); i < end; ++i) part += characters[i];
    return part;
}

}  // namespace quorrix
