/*
 * Checks text in two stages. Layout is tested without drawing, using a font whose measures are
 * whole numbers, so that letters fall into the cells of a text grid. Labels are then drawn for
 * real in the middle of a small area and judged by the bounds and the number of their coloured
 * pixels. Each call of picture draws the scene again, so it shows whatever the test has changed on
 * the shared label since the last one.
 */
#include "engine/text/Label.h"

#include <vector>

#include "DrawingFixture.h"
#include "engine/base/Text.h"
#include "engine/draw/ContentScale.h"
#include "engine/text/GlyphAtlas.h"

namespace quorrix::test {
namespace {

/// Every character is one em square.
class SquareFont : public Font {
    float ascent() const override { return 1; }
    float lineHeight() const override { return 1; }
    float advance(char32_t) override { return 1; }
    float kerning(char32_t, char32_t) override { return 0; }
    std::optional<float> fixedPixelsPerEm() const override { return std::nullopt; }
    // Layout needs measures alone, so there is neither a picture nor a texture to give.
    Glyph glyph(char32_t, const GlyphStyle&) override { return {}; }
    Texture* texture() override { return nullptr; }
};

/// The rows of the layout, parted by "|", with a blank for each empty place.
std::string typeset(std::string_view text, TextFormat format) {
    SquareFont font;
    // Replaces the size in the given format, so that one em is one cell of the grid.
    format.fontSize = 1;
    const TextLayout layout = layOutText(toUtf32(text), font, format);
    // The grid is as large as the measured layout. A letter placed beyond it makes at throw, which
    // fails the test.
    std::vector<std::u32string> rows(size_t(layout.size.height), std::u32string(size_t(layout.size.width), U' '));
    for (const auto& [character, pen] : layout.letters)
        rows.at(rows.size() - 1 - size_t(pen.y)).at(size_t(pen.x)) = character;
    std::string page;
    // Pens count upwards from the bottom and rows downwards from the top, hence the reversed index
    // above. In a layout of four rows, a pen at y = 3 writes to row 0.
    for (const std::u32string& row : rows) page += (page.empty() ? "" : "|") + toUtf8(row);
    return page;
}

// Rows are padded to the widest one. Blanks at a wrap vanish, so "ab cd  e-fgh" at 5 becomes "ab
// cd" and "e-fgh". A word too long for a row is cut, and a row takes at least one letter however
// narrow it is. The Chinese full stop may not begin a row, so it pulls the character before it
// down. With a line height of 3, letters sit in the middle of their three rows.
TEST(TextLayout, WrapsAndAligns) {
    const struct {
        const char* name;
        const char* text;
        TextFormat format;
        const char* expected;
    } cases[] = {
        {"nothing", "", {}, ""},
        {"a closing blank counts", "ab ", {}, "ab "},
        {"line feeds", "ab\n\nc\n", {}, "ab|  |c |  "},
        {"after blanks and hyphens", "ab cd  e-fgh", {.wrapWidth = 5}, "ab cd|e-fgh"},
        {"after a hyphen", "ab-cde", {.wrapWidth = 5}, "ab-|cde"},
        {"inside a long word", "a bcdef", {.wrapWidth = 3}, "a  |bcd|ef "},
        {"narrower than a letter", "ab", {.wrapWidth = 0.5f}, "a|b"},
        {"between Chinese characters", "开始游戏ok", {.wrapWidth = 3}, "开始游|戏ok"},
        {"punctuation stays with its word", "开始游。戏", {.wrapWidth = 3}, "开始 |游。戏"},
        {"centred",
         "abc d",
         {.box = {3, 4}, .wrapWidth = 3, .hAlign = HAlign::Center, .vAlign = VAlign::Center},
         "   |abc| d |   "},
        {"bottom right", "a", {.box = {2, 2}, .hAlign = HAlign::Right, .vAlign = VAlign::Bottom}, "  | a"},
        {"spaced", "ab\nc", {.lineHeight = 3, .letterSpacing = 1}, "   |a b|   |   |c  |   "},
    };
    for (const auto& [name, text, format, expected] : cases) EXPECT_EQ(typeset(text, format), expected) << name;
}

class Labels : public DrawingTest {
protected:
    static constexpr Size kArea{120, 60};

    Labels() { label->setPosition(kArea.vec() / 2.f); }

    Picture picture(float pixelsPerPoint = 1) { return Picture::of(*scene, kArea, pixelsPerPoint); }
    // The new text stays on the label, so later pictures in the same test show it too.
    std::string pictureOf(std::string_view text) {
        label->setString(text);
        return textOf(picture().image());
    }

