/*
 * Covers the life of the save document: the default before a hand-over, loading, counting,
 * resetting and passing it to the platform. It also covers the switches kept in a separate local
 * file, and the JSON conversion beneath both. Loading replaces the whole document, so a test can
 * call loadGame repeatedly on one store.
 */
#include <climits>

#include "data/StoreFixture.h"
#include "data/UserDataManager.h"
#include "support/LogCapture.h"

namespace quorrix::test {
namespace {

using SaveDocumentTest = StoreFixture;

// Skips the fixture's hand-over, so the store still holds its default save.
class BeforeHandOver : public StoreFixture {
    void SetUp() override {}
};

TEST_F(BeforeHandOver, TheDefaultSaveTakesChangesButIsNeverStored) {
    UserDataManager::getInstance()->setLastLoginTime(now);
    store->resetUserSave();
    store->setGoldNum(7, false);
    store->saveGame();
    EXPECT_FALSE(store->isSaveLoaded());
    EXPECT_EQ(saved("goldbar"), "7");
    EXPECT_EQ(java.count("saveGame"), 0);

    // The platform's save replaces the default one, so the 7 is lost and 500 is what remains
    // stored.
    java.pushSave(R"({"goldbar":500})");
    store->saveGame();
    EXPECT_TRUE(store->isSaveLoaded());
    EXPECT_EQ(fromJson(java.save)->getInt("goldbar"), 500);
}

TEST_F(SaveDocumentTest, AnythingButAnObjectGivesTheDefaultSave) {
    // The cast gives the list a single element type; a bare nullptr would stop its deduction.
    for (const char* text : {static_cast<const char*>(nullptr), "", "[1]", "7", R"({"goldbar":5)"}) {
        // Gold is set before each load so that a leftover from the previous document would show.
        store->setGoldNum(99, false);
        store->loadGame(text);
        EXPECT_EQ(saved("goldbar"), "0");
        EXPECT_EQ(saved("furthestlevel"), "[0,0]");
        EXPECT_EQ(saved("cnt"), "absent");
        EXPECT_EQ(saved("is_first_run"), "absent");
    }
}

TEST_F(SaveDocumentTest, AHandedOverSaveComesBackUnchangedAndSelectsItsFurthestLevel) {
    // The text must return byte for byte: key order, names differing only in case, fractions,
    // null, escapes and a number too large for an int.
    const std::string text =
        R"({"furthestlevel":[1,4],"tutorials":[],"Later":{"a":[1.5,null,true,{"b":"\"🧩\n"}]},"later":4102444800000})";
    store->loadGame(text.c_str());
    EXPECT_EQ(store->getUserSaveString(), text);
    EXPECT_EQ(store->getLevelSelection().world, 1);
    EXPECT_EQ(store->getLevelSelection().level, 4);
    EXPECT_EQ(java.count("saveGame"), 0);
}

TEST_F(SaveDocumentTest, TheFirstCountStampsTheNewPlayerOnce) {
    // Unlike the fixture's hand-over, this save has no "cnt". The first count therefore stamps a
    // time 259200 seconds ahead and saves once; the second only counts.
    store->loadGame("{}");
    store->addSaveExp();
    const int stampedAt = now;
    now += 100;
    store->addSaveExp();
    EXPECT_EQ(saved("cnt"), "2");
    EXPECT_EQ(saved("kNewPlayerUnlimitLifeDiscountTime"), toText(stampedAt + 259200));
    EXPECT_EQ(java.count("saveGame"), 1);

    // A stored count beyond the int range reads as INT_MAX, and adding one must not wrap it.
    store->loadGame(R"({"cnt":1e30})");
    store->addSaveExp();
    EXPECT_EQ(store->getSaveExp(), INT_MAX);
}

TEST_F(SaveDocumentTest, AResetStoresTheDefaultSave) {
    handOver(R"("goldbar":500,"newUser":1)");
    EXPECT_FALSE(store->isNewUser());
    store->resetUserSave();
    EXPECT_TRUE(store->isNewUser());
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(fromJson(java.save)->getInt("goldbar", -1), 0);
}

TEST_F(SaveDocumentTest, LocalSwitchesAreWrittenAtOnceAndSurviveACorruptFile) {
    const std::string path = store->getUserFilePath("localConfig.dat");
    const auto file = [&] { return Files::instance().read(path).value_or("absent"); };
    EXPECT_FALSE(store->isMusicOn());
    EXPECT_EQ(file(), R"({"music":0,"sfx":1})");
    store->setMusicOn(true);
    store->setSFXOn(false);
    // Each new LocalSettings reads the file again, so these lines check the disk and not the
    // store's memory.
    EXPECT_TRUE(LocalSettings().isMusicOn());
    EXPECT_FALSE(LocalSettings().isSFXOn());

    // An empty object is valid: missing switches take their defaults and the file is not
    // rewritten. The truncated text below is replaced by the defaults and logged.
    ASSERT_TRUE(Files::write(path, "{}"));
    EXPECT_TRUE(LocalSettings().isSFXOn());
    EXPECT_EQ(file(), "{}");

    const LogCapture log;
    ASSERT_TRUE(Files::write(path, R"({"sfx":)"));
    EXPECT_TRUE(LocalSettings().isSFXOn());
    EXPECT_EQ(file(), R"({"music":0,"sfx":1})");
    EXPECT_TRUE(log.contains("localConfig.dat: not a JSON object"));
}

TEST(JsonConverter, NumbersTruncateAndSaturateAndTheLaterOfTwoNamesWins) {
    const auto json = fromJson(R"({"a":1.9,"b":-1.9,"c":1e99,"d":1,"d":2,"D":3})");
    EXPECT_EQ(json->get<JsonNumber>("a")->doubleValue(), 1.9);
    // The conversion drops the fraction towards zero, so -1.9 becomes -1, while the number itself
    // keeps its double value.
    EXPECT_EQ(json->getInt("a"), 1);
    EXPECT_EQ(json->getInt("b"), -1);
    EXPECT_EQ(json->getInt("c"), INT_MAX);
    EXPECT_EQ(json->getInt("d"), 2);
    EXPECT_EQ(json->getInt("D"), 3);
}

TEST(JsonConverter, LeavesOutWhatHasNoJsonFormAndRefusesEndlessNesting) {
    const LogCapture log;
    const auto json = fromJson(R"({"list":[3]})");
    // The converter serves as an object without a JSON form. It is left out of both the dictionary
    // and the array, which closes up to [3] without a null.
    json->set("odd", JsonConverter::sharedConverter());
    json->get<Array>("list")->insert(0, JsonConverter::sharedConverter());
    EXPECT_EQ(JsonConverter::strFrom(json), R"({"list":[3]})");
    EXPECT_TRUE(log.contains("unrecognised type"));
    EXPECT_EQ(JsonConverter::strFrom(nullptr), "{}");
    // The brackets are balanced, so the depth alone is the reason for the null result; it keeps
    // the parser from exhausting the stack.
    EXPECT_FALSE(fromJson(R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"));
}

}  // namespace
}  // namespace quorrix::test
