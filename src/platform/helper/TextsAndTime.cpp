/*
 * Serves localized texts, device and user facts, and dates through the single `OBJCHelper`.
 * `loadLocalizedStrings` reads a table with one key per row and one language per column into
 * `texts_`; until it has run, `getLocalizedString` has only the keys themselves to answer with.
 * The date dictionaries and the seconds left today both go through `localTime`, so they follow the
 * local time zone of the process.
 */
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "data/JsonConverter.h"
#include "data/store/Calendar.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "platform/OBJCHelper.h"
#include "platform/calls/CalendarCalls.h"
#include "platform/calls/DeviceCalls.h"
#include "platform/facade/Storage.h"
#include "platform/helper/TextPieces.h"

namespace quorrix {
namespace {

constexpr const char* kTextTableFile = "LOCALIZATION.csv";
constexpr char kCellSeparator = ';';
constexpr size_t kKeyColumn = 0;

constexpr int kFirstYear = 1900;
constexpr double kMillisecondsPerSecond = 1000;

/// A language that the table lacks shows the keys.
size_t columnOf(const OptionalText& language, const std::string& header) {
    const std::vector<std::string> languages = split(header, kCellSeparator);
    const auto found = std::find(languages.begin(), languages.end(), language);
    // With the header "key;en;ko" the language "ko" gives column 2.
    return found == languages.end() ? kKeyColumn : size_t(found - languages.begin());
}

std::tm localTime(std::time_t seconds) {
    std::tm parts{};
    // `localtime_r` fills the caller's own struct, whereas `localtime` would share one static
    // result between all callers.
    localtime_r(&seconds, &parts);
    return parts;
}

Ptr<Dictionary> dateDictionary(std::time_t seconds) {
    const std::tm time = localTime(seconds);
    log::debug("getDateDicFrom1970Sec-----------------", time.tm_year);
    auto date = make<Dictionary>();
    // `tm_year` counts from 1900, so 124 becomes 2024.
    date->setInt("year", time.tm_year + kFirstYear);
    // The month keeps the range of `tm_mon`: 0 for January to 11 for December.
    date->setInt("month", time.tm_mon);
    date->setInt("day", time.tm_mday);
    date->setInt("hour", time.tm_hour);
    date->setInt("min", time.tm_min);
    date->setInt("sec", time.tm_sec);
    return date;
}

}  // namespace

OBJCHelper* OBJCHelper::helper() {
    // Built on the first call, so it does not depend on the order in which global objects are
    // initialized.
    static Immortal<OBJCHelper> instance;
    return &*instance;
}

void OBJCHelper::loadLocalizedStrings() {
    const OptionalText language = SNSGameHelper_getLanguagePath();
    const std::vector<std::string> lines = split(Files::instance().read(kTextTableFile).value_or(""), '\n');
    if (lines.empty()) {
        log::warning(kTextTableFile, " is absent or empty; texts show as their keys");
        return;
    }
    const size_t column = columnOf(language, lines.front());
    // Row 0 is the header, which names the languages.
    for (size_t row = 1; row < lines.size(); ++row) {
        std::vector<std::string> cells = split(lines[row], kCellSeparator);
        // A row too short for the language adds no text, and a lookup then falls back to the key.
        if (column >= cells.size()) continue;
        // The file is cut at real line breaks, so a cell can only spell one as a backslash and an
        // "n".
        replace(cells[column], "\\n", "\n");
        // When a key occurs twice, the later row wins; loading again overwrites in the same way.
        texts_.insert_or_assign(cells[kKeyColumn], cells[column]);
    }
}

const char* OBJCHelper::getLocalizedString(const char* key) const {
    const auto entry = texts_.find(orEmpty(key));
    // The pointer belongs either to the entry in `texts_` or to the caller's key, so it must not
    // be kept beyond a reload or the life of that key.
    return entry == texts_.end() ? orEmpty(key) : entry->second.c_str();
}

void OBJCHelper::saveGame() { SNSFunction_saveGameData(); }

OptionalText OBJCHelper::getLanguageCode() { return SNSGameHelper_getLanguageCode(); }
OptionalText OBJCHelper::getUID() { return SNSGameHelper_getCurrentUserID(); }
OptionalText OBJCHelper::getHMAC() { return SNSGameHelper_getLocalMacAddress(); }
OptionalText OBJCHelper::getVersion() { return SNSGameHelper_getClientVersion(); }

Ptr<Dictionary> OBJCHelper::converJsonStrToDic(const char* json) { return JsonConverter::dictionaryFrom(json); }

std::int64_t OBJCHelper::getCurrentTime() { return SNSGameHelper_getCurrentTime(); }
double OBJCHelper::getCurrentMillisecond() { return double(getCurrentTime()) * kMillisecondsPerSecond; }

double OBJCHelper::convertStringDateTo1970Sec(const char* date) {
    return double(SNSGameHelper_convertStringDateTo1970Sec(date));
}

Ptr<Dictionary> OBJCHelper::getDateDicFrom1970Sec(int seconds) { return dateDictionary(seconds); }
Ptr<Dictionary> OBJCHelper::getTodayDateDic() { return dateDictionary(Clock::seconds()); }

int getRemainSecsToday() {
    const std::tm now = localTime(Clock::seconds());
    // Counts up to the last second of the day, so 23:59:59 gives 0 and midnight gives
    // `kSecondsPerDay - 1`.
    return kSecondsPerDay - 1 - ((now.tm_hour * 60 + now.tm_min) * 60 + now.tm_sec);
}

}  // namespace quorrix
