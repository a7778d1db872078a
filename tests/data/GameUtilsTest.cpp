/*
 * Tests the helpers around the store: experience and levels, languages, times and amounts, random
 * numbers, files, texts, points and nodes. Cases that need saved data, the clock or the platform's
 * answers run in the store fixture, while those on texts, points and nodes are plain tests. Many
 * inputs lie at a boundary, so that a change in rounding, clamping or splitting shows up.
 * Singletons and search paths are shared state, which a test sets before the calls that read it.
 */
#include <climits>
#include <cstdlib>

#include "cloud/coders/UDCoder.h"
#include "data/StoreFixture.h"
#include "data/URLEncode.h"
#include "data/UserDataManager.h"
#include "engine/display/ColorLayer.h"
#include "engine/display/RenderTexture.h"
#include "engine/nodes/Director.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXAnimNode.h"
#include "support/LogCapture.h"
#include "support/SceneDraft.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using Services = StoreFixture;

TEST_F(Services, ScoresEarnExperienceAndGoldByGame) {
    // The score 3999 is one short of 4000, which shows that fractions are cut off: a fifth is
    // 799.8 and gives 799, a hundredth is 39.99 and gives 39.
    const struct {
        GameType type;
        int exp, gold;
    } rows[] = {{GameType::Tetris, 799, 39},          {GameType::DragBlock, 799, 7}, {GameType::SixDragBlock, 799, 7},
                {GameType::SixDragBlockMix, 799, 39}, {GameType::CrashBlock, 1, 39}, {GameType::CrashBlockX, 79, 1},
                {GameType::JigsawPuzzle, 3999, 39}};
    for (const auto& [type, exp, gold] : rows) {
        EXPECT_EQ(GameUtils::getExp(type, 3999), exp) << toText(type);
        EXPECT_EQ(GameUtils::getGoldByScore(3999, type), gold) << toText(type);
    }
    EXPECT_EQ(GameUtils::getExp(GameType::CrashBlock, 0), 0);
}

TEST_F(Services, LevelsFollowTheExperience) {
    // From 4500 on, a level costs 1000 points. For INT_MAX that is (2147483647 - 4500) / 1000 =
    // 2147479 levels on top of 9, or 2147488. A negative experience counts as level 0.
    for (const auto& [exp, level] : {std::pair{-5, 0},
                                     {49, 0},
                                     {50, 1},
                                     {149, 1},
                                     {150, 2},
                                     {4499, 8},
                                     {4500, 9},
                                     {5500, 10},
                                     {INT_MAX, 2147488}}) {
        UserDataManager::getInstance()->setUserExp(exp);
        EXPECT_EQ(GameUtils::getLevel(), level) << exp;
    }
    // Level 1 runs from 50 to 150, a step of 100. With 60 points the player is 10 into it, a
    // fraction of 0.1.
    UserDataManager::getInstance()->setUserExp(60);
    EXPECT_FLOAT_EQ(GameUtils::getProgressOfLevel().fraction, 0.1f);
    EXPECT_EQ(GameUtils::getProgressOfLevel().step, 100);
}