    Ptr<Label> label = add(make<Label>("HIH", 30));
};

TEST_F(Labels, LatinAndChineseTextFillsItsContentSize) {
    for (const char* text : {"Ação", "开始", "3分"}) {
        label->setString(text);
        const Rect ink = picture().inkBounds();
        EXPECT_NEAR(ink.size.width, label->getContentSize().width, 5) << text;
        EXPECT_NEAR(ink.center().y, kArea.height / 2, 4) << text;
        EXPECT_GT(picture().count(kWhite), 100) << text;
    }
    EXPECT_NE(pictureOf("开"), pictureOf("始")) << "both are the box of a missing glyph";
    // A byte that is not valid UTF-8 is drawn as the replacement character.
    EXPECT_EQ(pictureOf("a\xff"), pictureOf("a\uFFFD"));
}

TEST_F(Labels, StaysSharpAtAnyDensityAndPlace) {
    // The share of inked pixels that are not nearly white, which means soft edges. With 1000 inked
    // and 850 white pixels it is 0.15. Without ink it is not a number, and the comparisons below
    // fail.
    const auto softShare = [](const Picture& picture) {
        const int ink = picture.image().width() * picture.image().height() - picture.count(kBlack, 40);
        return 1 - float(picture.count(kWhite, 40)) / float(ink);
    };
    const int solidPixels = picture().count(kWhite);
    // A shift by part of a pixel must not blur the letters, so the number of solid pixels stays
    // the same.
    label->setPosition(label->getPosition() + 0.4f);
    EXPECT_EQ(picture().count(kWhite), solidPixels);
    EXPECT_LT(softShare(picture(3.3f)), 0.2f);
    label->setScale(2);
    EXPECT_LT(softShare(picture(1.5f)), 0.2f);
}

TEST_F(Labels, EffectsLieUnderTheTextInTheSameDrawCall) {
    const Rect plain = picture().inkBounds();
    const int letterPixels = picture().count(kWhite);

    label->enableShadow(withAlpha(kBlue), {5, -4}, 0);
    // Without blur the shadow is the text itself moved by (5, -4), so the ink covers both
    // rectangles exactly.
    EXPECT_EQ(picture().inkBounds(), plain.united({plain.origin + Vec2{5, -4}, plain.size}));
    EXPECT_GT(picture().count(kBlue), letterPixels / 2);

    // The shadow has to go first, because it would widen the ink by which the outline is measured.
    // An outline of 3 adds 3 on both sides, hence 6.
    label->disableEffects();
    label->enableOutline(withAlpha(kRed), 3);
    EXPECT_NEAR(picture().inkBounds().size.width, plain.size.width + 6, 1);
    EXPECT_GT(picture().count(kRed), letterPixels);

    label->enableGlow(withAlpha(kGreen));
    label->enableShadow(withAlpha(kBlue), {}, 2);
    // The glow took the place of the outline. The count of white pixels below shows that the
    // effects stay behind the letters.
    EXPECT_EQ(picture().count(kRed), 0);
    EXPECT_GT(picture().count({0, 60, 0}, 40), 50);
    EXPECT_EQ(picture().count(kWhite), letterPixels);
    EXPECT_EQ(picture().drawCalls(), 1);
}

TEST_F(Labels, TextRunsOverItsBoxUnlessClipped) {
    label->setString("H\nH");
    label->setDimensions({40, 20});
    // The box is 20 high around y = 30, so it begins at y = 20. Two lines of this size run out
    // below it until clipping is enabled.
    EXPECT_LT(picture().inkBounds().minY(), 20);
    label->setClipMarginEnabled(true);
    EXPECT_EQ(picture().inkBounds().minY(), 20);
}

TEST_F(Labels, LineHeightAndKerningCountPixelsOfTheArt) {
    setContentScale(2);
    const float width = label->getContentSize().width;
    label->setLineHeight(100);
    // Ten pixels are 5 points at this scale, and HIH has two gaps, which adds 10 to the width. In
    // the same way a line height of 100 becomes 50.
    label->setAdditionalKerning(10);
    // Has no effect, since the size of a label follows from its text.
    label->setContentSize({1, 1});
    EXPECT_NEAR(label->getContentSize().width, width + 10, 0.01f);
    EXPECT_EQ(label->getContentSize().height, 50);
}

TEST_F(Labels, SurviveTheAtlasFillingUp) {
    const std::string before = textOf(picture().image());
    // Holding the first page keeps its address from being reused, so the comparison of pointers
    // below can be relied on.
    const Ptr<Texture> firstPage = GlyphAtlas::instance().page();
    std::u32string hundredsOfGlyphs;
    for (char32_t character = U'一'; hundredsOfGlyphs.size() < 200; ++character) hundredsOfGlyphs += character;
    const auto huge = make<Label>(toUtf8(hundredsOfGlyphs), 150);
    EXPECT_GT(Picture::of(*huge, {600, 100}).count(kWhite, 20), 1000);

    ASSERT_NE(GlyphAtlas::instance().page(), firstPage.get());
    EXPECT_EQ(textOf(picture().image()), before);
    // Changing the text and back makes the label look up its glyphs anew, beyond redrawing those
    // it had.
    pictureOf("x");
    EXPECT_EQ(pictureOf("HIH"), before);
}

TEST_F(Labels, ABitmapFontPlacesItsPictures) {
    ASSERT_TRUE(imageOf({"RR.G", "RR.."}).savePng(pathOf("digits.png")));
    writeFile("digits.fnt",
              "common lineHeight=3 base=3\r\npage id=0 file=\"digits.png\"\r\n"
              "char id=48 x=0 y=0 width=2 height=2 xoffset=0 yoffset=1 xadvance=3\r\n"
              "char id=49 x=3 y=0 width=1 height=1 xoffset=1 yoffset=0 xadvance=2\r\n"
              "kerning first=49 second=48 amount=1\r\n");
    // Takes away the fixture's own label, which would show in the picture.
    scene->removeAllChildren();
    // The pen goes 0, 3, 5, 5, 8. The first 1 is drawn at 3 + 1 = 4. The question mark has no
    // entry and takes no room. The second 1 is drawn at 5 + 1 = 6 and advances to 7, and kerning
    // moves the last 0 on to 8. Its advance of 3 makes the text 11 wide.
    add(Label::createWithBitmapFont("01?10", "digits.fnt"))->setAnchorPoint({0, 0});
    expectScene({
        "....G.G....",
        "RR......RR.",
        "RR......RR.",
    });
}

}  // namespace
}  // namespace quorrix::test
