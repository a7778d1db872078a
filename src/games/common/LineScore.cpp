/*
 * Scores lines that are cleared at once and plays their sound, with one shared test for the counts
 * that earn a combo.
 */
#include "games/common/LineScore.h"

#include "data/GVSound.h"
#include "engine/base/Text.h"

namespace quorrix {
namespace {

constexpr int kPointsPerLine = 10;
constexpr int kLongestCombo = 4;

bool isCombo(int lines) { return lines >= 1 && lines <= kLongestCombo; }

}  // namespace

void playComboSound(int lines) {
    if (isCombo(lines)) GVSound::playEffect(concat("combo_", lines, ".mp3"));
}

// Three lines give 10 * 3 * 3 = 90, but five give 10 * 5 = 50.
int pointsForLines(int lines) { return kPointsPerLine * lines * (isCombo(lines) ? lines : 1); }

}  // namespace quorrix