TEST_F(Services, TheLanguagePicksScenesAndShareTexts) {
    // A scene gets a prefix only if a scene of that name is registered. Portuguese finds pt_a.jxe,
    // falls back to en_b.jxe, and keeps c.jxe plain because neither variant exists. Chinese uses
    // the plain names throughout.
    for (const char* scene : {"en_a.jxe", "pt_a.jxe", "en_b.jxe"})
        JXANIM::JXACreator::getInstance()->addDataEntry(scene, "x");
    const struct {
        std::string code, language, scenes, share;
    } rows[] = {{"zh-Hant-TW", "zh-Hans", "a.jxe b.jxe c.jxe", "战胜 51 % 的"},
                {"pt-BR", "pt", "pt_a.jxe en_b.jxe c.jxe", "beaten 51 % of"},
                {"fr", "en", "en_a.jxe en_b.jxe c.jxe", "beaten 51 % of"}};
    for (const auto& row : rows) {
        java.languageCode = row.code;
        EXPECT_EQ(GameUtils::language(), row.language);
        EXPECT_EQ(concat(GameUtils::addLanguagePrefix("a.jxe"), " ", GameUtils::addLanguagePrefix("b.jxe"), " ",
                         GameUtils::addLanguagePrefix("c.jxe")),
                  row.scenes);
        EXPECT_THAT(GameUtils::getShareString(51), testing::HasSubstr(row.share));
    }
    // 50 is the last value before the text that names a percentage, which the rows above get with
    // 51.
    EXPECT_THAT(GameUtils::getShareString(50), testing::StartsWith("A classic game"));

    std::vector<int> results;
    GameUtils::shareToThird("Look", [&](int result) { results.push_back(result); });
    // The callback may be null; the text is shared all the same.
    GameUtils::shareToThird("Again", nullptr);
    EXPECT_THAT(java.shares(), ElementsAre("Look", "Again"));
    EXPECT_THAT(results, ElementsAre(0));
}

TEST_F(Services, MomentsAreShownByHowLongAgoTheyWere) {
    // A fixed time zone keeps the expected clock times independent of the machine.
    setenv("TZ", "UTC", 1);
    Files::instance().setSearchPaths({"data/en"});
    const auto shown = [&](int daysAgo) {
        std::string text;
        // The fixture's clock stands at 12:00, so three hours back and 300 seconds on gives 09:05.
        // The year appears for 365 days ago, which falls in 2025, but not for 100 days ago.
        GameUtils::changeTimeToNeedFormat(now - daysAgo * 86400 - 3 * 3600 + 300, text);
        return text;
    };
    EXPECT_THAT((std::vector{shown(0), shown(1), shown(100), shown(365)}),
                ElementsAre("Today 09:05", "Yesterday 09:05", "07 Sept 09:05", "16 Dec 2025 09:05"));
    UserDataManager::getInstance()->setLanguage("cn");
    EXPECT_THAT((std::vector{shown(100), shown(365)}), ElementsAre("9月 7日 09:05", "2025年 12月 16日 09:05"));
}

TEST_F(Services, DurationsAndAmountsAreFormatted) {
    store->reloadLocalizedString();
    EXPECT_EQ(store->getTimeString(59, true), "00:59");
    // The flag drops the hours only while they are zero. A full day still shows as 24:00:00, and
    // 93661 seconds, which is 1 day, 2 hours, 1 minute and 1 second, lose the minutes and seconds.
    EXPECT_EQ(store->getTimeString(59, false), "00:00:59");
    EXPECT_EQ(store->getTimeString(86400, true), "24:00:00");
    EXPECT_EQ(store->getTimeString(93661, false), "1 d 2 h");
    EXPECT_EQ(store->getDollarString(123456), "123,456");
    // INT_MIN has no positive counterpart in an int, so the sign cannot simply be flipped before
    // grouping the digits.
    EXPECT_EQ(store->getDollarString(INT_MIN), "-2,147,483,648");
    // The amount is cut, not rounded: 12.399 would round to 12.4.
    EXPECT_EQ(store->getKString(12399), "12.3k");

    // The translated text must not be used as a printf format. The first two %s take 1 and 2, %n
    // stays as plain text, and the third %s has no value left and stays too.
    shadowFile("LOCALIZATION.csv", "key;en\nV140_(D)DAY_(D)HOUR;%s%n%s%s\n");
    store->reloadLocalizedString();
    EXPECT_EQ(store->getTimeString(93661, false), "1%n2%s");
}

