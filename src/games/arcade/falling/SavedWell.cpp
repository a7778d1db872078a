/*
 * Converts a game to one line of text and back. The text has three groups, for the well, the piece
 * and the progress, and each has its own reader that fills part of a SavedWell and checks its
 * ranges. One failed check discards the whole result, so a caller never sees a half-read game. The
 * writer and the readers share the order of groups and fields and must change together.
 */
#include "games/arcade/falling/SavedWell.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>

#include "engine/base/Text.h"
#include "games/arcade/falling/TMap.h"
#include "games/common/SavedText.h"
#include "games/common/board/Shapes.h"

namespace quorrix::falling {
namespace {

enum Group { kWellGroup, kPieceGroup, kProgressGroup, kGroups };
// These are positions in the progress group. Older texts stop early, so a new field can only go at
// the end, just before kFields.
enum Field { kLevel, kSpeed, kScore, kGarbageRows, kGarbageTimer, kElapsed, kClearedRows, kFields };

constexpr size_t kCells = TMap::kColumns * TMap::kRows;

bool isWithin(int value, int low, int high) { return value >= low && value <= high; }

// Fixed notation avoids exponents: 30 becomes "30.000000". The buffer fits the largest float, with
// its sign, 39 whole digits, the point and 6 decimals.
std::string timerText(float seconds) {
    constexpr int kDecimals = 6;
    char digits[std::numeric_limits<float>::max_exponent10 + kDecimals + sizeof "-0."];
    return {digits, std::to_chars(digits, std::end(digits), seconds, std::chars_format::fixed, kDecimals).ptr};
}

bool readCells(std::span<const std::string> fields, SavedWell& saved) {
    // Characters beyond the cells are ignored, but too few are refused.
    if (fields.size() != 1 || fields[0].size() < kCells) return false;
    for (const char digit : fields[0].substr(0, kCells)) {
        if (!isWithin(digit - '0', kEmptyCell, TMap::kTypes)) return false;
        saved.cells.push_back(digit - '0');
    }
    return true;
}

bool readPiece(const std::optional<std::vector<int>>& values, SavedWell& saved) {
    if (!values || values->size() != 3) return false;
    saved.type = (*values)[0];
    saved.place = {(*values)[1], (*values)[2]};
    // The place is the corner of the shape's square, whose left columns may be empty, so it can
    // lie left of the well: an upright TBlockI in column 0 has its place at column -2. Overlap
    // with filled cells is not tested here.
    return isWithin(saved.type, 1, TMap::kTypes) &&
           isWithin(saved.place.column, 1 - Shape::kSide, TMap::kColumns - 1) &&
           isWithin(saved.place.row, 0, TMap::kRows - 1);
}

bool readProgress(std::span<const std::string> fields, SavedWell& saved) {
    const int count = int(fields.size());
    if (count <= kScore || count > kFields) return false;
    // A field that the text lacks keeps its value.
    const auto read = [&](Field field, auto parse, auto& value) {
        // This test comes before the indexing. With "3,2,450" the garbage timer stays at the 30
        // seconds of a new game.
        if (field >= count) return true;
        const auto parsed = parse(fields[field]);
        if (parsed) value = *parsed;
        return parsed.has_value();
    };
    Progress& progress = saved.progress;
    const auto readCount = [&](Field field, int& value) { return read(field, parseInt, value) && value >= 0; };
    const bool readAll = readCount(kLevel, progress.level) && readCount(kSpeed, progress.speed) &&
                         readCount(kScore, saved.score) && readCount(kGarbageRows, progress.garbageRows) &&
                         read(kGarbageTimer, parseFloat, progress.garbageTimer) &&
                         read(kElapsed, parseFloat, progress.elapsed) && readCount(kClearedRows, progress.clearedRows);
    // Rounding down before the range check turns -0.5 into -1, which is then refused.
    progress.elapsed = std::floor(progress.elapsed);
    return readAll && progress.level <= kTopLevel && progress.speed >= 1 && progress.elapsed >= 0;
}

}  // namespace

std::optional<SavedWell> SavedWell::parse(std::string_view text) {
    const SavedText groups(text);
    SavedWell saved;
    // The group count is tested first, so the readers are asked only for groups that exist.
    const bool sound = groups.groupCount() == kGroups && readCells(groups.fields(kWellGroup), saved) &&
                       readPiece(groups.ints(kPieceGroup), saved) && readProgress(groups.fields(kProgressGroup), saved);
    return sound ? std::optional(std::move(saved)) : std::nullopt;
}

std::string SavedWell::text() const {
    std::string digits;
    // There is no separator, so every value must be a single digit for readCells to find its cell.
    for (const int value : cells) digits += toText(value);
    return SavedText::ofGroups(
        {digits, concat(type, ',', place.column, ',', place.row),
         concat(progress.level, ',', progress.speed, ',', score, ',', progress.garbageRows, ',',
                timerText(progress.garbageTimer), ',', timerText(progress.elapsed), ',', progress.clearedRows)});
}

}  // namespace quorrix::falling
