/*
 * Exercises the shared creator as the source of bundled data, scenes, actions and localized texts.
 * Most tests write a small file to the scratch folder, load it through the creator and then look
 * things up by name. Rewriting or deleting a file between two lookups shows whether the answer
 * came from memory or from disk.
 */
#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "scene/HandWrittenScene.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXAnimNode.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

namespace quorrix::JXANIM {
namespace {

using namespace std::string_view_literals;

class Creator : public testing::Test {
protected:
    static std::string store(const std::string& name, std::string_view bytes) {
        const std::string path = test::scratchFolder() + "/" + name;
        EXPECT_TRUE(Files::write(path, bytes));
        return path;
    }

    // Turns a null result into "(none)", so that a missing key differs from one whose text is
    // empty.
    std::string textOf(const std::string& file, std::string_view key, bool reload = false) {
        const std::string* text = creator_.readLocalizedStringWithFile(file, key, reload);
        return text ? *text : "(none)";
    }

    JXACreator& creator_ = *JXACreator::getInstance();
    test::LogCapture log_;
};

TEST_F(Creator, BundleNamesIgnoreCaseAndARepeatedOneAppends) {
    // Each entry is a length of four bytes, lowest first, the name, another length and the
    // content. "Tip" and "tIP" are one name, so "xy" and "z" join to "xyz". The data ends after
    // the name "last", which adds no entry but still counts as success.
    ASSERT_TRUE(creator_.loadDataFile(store("twice.dat", "\3\0\0\0Tip\2\0\0\0xy\3\0\0\0tIP\1\0\0\0z\4\0\0\0last"sv)));
    EXPECT_EQ(creator_.getDataFileContent("TIP")->text(), "xyz");
    EXPECT_EQ(creator_.getDataFileContent("last"), nullptr);
}

TEST_F(Creator, ADamagedBundleAddsNothing) {
    EXPECT_FALSE(creator_.loadDataFile("nowhere.dat"));
    // The tails promise 9 bytes of content but hold 1, give a huge name length, and stop inside a
    // length. Each follows a whole entry "k", which must not be kept either.
    for (const auto tail : {"\1\0\0\0q\x09\0\0\0x"sv, "\xff\xff\xff\xffq"sv, "\1\0"sv}) {
        EXPECT_FALSE(creator_.loadDataFile(store("cut.dat", std::string("\1\0\0\0k\1\0\0\0x"sv).append(tail))));
    }
    EXPECT_EQ(creator_.getDataFileContent("k"), nullptr);
    EXPECT_TRUE(log_.contains("cut.dat"));
}

TEST_F(Creator, ASceneOutsideTheBundleIsReadFromItsFileOnce) {
    const std::string file = store("Loose.jxe", test::handwritten::kJson);
    ASSERT_NE(creator_.createAnimNode(file), nullptr);
    // With the file gone, the second player can come only from what the first call kept.
    Files::remove(file);
    const JXAnimNode* player = creator_.createAnimNode(file);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->fileName().ends_with("loose.jxe"));

    EXPECT_EQ(creator_.createAnimNode("nowhere.jxe"), nullptr);
    EXPECT_TRUE(log_.contains("nowhere.jxe"));
    EXPECT_EQ(creator_.createAnimNode(store("noise.jxe", "noise")), nullptr);
}

TEST_F(Creator, ActionsAreLookedUpWithTheirCase) {
    creator_.addDataEntry("wait.act", R"({"type": "delaytime", "duration": 0.5})");
    creator_.addDataEntry("cut.act", R"({"type": "del)");
    ASSERT_TRUE(creator_.createAction("wait.act"));
    EXPECT_EQ(creator_.createAction("wait.act")->getDuration(), 0.5);
    EXPECT_FALSE(creator_.createAction("Wait.act"));
    EXPECT_FALSE(creator_.createAction("cut.act"));
}

TEST_F(Creator, ATextFileHasOneKeyALine) {
    // The cases cover all three line endings. A later "a" wins, the text of "b" ends at the second
    // separator, the "=" before "c" is dropped, and a written backslash and n become a line break.
    const std::string file = store("texts.txt", "a<=>old\r\nb<=>x<=>y\rempty<=>\nplain\n=c<=>1\\n2\na<=>new");
    const std::pair<const char*, const char*> cases[] = {
        {"a", "new"}, {"b", "x"}, {"empty", ""}, {"plain", "(none)"}, {"c", "1\n2"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(textOf(file, key), text) << key;
    EXPECT_EQ(textOf("nowhere.txt", "a"), "(none)");
}

TEST_F(Creator, TextsAreKeptUntilReloadedOrCleared) {
    const std::string file = store("kept.txt", "k<=>1");
    EXPECT_EQ(textOf(file, "k"), "1");
    store("kept.txt", "k<=>2");
    EXPECT_EQ(textOf(file, "k"), "1");
    EXPECT_EQ(textOf(file, "k", true), "2");
    store("kept.txt", "k<=>3");
    creator_.clearLocalizedStringByFile(file.c_str());
    EXPECT_EQ(textOf(file, "k"), "3");
}

}  // namespace
}  // namespace quorrix::JXANIM
