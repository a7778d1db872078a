#pragma once

#include "Screens.h"

namespace quorrix::bench {

struct PixelPaintFigures {
    ScreenFigures whole;
    /// Its numbers cannot be drawn without a surface, so this stops at the end of the traversal, before the batching.
    ScreenFigures own;
};

/// Pans and paints a picture that is zoomed until its numbers fill the board. Needs the surface.
PixelPaintFigures measurePixelPaint(const char* name, float zoom);

}  // namespace quorrix::bench
