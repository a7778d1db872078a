/*
 * Breaks a text into lines and gives each visible character a pen position, with y growing
 * upwards. The text is first split and wrapped, then measured, and only then placed, because
 * alignment needs the widest line and the total height. Measuring and placing walk a line with the
 * same gaps and advances, so widths and pens agree. The lines in between are views into the
 * caller's text, while the finished layout holds its own copies of the characters.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace quorrix {
namespace {

constexpr std::u32string_view kBlanks = U" \t";
constexpr std::u32string_view kNeverFirstInLine = U"，。、；：！？）》」』】”’…,.;:!?)%";
constexpr std::u32string_view kNeverLastInLine = U"（《「『【“‘(";
/// Keeps a text that was measured and then given exactly that width on one line.
constexpr float kRoundingSlack = 0.01f;

bool isAmong(char32_t character, std::u32string_view characters) {
    return characters.find(character) != std::u32string_view::npos;
}

/// Of the scripts that are written without blanks, with their punctuation.
bool isIdeographic(char32_t character) {
    return (character >= U'\u2e80' && character <= U'\u9fff') || (character >= U'\uf900' && character <= U'\uffef');
}

// The bans are tested before the permissions, so a full stop after a Chinese character stays with
// it. Of several blanks in a row, only the last may be followed by a break.
bool mayBreakBetween(char32_t left, char32_t right) {
    if (isAmong(right, kBlanks) || isAmong(right, kNeverFirstInLine) || isAmong(left, kNeverLastInLine)) return false;
    return isAmong(left, kBlanks) || left == U'-' || isIdeographic(left) || isIdeographic(right);
}

/// The share of the spare room that goes before the text.
template <class Alignment>
float shareOf(Alignment alignment) {
    // The value is clamped because it may come from a scene file. Left or top gives 0, centre 0.5,
    // right or bottom 1.
    return static_cast<float>(std::clamp(static_cast<int>(alignment), 0, 2)) / 2;
}

class Typesetter {
public:
    Typesetter(Font& font, const TextFormat& format) : font_(font), format_(format) {}

    std::vector<std::u32string_view> breakIntoLines(std::u32string_view text) const {
        std::vector<std::u32string_view> lines;
        // The test is "not beyond the end", so a text that ends in a line feed gets an empty last
        // line: "a\n" makes two lines. An empty text makes none.
        for (std::size_t start = 0; !text.empty() && start <= text.size();) {
            const std::size_t end = std::min(text.find(U'\n', start), text.size());
            wrap(text.substr(start, end - start), lines);
            start = end + 1;
        }
        return lines;
    }

    float widthOf(std::u32string_view line) const {
        float width = 0;
        for (std::size_t i = 0; i < line.size(); ++i) width += gapBefore(line, i) + advance(line[i]);
        return width;
    }

    void set(std::u32string_view line, Vec2 pen, std::vector<TextLayout::Letter>& letters) const {
        for (std::size_t i = 0; i < line.size(); ++i) {
            pen.x += gapBefore(line, i);
            // Blanks and control characters move the pen but leave no letter to draw.
            if (line[i] > U' ') letters.push_back({line[i], pen});
            pen.x += advance(line[i]);
        }
    }

private:
    float advance(char32_t character) const {
        // A tab is as wide as one blank; the other control characters have no width.
        if (character == U'\t') character = U' ';
        return character < U' ' ? 0 : font_.advance(character) * format_.fontSize;
    }

    float gapBefore(std::u32string_view line, std::size_t i) const {
        // Spacing goes only between characters, so a line's width has none at either end.
        return i == 0 ? 0 : font_.kerning(line[i - 1], line[i]) * format_.fontSize + format_.letterSpacing;
    }

    /// How many characters go on the first line; at least one.
    std::size_t lengthThatFits(std::u32string_view text) const {
        if (format_.wrapWidth <= 0) return text.size();
        float width = 0;
        std::size_t lastBreak = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A break at i lets character i begin the next line, so it is noted before that
            // character's width is tested.
            if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
            width += gapBefore(text, i) + advance(text[i]);
            // Blanks may hang over the edge. With a wrap width of 5 and characters 1 wide, "abc
            // defg" runs over at "e" and breaks before "d".
            const bool runsOver = width > format_.wrapWidth + kRoundingSlack && !isAmong(text[i], kBlanks);
            // The first character is accepted however wide it is, or wrap would never get any
            // further.
            if (runsOver && i > 0) return lastBreak > 0 ? lastBreak : i;
        }
        return text.size();
    }

    void wrap(std::u32string_view paragraph, std::vector<std::u32string_view>& lines) const {
        for (std::size_t length; (length = lengthThatFits(paragraph)) < paragraph.size();) {
            const std::u32string_view line = paragraph.substr(0, length);
            // For a line of blanks alone the search gives npos, and adding 1 wraps that to 0,
            // which leaves an empty line.
            lines.push_back(line.substr(0, line.find_last_not_of(kBlanks) + 1));
            paragraph.remove_prefix(length);
        }
        // The rest is added even when it is empty, so blank lines keep their height.
        lines.push_back(paragraph);
    }

    Font& font_;
    const TextFormat& format_;
};

}  // namespace

TextLayout layOutText(std::u32string_view text, Font& font, const TextFormat& format) {
    const Typesetter typesetter(font, format);
    const std::vector<std::u32string_view> lines = typesetter.breakIntoLines(text);
    const float ownLineHeight = font.lineHeight() * format.fontSize;
    const float lineHeight = format.lineHeight > 0 ? format.lineHeight : ownLineHeight;

    Size extent{0, lineHeight * static_cast<float>(lines.size())};
    for (const std::u32string_view line : lines) extent.width = std::max(extent.width, typesetter.widthOf(line));

    TextLayout layout;
    layout.lineCount = static_cast<int>(lines.size());
    layout.size = {format.box.width > 0 ? format.box.width : extent.width,
                   format.box.height > 0 ? format.box.height : extent.height};
    // In a box 100 high, a centred text 40 high has its top at 100 - 60 * 0.5 = 70. A text taller
    // than its box sticks out by the same rule.
    const float top = layout.size.height - (layout.size.height - extent.height) * shareOf(format.vAlign);
    // Room beyond the font's own line height is split evenly above and below each line.
    float baseline = top - (lineHeight - ownLineHeight) / 2 - font.ascent() * format.fontSize;
    layout.penBounds = {{(layout.size.width - extent.width) * shareOf(format.hAlign), top - extent.height}, extent};
    for (const std::u32string_view line : lines) {
        const float left = (layout.size.width - typesetter.widthOf(line)) * shareOf(format.hAlign);
        typesetter.set(line, {left, baseline}, layout.letters);
        baseline -= lineHeight;
    }
    return layout;
}

}  // namespace quorrix
