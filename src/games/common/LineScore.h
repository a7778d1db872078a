#pragma once

namespace quorrix {

/// Plays the sound of one to four lines that are cleared at once; other counts have none.
void playComboSound(int lines);
/// 10, 40, 90 or 160 for one to four lines, and otherwise 10 for each.
int pointsForLines(int lines);

}  // namespace quorrix
