#include <string>
#include <utility>
#include <vector>

#include "scene/SampleArt.h"
#include "scene/widgets/JXARichTextNode.h"
#include "scene/widgets/RichTextWords.h"
#include "support/LogCapture.h"
#include "support/Picture.h"
#include "support/SceneDraft.h"
#include "support/Stage.h"

namespace quorrix::test {
namespace {

using namespace JXANIM;
using Points = std::vector<Vec2>;

TEST(RichTextWords, CutsATextIntoTheUnitsItWrapsBy) {
    // A space closes a unit unless it is the unit's first character, which is why three spaces
    // split into one and two. Line breaks stand alone, and a complete [e] pair stays whole, spaces
    // included. A multi-byte character opens a new unit that following ASCII may join, as in
    // "币x2". A lead byte cut short still opens one, while stray bytes that begin no character stay
    // with their neighbours.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {"get [e]coin[/e] now", {"get ", "[e]coin[/e]", " now"}},
        {"a   b", {"a ", "  ", "b"}},
        {"a\n\rb\n", {"a", "\n", "\r", "b", "\n"}},
        {"x[e]a b[/e][e]c[/e]", {"x", "[e]a b[/e]", "[e]c[/e]"}},
        {"[e]open end[/", {"[e]open ", "end[/"}},
        {"金币x2é", {"金", "币x2", "é"}},
        {"a\xE9\x87", {"a", "\xE9\x87"}},
        {"\x80z\xFF", {"\x80z\xFF"}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> tokens;
        EXPECT_EQ(utf8_to_wordset(text, tokens), std::ssize(expected));
        EXPECT_EQ(tokens, expected) << text;
    }
}

TEST(RichTextWords, ReplacingSearchesAgainFromTheStartAndAlwaysEnds) {
    std::string text = "[[e]e]x";
    // Taking out the inner "[e]" joins the rest to "[e]x", which the renewed search finds again.
    replaceString(text, "[e]", "");
    EXPECT_EQ(text, "x");
    replaceString(text, "", "y");
    // An empty pattern, or a replacement containing the pattern, would keep a repeated search
    // going forever. Both calls leave the text as it was.
    replaceString(text, "x", "xx");
    EXPECT_EQ(text, "x");
}

/// In the sample font an "A" is 10 points wide and a space takes no room.
class RichTextTest : public Stage {
protected:
    RichTextTest() {
        // The font file must exist before its name is set. The text node itself is created by its
        // member initializer, ahead of this body.
        installSampleArt();
        text->setFontName("letters.fnt");
        text->setFixedWidth(100);
        text->setLineHeight(20);
    }

    Points corners() {
        // Positions are read only after a frame has run with the new settings.
        step();
        Points points;
        for (const Node* child : text->getChildren()) points.push_back(child->getBoundingBox().origin);
        return points;
    }

    Ptr<JXARichTextNode> text = addTo<JXARichTextNode>(scene);
};

TEST_F(RichTextTest, WrapsAndBreaksLinesAndNeverShrinks) {
    // The words are 60, 50 and 50 wide. 60 + 50 exceeds 100 and wraps, while 50 + 50 fills the
    // second line exactly and still fits.
    text->setString("AAAAAA AAAAA AAAAA");
    EXPECT_EQ(corners(), (Points{{0, 20}, {0, 0}, {50, 0}}));

    // A word of 120 is wider than the line but is not cut. The second "\n" leaves an empty line,
    // so four lines of 20 put the first at y = 60.
    text->setString("AAAAAAAAAAAA A\n\nA");
    EXPECT_EQ(corners(), (Points{{0, 60}, {0, 40}, {0, 0}}));

    text->setString("");
    EXPECT_EQ(corners(), Points{});
    // The height of 80 from the previous text remains although no child is left.
    EXPECT_EQ(text->getContentSize(), (Size{100, 80}));
}

TEST_F(RichTextTest, AlignsEachLineWithoutRebuildingItsLabels) {
    text->setString("AAAA AA\nAA");
    text->setFixedHeight(100);
    EXPECT_EQ(corners(), (Points{{0, 80}, {40, 80}, {0, 60}}));
    const Ptr<Node> firstWord = text->getChildren().front();

    text->setTextHAlign(HAlign::Center);
    text->setTextVAlign(VAlign::Center);
    // The lines are 60 and 20 wide, so they start at (100 - 60) / 2 = 20 and (100 - 20) / 2 = 40.
    // Their 40 of height leaves 30 above and below.
    EXPECT_EQ(corners(), (Points{{20, 50}, {60, 50}, {40, 30}}));

    text->setTextHAlign(HAlign::Right);
    text->setTextVAlign(VAlign::Bottom);
    text->setTextColor({1, 2, 3, 255});
    EXPECT_EQ(corners(), (Points{{40, 20}, {80, 20}, {80, 0}}));
    // The same node is still a child, so alignment and colour were changed in place.
    EXPECT_EQ(firstWord->getParent(), text.get());
    EXPECT_EQ(firstWord->getColor(), (Color3B{1, 2, 3}));

    text->setTextColor({1, 2, 3, 9});
    EXPECT_EQ(text->getTextColor().a, 255);
}

TEST_F(RichTextTest, ImagesTakeTheFontSizeAndWhatIsMissingLeavesNoGap) {
    LogCapture log;
    text->setFontSize(32);
    text->setAdditionalKerning(3);
    text->setTextColor({0, 0, 0, 255});
    text->setString("A[e]nothing[/e][e]tile[/e]A");
    const Points points = corners();
    ASSERT_EQ(points.size(), 3u);
    const Node* image = text->getChildren()[1];
    // The 8 x 16 tile is scaled to the font size of 32 and keeps its proportions and its own
    // colours, despite the black text.
    EXPECT_EQ(image->getBoundingBox().size, (Size{16, 32}));
    EXPECT_EQ(image->getColor(), kWhite);
    EXPECT_EQ(points[2].x - points[1].x, 16 + 3);
    EXPECT_TRUE(log.contains("nothing.png"));

    text->setFontName("absent.ttf");
    // Without a font the letters vanish and only the image is left, moved to the start of the
    // line.
    EXPECT_EQ(corners(), (Points{{0, 0}}));
}

TEST_F(RichTextTest, IsDrawnAsItsSceneDescribesIt) {
    constexpr Color3B kGold = rgb(0xffc83d);
    scene->addChild(SceneDraft{.nodes = {{enNodeType::RichText,
                                          "reward",
                                          {{Attr::Position, Vec3{150, 300, 0}},
                                           {Attr::RichText, "Win 50 [e]plain[/e] for every level you finish 金币奖励"},
                                           {Attr::RichFontSize, 24.f},
                                           {Attr::RichColor, withAlpha(kGold)},
                                           {Attr::RichFixedWidth, 200.f},
                                           {Attr::RichLineHeight, 30.f}}}}}
                        .load());
    step();
    const Picture picture = Picture::ofScene(1);
    // The 10 x 10 image is scaled to the font size of 24. The fixture's own text has no string, so
    // the ink measured here belongs to this scene alone.
    EXPECT_NEAR(picture.count(kPlainColor), 24 * 24, 50);
    EXPECT_GT(picture.count(kGold, 8), 300);
    const Rect ink = picture.inkBounds();
    EXPECT_TRUE(isAt(ink.center(), {150, 300}, 6));
    EXPECT_LE(ink.size.width, 200);
}

}  // namespace
}  // namespace quorrix::test