TEST_F(Services, TheReplayableSequenceResumesAfterOtherDraws) {
    store->setRandomSeed(5, true);
    const std::vector sequence{store->getRandom(-1), store->getRandom(-1), store->getRandom(-1), store->getRandom(-1)};
    EXPECT_NE(sequence[0], sequence[1]);
    // Seeding again returns to the start. getRandom(5) gives the first value and uses up position
    // 0, while getRandom() leaves the sequence alone, so the next draw is position 1. getRandom(7)
    // uses up position 2, which leaves position 3 for the last draw.
    store->setRandomSeed(5, true);
    EXPECT_EQ(store->getRandom(5), sequence[0]);
    store->getRandom();
    EXPECT_EQ(store->getRandom(-1), sequence[1]);
    store->getRandom(7);
    EXPECT_EQ(store->getRandom(-1), sequence[3]);
}

TEST_F(Services, DictionaryFilesAreCachedUntilReloadedAndFailuresAreReported) {
    const LogCapture log;
    const std::string path = GameUtils::saveDictionaryToFile(fromJson(R"({"v":1})"), "levels.dat");
    const Dictionary* first = GameUtils::readDictionaryFromCache(path);
    GameUtils::saveDictionaryToFile(fromJson(R"({"v":2})"), "levels.dat");
    // Saving does not touch the cache, so the same dictionary comes back until a reload is asked
    // for. The reload makes a new dictionary, and the one a caller already holds keeps its 1.
    EXPECT_EQ(GameUtils::readDictionaryFromCache(path), first);
    EXPECT_EQ(GameUtils::readDictionaryFromCache(path, true)->getInt("v"), 2);
    EXPECT_EQ(first->getInt("v"), 1);

    // levels.dat is a file, so nothing can be created beneath it. The failure shows as an empty
    // path and a log entry.
    EXPECT_EQ(GameUtils::saveDictionaryToFile(first, "levels.dat/under-a-file"), "");
    EXPECT_TRUE(log.contains("save dictionary to levels.dat/under-a-file failed!"));
    // The content is valid JSON but no dictionary. The failed reload also drops the cached entry,
    // so the plain read that follows finds nothing instead of the old values.
    ASSERT_TRUE(Files::write(path, "[]"));
    EXPECT_FALSE(GameUtils::readDictionaryFromCache(path, true));
    EXPECT_FALSE(GameUtils::readDictionaryFromCache(path));
    EXPECT_FALSE(GameUtils::readDictionaryFromCache("none.dat"));
    EXPECT_TRUE(log.contains("read dictionary from none.dat failed!"));
}

TEST_F(Services, OnlyACodedFileIsDecoded) {
    const std::string path = store->getUserFilePath("coded.dat");
    const std::string text = R"({"name":"中文"})";
    // A missing file and one with plain text both give null, so callers have to test the result
    // before they use it.
    EXPECT_FALSE(GameUtils::readEncodeFileData(path));
    ASSERT_TRUE(Files::write(path, text));
    EXPECT_FALSE(GameUtils::readEncodeFileData(path));

    ASSERT_TRUE(Files::write(path, UDCoder::encodeDocumentBytes(text.c_str()).value()));
    const Ptr<String> decoded = GameUtils::readEncodeFileData(path);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->value(), text);
}

