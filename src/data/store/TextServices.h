#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorrix {

/// The platform's texts, and times and amounts as a screen shows them.
class TextServices {
public:
    /// From the platform's localisation table; the key itself when it has no entry.
    static std::string getLocalizedString(const std::string& key);
    static std::string animationGetLocalizedString(const std::string& key);
    static void reloadLocalizedString();
    /// Whether the device's language is Chinese, Japanese or Korean.
    static bool isCharacterType();
    static std::string getHMAC();
    static std::string getVersion();
    static std::string getUID();

    /// Days and hours above one day, else "hh:mm:ss"; `brief` drops the hours when there are none.
    static std::string getTimeString(int seconds, bool brief);
    /// 1234567 as "1,234,567".
    static std::string getDollarString(int amount);
    /// 12345 as "12.3k", cut and not rounded.
    static std::string getKString(int amount);

    /// Cuts by lead bytes alone, so malformed text is never rejected.
    static std::vector<std::string> parseUTF8(std::string_view text);
    /// The characters from `begin` up to `end`. An `end` beyond the last character gives the whole text, and one
    /// beyond the last byte the empty text.
    static std::string subUTF8(std::string_view text, int begin, int end);
};

}  // namespace quorrix
