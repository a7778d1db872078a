#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/text/Font.h"

namespace quorrix {

/// The numbers, here and below, are those of scene files.
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How to set a text, in points. A measure of 0 leaves it to the text and the font.
struct TextFormat {
    float fontSize = 0;
    float lineHeight = 0;
    float letterSpacing = 0;
    Size box;
    float wrapWidth = 0;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
};

/// A text broken into lines, in points from the bottom left of its box.
struct TextLayout {
    struct Letter {
        char32_t character;
        Vec2 pen;  ///< On the baseline.
    };

    std::vector<Letter> letters;
    Size size;
    Rect penBounds;  ///< Around the path of the pen, which may leave the box.
    int lineCount = 0;
};

/// Lines break at line feeds, and to fit the wrap width: after blanks and hyphens, between Chinese characters, and
/// inside a word only when it is too long for a line of its own.
TextLayout layOutText(std::u32string_view text, Font& font, const TextFormat& format);

}  // namespace quorrix
