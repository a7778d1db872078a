/*
 * Looks up texts in the player's language, formats times and numbers, and cuts and edits UTF-8
 * strings. The three functions that split a text into characters or words share charactersOf,
 * which takes each character's length from its first byte. Scene names and texts come from
 * JXACreator, and a text that is not found falls back to its key.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <ctime>

#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "data/store/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "platform/OBJCHelper.h"
#include "platform/SNSFunction.h"
#include "scene/core/JXACreator.h"

namespace quorrix {
namespace {

constexpr std::array kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "June", "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};

/// The bytes of the character that `lead` announces. A stray continuation byte stands alone.
int characterLength(unsigned char lead) {
    // The leading one bits of the first byte give the length: 0xE4 is 11100100, so 3. An ASCII
    // byte has none and is raised to 1; 0xFF has eight and is cut to 6.
    constexpr int kLongest = 6;
    return std::clamp(std::countl_one(lead), 1, kLongest);
}

// The views point into `text`, which must outlive them. A character cut off at the end gives a
// shorter piece, and since each piece has at least one byte, the loop ends.
std::vector<std::string_view> charactersOf(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        characters.push_back(text.substr(0, characterLength(text.front())));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

bool bundleHolds(const std::string& scene) { return JXANIM::JXACreator::getInstance()->getDataFileContent(scene); }

// localtime_r fills the caller's own struct, where localtime would share a static one.
std::tm localFields(std::time_t time) {
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

}  // namespace

std::string GameUtils::localizedString(const std::string& key) { return getLocalizedString(key, "localized.txt"); }

std::string GameUtils::getLocalizedString(const std::string& key, const std::string& file) {
    if (const auto* text = JXANIM::JXACreator::getInstance()->readLocalizedStringWithFile(file, key)) return *text;
    log::missing("text", key);
    return key;
}

std::string GameUtils::language() {
    const std::string code = OBJCHelper::helper()->getLanguageCode().value_or("");
    // Matches "zh-Hans" and "zh-Hant" alike, so both scripts get the simplified texts.
    if (code.find("zh-Han") != std::string::npos) return "zh-Hans";
    return code.find("pt") != std::string::npos ? "pt" : "en";
}

// Portuguese tries "pt_", then "en_", then the plain name. Chinese takes the plain name without
// asking the bundle.
std::string GameUtils::addLanguagePrefix(const std::string& name) {
    const std::string code = language();
    if (code == "pt" && bundleHolds("pt_" + name)) return "pt_" + name;
    if (code != "zh-Hans" && bundleHolds("en_" + name)) return "en_" + name;
    return name;
}

void GameUtils::changeTimeToNeedFormat(std::int64_t time, std::string& out) {
    const std::tm then = localFields(time);
    const std::tm now = localFields(SNSFunction_getCurrentTime());
    const bool sameYear = then.tm_year == now.tm_year;
    // Compares calendar days in local time, not elapsed hours: 23:50 seen at 00:10 on the next day
    // of the same month is one day ago.
    const int daysAgo = now.tm_mday - then.tm_mday;
    if (sameYear && then.tm_mon == now.tm_mon && (daysAgo == 0 || daysAgo == 1)) {
        const std::string pattern = getLocalizedString(daysAgo == 0 ? "TEXT_10" : "TEXT_11", "localized_string.txt");
        out = fill(pattern, then.tm_hour, then.tm_min);
        return;
    }

    // tm_year counts from 1900 and tm_mon from 0. The sum is made in 64 bits so that it cannot
    // overflow.
    const std::int64_t year = std::int64_t{then.tm_year} + 1900;
    const int month = then.tm_mon + 1;
    if (UserDataManager::getInstance()->getLanguage() == "cn") {
        out = (sameYear ? "" : fill("%d年 ", year)) + fill("%d月 %d日", month, then.tm_mday);
    } else {
        // For 5 March 2023 at 14:07, seen in another year, the parts add up to "05 Mar 2023
        // 14:07".
        out = fill("%02d %s", then.tm_mday, getMonthByIndex(month)) + (sameYear ? "" : fill(" %d", year));
    }
    out += fill(" %02d:%02d", then.tm_hour, then.tm_min);
}

// Months count from 1, the table from 0. Zero and negative months give the empty text.
std::string GameUtils::getMonthByIndex(int month) { return month > 0 ? elementOr(kMonthNames, month - 1, "") : ""; }

std::vector<std::string> GameUtils::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at once and remove nothing, so the loop would not end. It
    // is ruled out, and the whole text becomes one piece. With ",", "a,,b" gives "a", "" and "b".
    for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string& GameUtils::replaceString(std::string& text, std::string_view from, std::string_view to) {
    // A replacement can form a new occurrence, but going back for it is sure to end only while the text shrinks.
    const bool shrinks = to.size() < from.size();
    // An empty `from` would match at every position, so it leaves the text as it is.
    for (size_t at = 0; !from.empty() && (at = text.find(from, at)) != std::string::npos;) {
        text.replace(at, from.size(), to);
        // Steps back by from.size() - 1, the farthest that a newly formed occurrence can begin.
        // Removing "ab" from "aabb" at 1 leaves "ab", and the search resumes at 0 and removes that
        // too. A replacement that is not shorter is skipped over, so "a" to "aa" ends.
        at = shrinks ? at - std::min(at, from.size() - 1) : at + to.size();
    }
    return text;
}

std::string& GameUtils::trimString(std::string& text) {
    // For a text of spaces only, npos + 1 wraps to 0 and everything is erased. The next line then
    // has an empty text to work on, which it leaves empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

void GameUtils::replaceNames(std::string& text) {
    // Trimming comes first, so spaces at the ends of an inserted name stay.
    trimString(text);
    replaceString(text, "<nickname>", UserDataManager::getInstance()->getNickName());
    replaceString(text, "<petname1>", UserDataManager::getInstance()->getPetName());
}

int GameUtils::uft8_to_userSet(std::string_view text, std::vector<__WordWtihUserLen>& out) {
    // Indexed by the byte length, which runs from 1 to 6. A one-byte letter followed by a
    // three-byte character gives 1 + 2 = 3 columns.
    constexpr std::array kWidthByLength{0, 1, 2, 2, 4, 5, 6};
    int width = 0;
    for (const auto character : charactersOf(text)) {
        out.push_back({std::string(character), kWidthByLength[characterLength(character.front())]});
        width += out.back().width;
    }
    return width;
}

int GameUtils::utf8_to_charset(std::string_view text, std::vector<std::string>& out) {
    for (const auto character : charactersOf(text)) out.emplace_back(character);
    return static_cast<int>(out.size());
}

int GameUtils::utf8_to_wordset(std::string_view text, std::vector<std::string>& out) {
    // Starts false even if `out` already holds words, so the first letter opens a new one and
    // out.back() is not reached on an empty list.
    bool inWord = false;
    for (const auto character : charactersOf(text)) {
        // Any single-byte character but the space counts as a letter, digits and punctuation
        // included: "it's 5" gives "it's" and "5".
        const bool isLetter = character != " " && characterLength(character.front()) == 1;
        if (isLetter && inWord) {
            out.back() += character;
        } else if (character != " ") {
            out.emplace_back(character);
        }
        inWord = isLetter;
    }
    return static_cast<int>(out.size());
}

std::string GameUtils::NumToStr(int number) { return std::to_string(number); }
std::string GameUtils::IToS(int number) { return NumToStr(number); }

std::string GameUtils::NumToStr(float number) {
    // Not std::to_string, which writes a decimal comma once the Java side has set a Portuguese locale.
    constexpr int kDecimals = 6;
    // The longest float takes 39 digits, a sign, the point and 6 decimals, 47 characters in all,
    // so the buffer suffices. 1.5 gives "1.500000".
    std::array<char, 64> digits{};
    char* end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, kDecimals).ptr;
    return {digits.data(), end};
}

}  // namespace quorrix
