#pragma once

/// The numbers of Falling Blocks: which piece comes next, how fast it falls, and the level that a score is worth.
namespace quorrix::falling {

/// Never the type that was drawn last, be it for another game.
int drawType();

/// 1, and 1 more for every whole minute.
int speedAfter(float secondsPlayed);
/// The seconds that a piece rests on each row.
float fallInterval(int speed);

inline constexpr int kTopLevel = 10;
/// 0 for no points at all. The level changes no rule.
int levelOfScore(int score);

/// The seconds until the next garbage row, after that many have risen.
float garbageInterval(int rowsSoFar);

}  // namespace quorrix::falling
