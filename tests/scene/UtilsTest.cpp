/*
 * Exercises the static helpers of JXAUtils: text splitting and replacing, type names,
 * length-prefixed records, scale and rotation along parent chains, Box2D joint removal and shader
 * building. The tests share no state of their own; those that need files use the scratch folder,
 * and the chain test hangs its nodes in the stage's scene. Record writing appends, so that test
 * counts on its file not existing when it starts.
 */
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/draw/shader/ShaderProgram.h"
#include "engine/files/Files.h"
#include "scene/core/JXAData.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAUtils.h"
#include "support/Paths.h"
#include "support/Picture.h"
#include "support/SceneDraft.h"
#include "support/Stage.h"

namespace quorrix::test {
namespace {

using namespace JXANIM;
using UtilsTest = Stage;

TEST_F(UtilsTest, SplitDropsLeadingSeparatorsAndKeepsOtherEmptyPieces) {
    // Leading characters are dropped when they occur anywhere in the separator, as ">=" is for
    // "<=>". After that only the whole separator cuts, so "a=b" stays in one piece. An empty
    // separator cuts nothing.
    const struct {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", ",", {}},
        {",,,", ",", {}},
        {",a,,b,", ",", {"a", "", "b", ""}},
        {">=key<=>a=b", "<=>", {"key", "a=b"}},
        {"a,b", "", {"a,b"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> pieces;
        JXAUtils::split(c.text, pieces, c.separator);
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}

TEST_F(UtilsTest, ReplacingNeverSearchesWhatItPutIn) {
    std::string text = "aaa";
    // Searching the inserted text again would never end here, because each "aa" contains another
    // "a".
    EXPECT_EQ(JXAUtils::replaceString(text, "a", "aa"), 3u);
    EXPECT_EQ(JXAUtils::replaceString(text, "", "b"), 0u);
    EXPECT_EQ(text, "aaaaaa");
}

TEST_F(UtilsTest, UnknownTypesAndNamesFindNothing) {
    EXPECT_EQ(JXAUtils::strToNodeType("9sprite"), enNodeType::Scale9Sprite);
    EXPECT_EQ(JXAUtils::strToNodeType("Node"), enNodeType::Unknown);
    // A missing name is null from these two functions but an empty string from `componentToName`,
    // so callers need different checks.
    EXPECT_EQ(JXAUtils::nodeTypeToStr(enNodeType{17}), nullptr);
    EXPECT_EQ(JXAUtils::componentToStr(enComponentType::Group), nullptr);
    EXPECT_STREQ(JXAUtils::componentToName(enComponentType::MotorJoint), "");
}

TEST_F(UtilsTest, RecordsAreAppendedAndReadBackButNeverPastTheirEnd) {
    const std::string path = scratchFolder() + "/records";
    const uint8_t payload[] = {7, 0, 9};
    ASSERT_TRUE(JXAUtils::writeString(path, "ab"));
    ASSERT_TRUE(JXAUtils::writeData(path, payload));
    EXPECT_FALSE(JXAUtils::writeString(scratchFolder() + "/no/folder", "ab"));
    // On Linux this device opens normally but refuses the data for lack of space, which covers a
    // failure that comes after a successful open.
    EXPECT_FALSE(JXAUtils::writeString("/dev/full", "ab"));

    const std::string file = Files::instance().read(path).value();
    const std::vector<uint8_t> stored(file.begin(), file.end());
    // A record is a four-byte length, lowest byte first, followed by the bytes. The zero inside
    // the payload shows that the length, not a terminator, decides where the record ends.
    ASSERT_EQ(stored, (std::vector<uint8_t>{2, 0, 0, 0, 'a', 'b', 3, 0, 0, 0, 7, 0, 9}));

    const std::span bytes(stored);
    const uint8_t negative[] = {0xff, 0xff, 0xff, 0xff, 1};
    std::string text;
    JXAData data;
    // The result is the number of bytes used, here 4 + 2, and 0 means failure. The failing reads
    // cover a cut length, a length of -1 and a payload of 3 bytes with only 2 present. They leave
    // `text` as it was, which is checked afterwards.
    EXPECT_EQ(JXAUtils::readString(bytes, text), 6);
    EXPECT_EQ(JXAUtils::readString(bytes.first(3), text), 0);
    EXPECT_EQ(JXAUtils::readString(negative, text), 0);
    EXPECT_EQ(JXAUtils::readData(bytes.subspan(6, 6), data), 0);
    EXPECT_EQ(JXAUtils::readData(bytes.subspan(6), data), 7);
    EXPECT_EQ(text, "ab");
    // The payload starts at 10: 6 bytes of the first record and 4 of its own length.
    EXPECT_EQ(data.text(), file.substr(10));
}

TEST_F(UtilsTest, RecordChainsGoOnThroughTheEnginesTreeAndCountEachNodeOnce) {
    const auto player =
        SceneDraft{.nodes = {{enNodeType::Node,
                              "arm",
                              {{Attr::Scale, Vec3{2, 3, 0}}, {Attr::Rotation3D, Vec3{0, 0, 10}}, {Attr::Opacity, 51}},
                              {{enNodeType::Node,
                                "hand",
                                {{Attr::ContentSize, Size{8, 8}},
                                 {Attr::Scale, Vec3{5, 7, 1}},
                                 {Attr::Position, Vec3{20, 30, 0}},
                                 {Attr::Opacity, 0}}}}}}}
            .load();
    auto holder = addTo(scene);
    holder->setScale(0.5f);
    holder->setRotation(30);
    holder->addChild(player);
    player->setScale(4);
    const JXANodeData* arm = player->getNodeDataByName("arm");
    const JXANodeData* hand = player->getNodeDataByName("hand");

    // With a null end the product runs past the player's own records into the engine's nodes: 5 *
    // 2 * 4 * 0.5 = 20. Given an end, it stops before that node, so a node measured against itself
    // gives 1.
    EXPECT_FLOAT_EQ(JXAUtils::getParentScaleX(hand, nullptr), 5 * 2 * 4 * 0.5f);
    EXPECT_FLOAT_EQ(JXAUtils::getParentScaleY(hand, arm), 7);
    EXPECT_FLOAT_EQ(JXAUtils::getParentScaleY(hand, hand), 1);
    EXPECT_FLOAT_EQ(JXAUtils::getParentScaleY(hand->node(), holder), 7 * 3 * 4);
    EXPECT_FLOAT_EQ(JXAUtils::getParentRotation(hand, nullptr), 40);
    // The hand's own opacity of 0 is left out, else the result would be 0; the arm gives 51 / 255
    // = 0.2.
    EXPECT_FLOAT_EQ(JXAUtils::getParentOpcity(hand), 0.2f);
    EXPECT_TRUE(JXAUtils::isParentNode(hand, arm));
    EXPECT_FALSE(JXAUtils::isParentNode(arm, hand));

    const Vec2 world = hand->node()->convertToWorldSpace({5, 6});
    // Here the point counts from the anchor, the middle of the 8 x 8 node: (4, 4) + (1, 2) = (5,
    // 6).
    EXPECT_TRUE(isAt(JXAUtils::convertToWorldSpaceAR(hand, {1, 2}), world));
    EXPECT_TRUE(isAt(JXAUtils::convertToNodeSpace(hand, world), {5, 6}));
}

TEST_F(UtilsTest, JointsAreRemovedOneByOneOrAllAtOnce) {
    b2World world({0, 0});
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    b2Body* hub = world.CreateBody(&definition);
    b2Body* twice = world.CreateBody(&definition);
    b2Body* once = world.CreateBody(&definition);
    for (b2Body* other : {twice, twice, once}) {
        b2RevoluteJointDef joint;
        joint.Initialize(hub, other, {0, 0});
        world.CreateJoint(&joint);
    }

    // Two joints lead to this body and one call removes only one of them, so both bodies are still
    // attached.
    JXAUtils::removeJointFromListByOtherBody(hub->GetJointList(), twice, &world);
    EXPECT_EQ(world.GetJointCount(), 2);
    EXPECT_TRUE(twice->GetJointList() && once->GetJointList());
    // Box2D keeps the list's edges inside the joints, so a list head must be read again after a
    // removal.
    JXAUtils::removeAllJoints(hub->GetJointList(), &world);
    EXPECT_EQ(world.GetJointCount(), 0);
}

TEST_F(UtilsTest, AProgramNeedsTwoFilesThatCompile) {
    Picture::ofScene();  // Opens the surface.
    const auto file = [](const char* name, const char* source) {
        const std::string path = scratchFolder() + "/" + name;
        EXPECT_TRUE(Files::write(path, source));
        return path;
    };
    const std::string vertex = file("a.vsh", "attribute vec4 a_position; void main() { gl_Position = a_position; }");
    std::string log;
    EXPECT_TRUE(JXAUtils::createProgram(vertex, file("a.fsh", "void main() { gl_FragColor = vec4(1.0); }")));
    // An unreadable file is reported by the result alone; the log is filled when a shader fails to
    // compile.
    EXPECT_FALSE(JXAUtils::createProgram(vertex, "absent.fsh", &log));
    EXPECT_EQ(log, "");
    EXPECT_FALSE(JXAUtils::createProgram(vertex, file("b.fsh", "void main() { nonsense"), &log));
    EXPECT_NE(log, "");
}

}  // namespace
}  // namespace quorrix::test
