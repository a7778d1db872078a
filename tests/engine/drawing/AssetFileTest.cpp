/*
 * Feeds small files to the loaders for images, sprite sheets, particles and fonts. Sound files
 * must give the right pixels, points and colours; damaged ones must be refused with their name in
 * the log. The builders at the top put a file together with some parts left open, so that a test
 * can spoil just those.
 */
#include <functional>

#include "DrawingFixture.h"
#include "engine/display/ParticleEmitter.h"
#include "engine/draw/ContentScale.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/draw/TextureCache.h"
#include "engine/text/Label.h"
#include "support/LogCapture.h"

namespace quorrix::test {
namespace {

// The value goes in unescaped, so it can itself be a chain of entries, as nested dicts need.
std::string entry(std::string_view key, std::string_view kind, std::string_view value) {
    return concat("<key>", key, "</key><", kind, ">", value, "</", kind, ">");
}

std::string plist(std::string_view entries) { return concat("<plist><dict>", entries, "</dict></plist>"); }

/// A sheet whose first frame is sound.
std::string sheet(std::string_view secondFrame, std::string_view image = "art.png") {
    return plist(entry("image", "string", image) +
                 entry("frames", "dict",
                       entry("first.png", "dict", entry("rect", "string", "0 0 2 2")) +
                           entry("second.png", "dict", secondFrame)));
}

std::string particles(std::string_view more) { return plist(concat(entry("count", "integer", "3"), more)); }

// Character 48 is the digit 0, the text that the font test's labels show. The caller adds x, width
// and xadvance.
std::string bitmapFont(std::string_view character, std::string_view page = "art.png") {
    return concat("common lineHeight=2 base=2\npage file=", page, "\nchar id=48 y=0 height=2 xoffset=0 yoffset=0 ",
                  character);
}

std::string firstHalf(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

// Throws if the sample is missing, so a broken setup is not mistaken for a refused file.
std::string sample(const std::string& name) {
    return Files::instance().read(sourceFolder() + "/tests/fuzz/corpus/Asset/" + name).value();
}

class AssetFiles : public DrawingTest {
protected:
    // Gives each test an image of 4 x 2 pixels, which the rects and glyphs below are measured
    // against.
    AssetFiles() { EXPECT_TRUE(imageOf({"RRGG", "RRBB"}).savePng(pathOf("art.png"))); }

    struct BadFile {
        std::string name;
        // No value means that the file is not written at all; an empty string means an empty file.
        std::optional<std::string> bytes;
    };

    static void expectRefused(std::initializer_list<BadFile> files,
                              const std::function<bool(const std::string&)>& load) {
        for (const auto& [name, bytes] : files) {
            if (bytes) writeFile(name, *bytes);
            // A fresh capture for each file, begun after writing it, so no earlier message can
            // satisfy the check.
            const LogCapture log;
            EXPECT_FALSE(load(name)) << name;
            EXPECT_TRUE(log.contains(name)) << name << ": " << log.text();
        }
    }

    SpriteSheets& sheets = SpriteSheets::instance();
    TextureCache& textures = TextureCache::instance();
};

TEST_F(AssetFiles, ImagesReadAsPngJpegOrRawBytes) {
    const Image art = Image::load("art.png").value();
    EXPECT_EQ(textOf(art), "\nRRGG\nRRBB");
    // The same eight pixels, read as rows of two instead of four.
    EXPECT_EQ(textOf(Image::fromBytes({2, 4}, art.bytes()).value()), "\nRR\nGG\nRR\nBB");
    EXPECT_FALSE(Image::fromBytes({2, 4}, art.bytes().subspan(1)));
    EXPECT_THAT(Image::decode(sample("red.jpg"), "red.jpg").value().pixel(3, 3), LooksLike(kRed));
}

TEST_F(AssetFiles, ASheetGivesFramesInPoints) {
    setContentScale(2);
    writeFile("sheet.plist", sheet(entry("rect", "string", "2 0 2 2") + entry("size", "string", "6 8") +
                                   entry("offset", "string", "4 2")));
    ASSERT_TRUE(sheets.load("sheet.plist"));
    const SpriteFrame* frame = sheets.frame("second.png");
    EXPECT_EQ(frame->rect(), Rect(1, 0, 1, 1));
    EXPECT_EQ(frame->size(), (Size{3, 4}));
    // The file measures offsets from the top: 2 pixels are 1 point down, so the gap at the bottom
    // is 4 - 1 - 1 = 2. Across, 4 / 2 = 2.
    EXPECT_EQ(frame->offset(), Vec2(2, 2));
}

TEST_F(AssetFiles, OnlySheetsThatNothingShowsAreDroppedAndTheyComeBack) {
    writeFile("sheet.plist", sheet(entry("rect", "string", "2 0 2 2")));
    ASSERT_TRUE(sheets.load("sheet.plist"));
    Ptr<Sprite> sprite = Sprite::create("first.png");
    const Weak<Texture> texture = sprite->getTexture();
    // The sprite still uses a frame of the sheet, so the sheet has to survive both calls.
    sheets.removeUnused();
    textures.removeUnused();
    EXPECT_TRUE(sheets.frame("first.png"));

    sprite.reset();
    sheets.removeUnused();
    textures.removeUnused();
    EXPECT_FALSE(texture);
    EXPECT_TRUE(sheets.load("sheet.plist") && sheets.frame("second.png"));
}

TEST_F(AssetFiles, AParticleFileGivesItsRecipe) {
    const auto recipe = ParticleRecipe::parse(
        particles(entry("life", "real", "0.5") + entry("speedSpread", "integer", "7") + entry("additive", "true", "") +
                  entry("startColor", "string", "#102030") + entry("endColor", "string", "#10203040")),
        "stars");
    ASSERT_TRUE(recipe);
    // Derived, not read: 3 particles over a life of 0.5 seconds make 6 a second.
    EXPECT_EQ(recipe->rate, 6);
    EXPECT_EQ(recipe->speed.spread, 7);
    EXPECT_TRUE(recipe->additive);
    // Six digits leave alpha at 255; in the eight-digit form below, 0x40 gives 64.
    EXPECT_EQ(recipe->startColor, (Color4B{16, 32, 48, 255}));
    EXPECT_EQ(recipe->endColor, (Color4B{16, 32, 48, 64}));
}

TEST_F(AssetFiles, BadImagesAreNamedAndRefused) {
    const std::string png = Files::instance().read("art.png").value();
    const std::string jpeg = sample("red.jpg");
    // In a PNG the width starts at byte 16 with its highest byte, so 0x7f there claims an image
    // over two billion pixels wide.
    expectRefused({{"absent.png", std::nullopt},
                   {"empty.png", ""},
                   {"text.png", "GIF89a"},
                   {"cut.png", firstHalf(png)},
                   {"scrambled.png", std::string(png).replace(42, 6, "broken")},
                   {"huge.png", std::string(png).replace(16, 1, "\x7f")},
                   {"cut.jpg", jpeg.substr(0, jpeg.size() - 4)},
                   {"headless.jpg", firstHalf(jpeg)}},
                  [](const std::string& name) { return Sprite::create(name) != nullptr; });
}

TEST_F(AssetFiles, BadSheetsAreNamedAndAddNoFrame) {
    std::string deep;
    // A parser that calls itself for each level could run out of stack on 50000 nested arrays.
    for (int i = 0; i < 50000; ++i) deep += "<array>";
    for (int i = 0; i < 50000; ++i) deep += "</array>";
    const std::string rect = entry("rect", "string", "2 0 2 2");
    // Loading is all or nothing: the sound first frame must not stay behind when the second is
    // bad. In outside.plist the rect ends at 3 + 2 = 5 on an image 4 wide.
    expectRefused({{"absent.plist", std::nullopt},
                   {"cut.plist", firstHalf(sheet(rect))},
                   {"deep.plist", plist("<key>frames</key>" + deep)},
                   {"no_frames.plist", plist(entry("image", "string", "art.png"))},
                   {"no_image.plist", sheet(rect, "absent.png")},
                   {"no_rect.plist", sheet("")},
                   {"short_rect.plist", sheet(entry("rect", "string", "0 0 2"))},
                   {"outside.plist", sheet(entry("rect", "string", "3 0 2 2"))},
                   {"too_small.plist", sheet(rect + entry("size", "string", "1 1"))}},
                  [this](const std::string& name) { return sheets.load(name) || sheets.frame("first.png"); });
}

TEST_F(AssetFiles, BadParticleFilesAreNamedAndRefused) {
    // A life of zero would make the rate 3 / 0, 1e30 fits no ordinary integer, and nan can slip
    // through range checks, as it is neither less nor greater than a limit.
    expectRefused({{"absent.plist", std::nullopt},
                   {"cut.plist", firstHalf(particles(""))},
                   {"millions.plist", particles(entry("count", "real", "1e30"))},
                   {"not_a_number.plist", particles(entry("speed", "real", "nan"))},
                   {"wrong_kind.plist", particles(entry("speed", "string", "fast"))},
                   {"lifeless.plist", particles(entry("life", "real", "0"))},
                   {"bad_colour.plist", particles(entry("endColor", "string", "#12345g"))},
                   {"no_image.plist", particles(entry("image", "string", "absent.png"))}},
                  [](const std::string& name) { return ParticleEmitter::create(name) != nullptr; });
}

TEST_F(AssetFiles, BadFontsAreNamedAndLeaveTheLabelAsItWas) {
    const auto label = make<Label>("0", 40);
    const Size size = label->getContentSize();
    // Needs this font on the machine; without it the test throws here.
    const std::string font = Files::instance().read("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf").value();
    // Size 10 differs from the label's 40, so a half-applied font would show in the content size
    // compared below.
    expectRefused({{"absent.ttf", std::nullopt}, {"empty.ttf", ""}, {"cut.ttf", firstHalf(font)}},
                  [&](const std::string& name) { return label->setTrueTypeFont(name, 10); });
    expectRefused({{"absent.fnt", std::nullopt},
                   {"empty.fnt", ""},
                   {"cut.fnt", bitmapFont("x=0 wid")},
                   {"outside.fnt", bitmapFont("x=3 width=2 xadvance=2")},
                   {"no_page.fnt", bitmapFont("x=0 width=2 xadvance=2", "absent.png")}},
                  [&](const std::string& name) { return label->setBitmapFont(name); });
    EXPECT_EQ(label->getContentSize(), size);

    // The same font bytes and the same builder load when left whole, so the refusals above come
    // from the damage.
    writeFile("sound.ttf", font);
    writeFile("sound.fnt", bitmapFont("x=0 width=2 xadvance=2"));
    EXPECT_EQ(Label::createWithTrueType("0", "sound.ttf", 40)->getContentSize(), size);
    EXPECT_TRUE(label->setBitmapFont("sound.fnt"));
}

}  // namespace
}  // namespace quorrix::test
