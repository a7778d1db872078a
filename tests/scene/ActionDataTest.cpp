/*
 * Turns JSON descriptions into node actions and checks the changes they produce, their written
 * form and their ids. The first test runs each table row on a fresh node twice, once from its own
 * text and once from that text parsed and written back, which covers reader and writer together.
 * The others cover unusable input, deep nesting and how long ids and root links hold.
 */
#include <string>

#include "scene/actions/JXAActionData.h"
#include "support/Stage.h"

namespace quorrix::test {
namespace {

using namespace JXANIM;
using ActionDataTest = Stage;

std::unique_ptr<JXAActionData> parse(std::string_view text) { return JXAActionData::actionDataFromJsonStr(text); }

std::string written(const JXAActionData& data) {
    std::string text;
    JXAActionData::actionDataToJsonStr(&data, text);
    return text;
}

// Each of these readers packs two properties into a Vec2, so that one table can hold the
// expectations of every kind.
Vec2 position(const Node& n) { return n.getPosition(); }
Vec2 rotation(const Node& n) { return {n.getRotation3D().y, n.getRotation()}; }
Vec2 scale(const Node& n) { return {n.getScaleX(), n.getScale3D().z}; }
Vec2 skew(const Node& n) { return n.getSkew(); }
Vec2 greenAndBlue(const Node& n) { return {n.getColor().g, n.getColor().b}; }
Vec2 shown(const Node& n) { return {n.isVisible(), n.getOpacity()}; }

TEST_F(ActionDataTest, EveryKindBuildsItsActionAlsoAfterBeingWrittenBack) {
    // Without a duration an action takes 0.2 seconds, so many rows show the halfway point: from
    // (10, 20) to (30, -20) gives (20, 0). A missing coordinate or colour counts as 0, as does the
    // text "up". In the sequence, unusable children are dropped and the delay takes half the tenth
    // of a second, so a quarter of the 8 is done: 10 + 2 = 12.
    const struct {
        const char* json;
        Vec2 (*read)(const Node&);
        Vec2 afterATenthOfASecond;
    } cases[] = {
        {R"({"type":"moveto","x":30,"y":-20})", position, {20, 0}},
        {R"({"type":"moveby","x":10,"y":-5})", position, {15, 17.5f}},
        {R"({"type":"moveby","x":10,"y":"up","duration":0.1,"id":[],"children":3})", position, {20, 20}},
        {R"({"type":"jumpto","x":30,"y":20})", position, {20, 21}},
        {R"({"type":"jumpby","x":40,"height":8,"jumps":2,"duration":0.4})", position, {20, 28}},
        {R"({"type":"bezierto","c1x":8,"c1y":16,"c2x":24,"c2y":32,"ex":40,"ey":48})", position, {18.25f, 26.5f}},
        {R"({"type":"bezierby","c1x":8,"c1y":16,"c2x":24,"c2y":32,"ex":40,"ey":48})", position, {27, 44}},
        {R"({"type":"rotateto","y":20,"z":50})", rotation, {10, 40}},
        {R"({"type":"rotateby","y":20,"z":50})", rotation, {10, 55}},
        {R"({"type":"scaleto","x":4,"y":4})", scale, {3, 1}},
        {R"({"type":"scaleby","x":4,"y":4,"z":1})", scale, {5, 2}},
        {R"({"type":"skewto","x":10,"y":20})", skew, {7, 10}},
        {R"({"type":"skewby","x":10,"y":20})", skew, {9, 10}},
        {R"({"type":"blink","blinks":3,"duration":1})", shown, {0, 101}},
        {R"({"type":"fadeto","opacity":51})", shown, {1, 76}},
        {R"({"type":"fadein"})", shown, {1, 178}},
        {R"({"type":"fadeout","duration":0.1})", shown, {1, 0}},
        {R"({"type":"tintto","g":200})", greenAndBlue, {150, 50}},
        {R"({"type":"tintby","g":100,"b":20})", greenAndBlue, {150, 110}},
        {R"({"type":"spawn","children":[{"type":"moveby","x":8},{"type":"moveby","y":8}]})", position, {14, 24}},
        {R"({"type":"sequence","duration":9,"children":[{"type":"delaytime","duration":0.05},{"type":"teleport"},7,
             {"type":"repeat"},{"type":"moveby","x":8}]})",
         position,
         {12, 20}},
        {R"({"type":"repeat","times":3,"children":[{"type":"moveby","x":1,"duration":0.02},{"type":"moveto"}]})",
         position,
         {13, 20}},
        {R"({"type":"repeatforever","children":[{"type":"moveby","x":1,"duration":0.02}]})", position, {15, 20}},
    };
    for (const auto& c : cases) {
        for (const std::string& json : {std::string(c.json), written(*parse(c.json))}) {
            auto node = addTo(scene);
            node->setPosition(10, 20);
            node->setRotation(30);
            node->setScale(2);
            node->setSkewX(4);
            node->setOpacity(101);
            node->setColor({100, 100, 100});
            node->runAction(parse(json)->createAction());
            // Six steps make up the tenth of a second the expectations name.
            step(6);
            EXPECT_TRUE(isAt(c.read(*node), c.afterATenthOfASecond)) << json;
        }
    }
}

