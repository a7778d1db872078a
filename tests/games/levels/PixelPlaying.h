#pragma once

#include <string>
#include <vector>

#include "games/levels/pixels/FillPixelWindow.h"
#include "support/Harness.h"

namespace quorrix::test {

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};

/// A picture whose rows, of 'r', 'b' and '.', hang from the pixel (20, 25). Red is colour 1 and blue colour 2.
Image drawPicture(const std::vector<std::string>& rows);
/// Puts the image in the place of that picture, as a download would. The game must have launched.
void installPicture(int index, const Image& image);

/// Opens a picture through its class, since no card leads to it.
FillPixelWindow& openPicture(Harness& game, int index);
/// The middle of a pixel on the screen.
Vec2 pointOf(Harness& game, Pixel pixel);
JXANIM::JXAScrollView& boardOf(Harness& game);
void chooseColor(Harness& game, int number);
/// Spreads two fingers about the middle of the board.
void pinch(Harness& game, float factor);

}  // namespace quorrix::test