TEST(Texts, AreSplitReplacedAndTrimmed) {
    // Four separators give five parts, empty ones included. An empty text gives one empty part,
    // and an empty separator leaves the text whole.
    EXPECT_THAT(GameUtils::split("|a||b|", "|"), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(GameUtils::split("", "|"), ElementsAre(""));
    EXPECT_THAT(GameUtils::split("ab", ""), ElementsAre("ab"));
    std::string text = "  %d and %d\t ";
    // The replacement contains the search text, so it must not be searched again, or the loop
    // would never end. Trimming removes spaces only, which is why the tab stays.
    EXPECT_EQ(GameUtils::trimString(GameUtils::replaceString(text, "%d", "1%d")), "1%d and 1%d\t");
    EXPECT_EQ(GameUtils::trimString(text = "  "), "");
    // Here matches that arise from a replacement are replaced too: four spaces shrink to one, and
    // xaabbx becomes xabx and then xx.
    EXPECT_EQ(GameUtils::replaceString(text = "a    b", "  ", " "), "a b");
    EXPECT_EQ(GameUtils::replaceString(text = "xaabbx", "ab", ""), "xx");
    EXPECT_EQ(GameUtils::NumToStr(-2.5f), "-2.500000");
}

TEST(Texts, AreCutIntoCharactersByTwoDifferentTables) {
    // The text holds a stray continuation byte, 0x80, and ends in 0xe4, the first byte of a
    // three-byte character. The first function takes 0x80 as a character of its own, while
    // parseUTF8() takes it with the byte after it. Both return the cut-off last byte instead of
    // reading past the end.
    const std::string text = "a\x80z中\xe4";
    std::vector<std::string> characters;
    EXPECT_EQ(GameUtils::utf8_to_charset(text, characters), 5);
    EXPECT_THAT(characters, ElementsAre("a", "\x80", "z", "中", "\xe4"));
    EXPECT_THAT(TextServices::parseUTF8(text), ElementsAre("a", "\x80z", "中", "\xe4"));

    std::vector<__WordWtihUserLen> widths;
    // Widths are not byte counts: 中 takes three bytes but counts 2, like é.
    EXPECT_EQ(GameUtils::uft8_to_userSet("aé中🧩", widths), 1 + 2 + 2 + 4);
    std::vector<std::string> words;
    // Spaces separate words and a double space adds no empty one, while a Chinese character is a
    // word by itself.
    GameUtils::utf8_to_wordset("to  be中文or", words);
    EXPECT_THAT(words, ElementsAre("to", "be", "中", "文", "or"));

    // Positions count characters, and the end is exclusive. A negative begin acts as 0, and an end
    // at or before the begin gives nothing.
    const struct {
        int begin, end;
        const char* part;
    } rows[] = {{1, 2, "文"}, {-3, 1, "中"}, {1, 1, ""}, {2, 1, ""}, {1, 4, "中文"}, {0, 7, ""}};
    for (const auto& [begin, end, part] : rows) EXPECT_EQ(TextServices::subUTF8("中文", begin, end), part);
}

TEST(Texts, AreEscapedForFormsWithTheServersOwnSets) {
    // The plus sign is the one escape here with a lowercase hex digit, %2b. The characters of the
    // next check pass through unchanged, even the percent sign and the line break.
    EXPECT_EQ(URLEncode::UrlEncode(" !$&'*+,=?@é"), "%20%21%24%26%27%2A%2b%2C%3D%3F%40%C3%A9");
    EXPECT_EQ(URLEncode::UrlEncode("a/:%#\"(;~\n"), "a/:%#\"(;~\n");
    // Decoding is selective: %20, %25 and the bytes of é are turned back and a plus becomes a
    // space, while %41, %2b and malformed escapes stay as they are. The % that comes from %25 is
    // not decoded again with the "a" behind it.
    EXPECT_EQ(URLEncode::UrlDecode("%20%41%2b%c3%a9%25a+b%-1%4 100%"), " %41%2bé%a b%-1%4 100%");
}

TEST(Points, AreRoundedAwayFromZeroAndTreesAreWalked) {
    EXPECT_EQ(GameUtils::getGridPoint({25, -25}, 10), Vec2(3, -3));
    // A value beyond the range of int is clamped, because converting it directly would be
    // undefined behaviour.
    EXPECT_EQ(GameUtils::round_double(1e30), INT_MAX);
    EXPECT_EQ(GameUtils::ArrayToVec2(GameUtils::Vec2ToArray({1.5f, -2})), Vec2(1.5f, -2));
    // A difference of 0 counts as positive, so a point compared with itself lies in quadrant 1.
    // The sign of the result follows y.
    for (const auto& [to, quadrant] :
         {std::pair{Vec2(0, 0), 1}, {Vec2(-1, 0), 2}, {Vec2(0, -1), -2}, {Vec2(-1, -1), -1}}) {
        EXPECT_EQ(GameUtils::getDirectionByPos({0, 0}, to), quadrant);
    }
    std::vector<std::string> found;
    // A value is reported before the search goes down into it, so the outer k comes before the
    // inner one. Lists are walked too, and entries without keys, such as 3, are passed over.
    GameUtils::loopAllKey(fromJson(R"({"k":{"k":1},"list":[{"k":2},3]})"), "k",
                          [&](Ref* value) { found.push_back(toJson(value)); });
    EXPECT_THAT(found, ElementsAre(R"({"k":1})", "1", "2"));
}

TEST(Nodes, AreMeasuredWithTheirDescendantsAndHiddenByTheirAncestors) {
    const auto root = make<Node>();
    const auto node = make<Node>();
    const auto child = make<Node>();
    root->addChild(node);
    node->addChild(child);
    root->setPosition(100, 0);
    node->setScale(2);
    node->setContentSize({10, 10});
    child->setContentSize({5, 5});
    child->setPosition(-5, 10);
    // In the parent's space the node covers 0 to 20 both ways. Its child, scaled by 2, covers -10
    // to 0 across and 20 to 30 up, so the union starts at -10 and measures 30 by 30. The world box
    // adds the root's 100.
    EXPECT_EQ(GameUtils::getBoundBox(node), Rect(-10, 0, 30, 30));
    EXPECT_EQ(GameUtils::getUnionWorldBoundingBox(node), Rect(90, 0, 30, 30));

    // A node's own opacity does not count against it, but an ancestor's does, so the child is
    // hidden while the node is not. An invisible root hides the node as well.
    node->setOpacity(0);
    EXPECT_TRUE(GameUtils::isNodeVisibled(node));
    EXPECT_FALSE(GameUtils::isNodeVisibled(child));
    root->setVisible(false);
    EXPECT_FALSE(GameUtils::isNodeVisibled(node));
}

TEST(Nodes, APlayerChangesItsSceneInPlace) {
    using namespace JXANIM;
    SceneDraft{.nodes = {{enNodeType::Node, "second"}}}.install("second.jxe");
    const Ptr<JXAnimNode> player = SceneDraft{.nodes = {{enNodeType::Node, "first"}}}.load();
    player->setPosition(3, 4);
    // A scene that cannot be found leaves the player as it was. The next call shows that the name
    // is put into lower case and that the position survives the change.
    GameUtils::changeJXAnimNodeFile(player, "missing.jxe");
    EXPECT_TRUE(player->getNodeByName("first"));
    GameUtils::changeJXAnimNodeFile(player, "Second.jxe");
    EXPECT_TRUE(player->getNodeByName("second"));
    EXPECT_EQ(player->fileName(), "second.jxe");
    EXPECT_EQ(player->getPosition(), Vec2(3, 4));
}

TEST(Nodes, AreCapturedAtTheirScaleOrIntoAFile) {
    const auto layer = make<ColorLayer>(Color4B{255, 0, 0, 255});
    layer->setContentSize({10, 20});
    layer->setScale(1.5f);
    // The texture has the scaled size: 10 by 20 at 1.5 gives 15 by 30.
    EXPECT_EQ(GameUtils::captureTexture(layer)->getSprite()->getContentSize(), (Size{15, 30}));

    std::string reported;
    const std::string path = GameUtils::saveCaptureImage(
        layer, "shot.png", [&](RenderTexture*, const std::string& file) { reported = file; });
    // The path is returned at once, but the file and the callback are checked only after the
    // director has made a step.
    Director::getInstance().step(0.1f);
    EXPECT_THAT(Files::instance().read(path).value_or(""), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(reported, path);
}

}  // namespace
}  // namespace quorrix::test
