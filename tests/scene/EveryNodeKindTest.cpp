/*
 * Builds one scene with twelve node kinds, stores it in the binary and the JSON form, and plays
 * both through the same steps. Each run yields a dump of the records, a dump of the live nodes and
 * a picture, and the two runs have to agree in all three. Colour samples then check the binary
 * run's picture against fixed expectations, since two equal results could still be equally wrong.
 * The art and the inner scenes have to be installed before the first run, because the main scene
 * refers to them by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>

#include "SampleArt.h"
#include "engine/base/Text.h"
#include "engine/nodes/Director.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXANodeData.h"
#include "support/LogCapture.h"
#include "support/Picture.h"
#include "support/SceneDraft.h"

namespace quorrix::JXANIM {
namespace {

using test::Picture;
using test::SceneDraft;

constexpr float kCell = 80;
// Three columns and four rows, one cell for each of the twelve kinds. Cell 5 is in column 2 of row
// 1, so its centre is (200, 120).
constexpr Size kStage{3 * kCell, 4 * kCell};
constexpr Size kBox{60, 40};
constexpr Color3B kYellow = rgb(0xffff00);
constexpr Color3B kCyan = rgb(0x00ffff);

/// Each kind has a cell of the picture to itself.
Vec2 centreOf(int cell) { return Vec2(cell % 3 + 0.5f, cell / 3 + 0.5f) * kCell; }
SceneDraft::Field in(int cell) { return {Attr::Position, Vec3(centreOf(cell), 0)}; }

// Sets neither anchor nor position. The samples rely on such a slab being centred on its parent's
// place.
SceneDraft::Item slab(const std::string& name, Size size, Color3B color) {
    return {
        enNodeType::ColorLayer,
        name,
        {{Attr::ContentSize, size}, {Attr::GradientStart, withAlpha(color)}, {Attr::GradientEnd, withAlpha(color)}}};
}

SceneDraft everyKind() {
    using enum Attr;
    const SceneDraft::Field box{ContentSize, kBox};
    return {
        .nodes =
            {
                {enNodeType::Node, "node", {in(0), {Rotation3D, Vec3{0, 0, 45}}}, {slab("turned", {30, 30}, kYellow)}},
                {enNodeType::Label,
                 "label",
                 {in(1), {LabelText, "hello"}, {LabelTextFile, "texts.txt"}, {SystemFontSize, 30}}},
                {enNodeType::Sprite,
                 "sprite",
                 {in(2), {Scale, Vec3{1, 1, 1}}, {SpriteImage, "gem.png"}, {SpriteSheet, "sheet.plist"}}},
                {enNodeType::AnimNode, "nested", {in(3), {SceneFile, "inner.jxe"}}},
                {enNodeType::Scale9Sprite,
                 "slice",
                 {in(4), {SliceImage, "plain.png"}, {SliceSize, kBox}, {SliceInsetLeft, 2.5f}}},
                {enNodeType::Layer, "layer", {in(5), {ContentSize, Size{}}}, {slab("flat", {30, 30}, kCyan)}},
                {enNodeType::ColorLayer,
                 "gradient",
                 {in(6),
                  box,
                  {GradientStart, withAlpha(kYellow)},
                  {GradientEnd, withAlpha(kCyan)},
                  {GradientAngle, 90.f}}},
                {enNodeType::Particle, "particles", {in(7), {ParticleFile, "sparks.plist"}}},
                {enNodeType::ClippingNode,
                 "clip",
                 {in(8), {StencilName, "window"}},
                 {slab("window", {20, 20}, kWhite), slab("clipped", {70, 70}, kYellow)}},
                {enNodeType::EditBox,
                 "edit",
                 {in(9),
                  box,
                  {EditBackground, "tile.png"},
                  {EditText, "Hi"},
                  {EditFontSize, 20},
                  {EditInsets, Rect{1, 2, 3, 4}}}},
                {enNodeType::ScrollView, "scroll", {in(10), box, {ScrollScene, "page.jxe"}}},
                {enNodeType::RichText,
                 "rich",
                 {in(11), {RichText, "a [e]plain[/e] b"}, {RichFontSize, 20.f}, {RichLineHeight, 20.f}}},
            },
        .animations = {{"grow",
                        10,
                        {{"sprite", Scale, 0, Vec3{1, 1, 1}},
                         {"sprite", Scale, 4, Vec3{2, 2, 1}, {{"huge", Vec3{4, 4, 1}}}}}}},
    };
}

// Lists the values a record holds itself and skips entries without one. The integer reading stands
// beside the text so that a difference in either shows up.
std::string describe(const JXANodeData& record) {
    std::string text = concat(record.name(), " type ", record.type(), " id ", record.id(), "\n");
    for (const JXAComponent* component : record.componentOrder()) {
        for (const auto& [id, own] : component->attributes()) {
            if (own) text += concat("  ", id, " = ", own->toString(), " (", own->intValue(), ")\n");
        }
    }
    for (const auto& child : record.children()) text += describe(*child);
    // Closes the level, so that a child and a sibling of the same content do not print alike.
    return text + "end\n";
}

// Uses the dynamic type and the bounding box, which catches a node of the wrong class or size even
// where the records agree.
std::string describe(const Node& node) {
    std::string text = concat(typeid(node).name(), JXARect(node.getBoundingBox()).toString(), "\n");
    for (const auto& child : node.getChildren()) text += describe(*child);
    return text + "end\n";
}

struct Outcome {
    std::string records;
    std::string nodes;
    Picture picture;
};

Outcome play(const std::string& name, const std::string& bytes) {
    JXACreator::getInstance()->addDataEntry(name, bytes);
    const Ptr<JXAnimNode> player = JXACreator::getInstance()->createAnimNode(name);
    Director& director = Director::getInstance();
    // The player has to be in the director's tree, as the steps below are made through the
    // director and not on the player.
    director.getOverlay().addChild(player);
    // The skin comes before the animation, whose key at frame 4 has a substitute in "huge": a
    // scale of 4 in place of 2.
    player->useSkin("huge");
    player->playAnimation("grow");
    for (int frame = 0; frame < 6; ++frame) director.step(1.f / 60);
    Outcome outcome{describe(*player->rootNodeData()), describe(*player), Picture::of(*player, kStage)};
    // Takes the player out again, so that the second run does not share the overlay with the
    // first.
    player->removeFromParent();
    return outcome;
}

TEST(EveryNodeKind, TheBinaryAndTheJsonFormGiveTheSameTreeAndPicture) {
    const test::LogCapture log;
    test::installSampleArt();
    SceneDraft{.nodes = {slab("inside", {30, 30}, kCyan)}}.install("inner.jxe");
    // The page is far larger than the scroll view's 60 by 40 box, so anything that is not cut off
    // shows outside it.
    SceneDraft{.nodes = {slab("page", {400, 400}, kYellow)}, .rootFields = {{Attr::ContentSize, Size{100, 100}}}}
        .install("page.jxe");

    const Outcome binary = play("binary.jxe", everyKind().toBinary());
    const Outcome json = play("json.jxe", everyKind().toJson());
    binary.picture.save("every-node-kind");
    // Both runs have to pass without a single log line, so an image or scene that is reported
    // missing fails here.
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(binary.records, json.records);
    EXPECT_EQ(binary.nodes, json.nodes);
    EXPECT_TRUE(std::ranges::equal(binary.picture.image().bytes(), json.picture.image().bytes()));

    // Offsets are from the cell's centre and sit close to the edges they test. In cell 0 the
    // square of side 30 is turned by 45 degrees and reaches 21.2 along the axes: (0, 18) is inside
    // and (14, 14) outside, while an unturned square would give the opposite. The window in cell 8
    // reaches 10, so 8 shows the slab and 12 does not. The box in cell 10 ends at (30, 20),
    // between its two samples.
    const struct {
        int cell;
        Vec2 offset;
        Color3B color;
    } samples[] = {
        {0, {0, 18}, kYellow},
        {0, {14, 14}, kBlack},
        {2, {18, 18}, test::kSheetColor},
        {3, {0, 0}, kCyan},
        {4, {28, 18}, test::kPlainColor},
        {5, {0, 0}, kCyan},
        {6, {0, -19.5}, kYellow},
        {6, {0, 19.5}, kCyan},
        {7, {0, 0}, test::kTileColor},
        {8, {8, 8}, kYellow},
        {8, {12, 12}, kBlack},
        {9, {28, 18}, test::kTileColor},
        {10, {28, 18}, kYellow},
        {10, {32, 22}, kBlack},
        {11, {0, 0}, test::kPlainColor},
    };
    for (const auto& [cell, offset, color] : samples) {
        EXPECT_TRUE(test::isNear(binary.picture.at(centreOf(cell) + offset), color, 8)) << "cell " << cell;
    }
    // Counts pixels over the whole picture, because the place of a single glyph pixel depends on
    // the font.
    EXPECT_GT(binary.picture.count(kWhite), 100) << "the texts";
}

}  // namespace
}  // namespace quorrix::JXANIM