TEST_F(ActionDataTest, UnusableDocumentsGiveNothing) {
    for (const char* json : {"", "{", "[]", "{}", R"({"type":7})", R"({"type":"MoveTo"})"}) {
        EXPECT_EQ(parse(json), nullptr) << json;
    }
    // These two parse, but a repeat without a usable child has no action, and that leaves its
    // parent without one too.
    EXPECT_FALSE(parse(R"({"type":"repeat","times":3,"children":[]})")->createAction());
    EXPECT_FALSE(parse(R"({"type":"repeatforever","children":[{"type":"repeat"}]})")->createAction());
}

TEST_F(ActionDataTest, EndlessNestingIsCutOff) {
    std::string json;
    // Following 100,000 levels by recursion could exhaust the stack. The descriptions are numbered
    // from 1, one to a level, so the next unused id shows that kMaxDepth of them were kept.
    for (int i = 0; i < 100'000; ++i) json += R"({"type":"sequence","children":[)";
    for (int i = 0; i < 100'000; ++i) json += "]}";
    EXPECT_EQ(parse(json)->getUnusedId(), JXAActionData::kMaxDepth + 1);
}

TEST_F(ActionDataTest, IdsFindDescriptionsForAsLongAsTheyExist) {
    auto top = parse(R"({"type":"sequence","children":[
        {"type":"spawn","id":3,"children":[{"type":"fadein"}]},
        {"type":"animate3d","fname":"a.json","end":2,"duration":1}]})");
    // The spawn answers to 2, the next number after the top's 1, and to the 3 from its text. Its
    // child then gets 4 and the animation 5.
    JXAActionData* spawn = top->children()[0].get();
    EXPECT_EQ(top->dataById(1), top.get());
    EXPECT_EQ(top->dataById(2), spawn);
    EXPECT_EQ(top->dataById(3), spawn);
    EXPECT_EQ(top->dataById(4)->parent(), spawn);
    EXPECT_EQ(top->dataById(4)->rootData(), top.get());

    // Removing a description takes the ids of its children out of the lookup as well.
    top->removeChild(spawn);
    EXPECT_EQ(top->dataById(3), nullptr);
    EXPECT_EQ(top->dataById(4), nullptr);
    EXPECT_EQ(written(*top->dataById(5)),
              R"({"fname":"a.json","start":0.0,"end":2.0,"type":"animate3d","id":5,"duration":1.0})");

    // With 2 to 4 gone, the lowest free id is 2. The blink is owned by the test and not by the
    // top, so its link must clear when the top is destroyed.
    const auto orphan = JXAActionData::createByType("blink", top.get());
    EXPECT_EQ(orphan->id(), 2);
    top.reset();
    EXPECT_EQ(orphan->rootData(), nullptr);
}

}  // namespace
}  // namespace quorrix::test
