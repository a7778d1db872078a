/*
 * Makes display nodes, draws them into small pictures and compares these with pictures spelled in
 * letters. A test hands its node to the fixture's scene and then changes it step by step, so a
 * later picture rests on the settings left by the steps before it. Where time matters, the test
 * steps the shared director by hand. What letters cannot express is checked by counting pixels or
 * measuring the bounds of the ink.
 */
#include <array>

#include "DrawingFixture.h"
#include "engine/display/DrawNode.h"
#include "engine/display/EditBox.h"
#include "engine/display/NineSlice.h"
#include "engine/display/ParticleEmitter.h"
#include "engine/display/PolygonSprite.h"
#include "engine/display/RenderTexture.h"
#include "engine/draw/ContentScale.h"
#include "engine/draw/Surface.h"

namespace quorrix::test {
namespace {

using Display = DrawingTest;

TEST_F(Display, NodesAreMadeAndMeasuredWithoutGl) {
    setContentScale(2);
    // At a content scale of 2, art of four by two pixels measures two by one points.
    EXPECT_EQ(add(spriteOf(textureOf({"RRRR", "GGGG"})))->getContentSize(), (Size{2, 1}));
    EXPECT_GT(add(make<Label>("Play 开始"))->getContentSize().width, 0);
    EXPECT_TRUE(RenderTexture::create(4, 4));
    director.step(1);
    EXPECT_FALSE(Surface::current());
}

TEST_F(Display, ATrimmedSpriteKeepsItsPlaceWhenFlippedAndTinted) {
    const auto sprite = add(spriteOf(textureOf({"BBB", "BRW", "BGG"})));
    // The frame is the lower right 2 by 2 pixels of the texture, placed in an untrimmed 3 by 3
    // area with its bottom left at (0, 1). The free column is therefore on the right and the free
    // row below, and a flip mirrors the whole area, margins included.
    sprite->setFrame(make<SpriteFrame>(sprite->getTexture(), Rect{1, 1, 2, 2}, Size{3, 3}, Vec2{0, 1}));
    expectScene({"RW.", "GG.", "..."});
    sprite->setFlippedX(true);
    expectScene({".WR", ".GG", "..."});
    sprite->setFlippedY(true);
    // The tint multiplies: white turns yellow, while red and green keep their colour.
    sprite->setColor(rgb(0xffff00));
    expectScene({"...", ".GG", ".YR"});
}

TEST_F(Display, ARepeatingTextureTilesALargerRectangle) {
    const auto sprite = add(spriteOf(textureOf({"RG", "BW"})));
    // The rectangle reaches past the 2 by 2 texture. Until the wrap is changed, the last column
    // and row are drawn on to fill it.
    sprite->setTextureRect({0, 0, 5, 3});
    expectScene({"RGGGG", "BWWWW", "BWWWW"});
    sprite->getTexture()->setWrap(Texture::Wrap::Repeat);
    expectScene({"RGRGR", "BWBWB", "RGRGR"});
}

TEST_F(Display, ANineSliceStretchesOnlyItsMiddle) {
    const auto texture = textureOf({"RYGG", "YWYY", "BYRR"});
    const auto panel = add(make<NineSlice>(make<SpriteFrame>(texture)));
    panel->setAnchorPoint({0, 0});
    EXPECT_EQ(panel->getContentSize(), (Size{4, 3}));
    // This leaves one stretching column and one stretching row. At 6 by 4 the middle becomes 6 - 1
    // - 2 = 3 wide and 4 - 1 - 1 = 2 high, and the corners keep their size.
    panel->setInsets({.left = 1, .top = 1, .right = 2, .bottom = 1});
    panel->setPreferredSize({6, 4});
    expectScene({"RYYYGG", "YWWWYY", "YWWWYY", "BYYYRR"});
    panel->setFlippedX(true);
    expectScene({"GGYYYR", "YYWWWY", "YYWWWY", "RRYYYB"});

    // The same picture with a margin that the sheet trimmed away, on its left and below it.
    panel->setFlippedX(false);
    panel->setFrame(make<SpriteFrame>(texture, Rect{0, 0, 4, 3}, Size{5, 4}, Vec2{1, 1}));
    // Insets count from the untrimmed edge, so left and bottom grow by the margin of 1. The middle
    // is then 6 - 2 - 2 = 2 wide and 5 - 1 - 2 = 2 high.
    panel->setInsets({.left = 2, .top = 1, .right = 2, .bottom = 2});
    panel->setPreferredSize({6, 5});
    expectScene({".RYYGG", ".YWWYY", ".YWWYY", ".BYYRR", "......"});
}

TEST_F(Display, ANineSliceShrinksCornersThatDoNotFit) {
    const auto panel =
        add(make<NineSlice>(make<SpriteFrame>(textureOf({"RRWGG", "RRWGG", "WWWWW", "BBWYY", "BBWYY"}))));
    panel->setAnchorPoint({0, 0});
    panel->setInsets({2, 2, 2, 2});
    // The corners need 2 + 2 = 4 in height but get 2, so they shrink by half. The same factor
    // applies to their width, although 4 would fit there, and this leaves two white columns
    // between them.
    panel->setPreferredSize({4, 2});
    expectScene({"RWWG", "BWWY"});
}

TEST_F(Display, AGradientRunsAlongItsDirection) {
    const auto layer = add(make<GradientLayer>());
    layer->setContentSize({100, 100});
    layer->setStartColor(withAlpha(kRed));
    layer->setEndColor(withAlpha(kBlue));
    const Picture downward = Picture::of(*scene, {100, 100});
    EXPECT_THAT(downward.at(50, 99), LooksLike(kRed));
    EXPECT_THAT(downward.at(0, 0), LooksLike(kBlue));
    layer->setDirection({1, 0});
    layer->setOpacity(128);
    // Halfway along, red and blue mix to about (128, 0, 128), and an opacity of 128 over black
    // halves that.
    EXPECT_THAT(Picture::of(*scene, {100, 100}).at(50, 0), LooksLike(Color3B{64, 0, 64}));
}

TEST_F(Display, ADrawNodeKeepsItsShapesUntilCleared) {
    const auto shapes = add(make<DrawNode>(1));
    shapes->drawSolidRect({0, 0, 2, 2}, {1, 0, 0, 1});
    // A line one wide, centred on x = 3.5, fills pixel column 3 exactly. On a whole x it would
    // straddle two columns.
    shapes->drawLine({3.5f, 0}, {3.5f, 3}, {0, 1, 0, 1});
    expectScene({"...G", "RR.G", "RR.G"});
    shapes->clear();
    expectScene({"...."});
}

TEST_F(Display, APolygonSpriteCutsItsTextureAndSmoothsOnlyItsOutline) {
    const auto texture = textureOf({"RG", "BW"});
    texture->setWrap(Texture::Wrap::Repeat);
    const auto piece = add(make<PolygonSprite>());
    piece->setTexture(texture, {0, 2});
    // Two triangles share the diagonal from (1, 0) to (4, 2). Points beyond x = 2 lie outside the
    // texture, so the picture needs the repeating wrap: column 3 shows texture column 3 - 2 = 1.
    piece->setTriangles(std::array<Vec2, 6>{{{1, 0}, {4, 0}, {4, 2}, {1, 0}, {4, 2}, {1, 2}}});
    expectScene({".GRG.", ".WBW."});

    piece->setTexture(nullptr, {});
    piece->setOpacity(128);
    // Without a texture the piece is plain white, here at half opacity. Smoothing or doubling
    // along the shared diagonal would change the grey there and lower the count below 30 * 20.
    EXPECT_EQ(Picture::of(*scene, {5, 2}, 10).count({128, 128, 128}), 30 * 20) << "a seam shows between the triangles";
    piece->setOpacity(255);
    piece->setTriangles(std::array<Vec2, 3>{{{0, 0}, {20, 0}, {0, 10}}});
    const Picture slope = Picture::of(*scene, {20, 10});
    // Pixels that are neither white nor black are the smoothed ones along the slanted edge.
    EXPECT_GE(20 * 10 - slope.count(kWhite) - slope.count(kBlack), 15);
}

TEST_F(Display, ARenderTextureIsReadBackShownAndSaved) {
    const auto subject = spriteOf(textureOf({"RG", "B."}));
    subject->addChild(box({2, 0, 1, 1}, kWhite, 128));
    const auto picture = RenderTexture::create(3, 2);
    picture->capture(*subject);
    EXPECT_EQ(textOf(picture->toImage()), textOf(imageOf({"RG.", "B.W"})));
    // The text comparison accepts the half transparent white as W, so its alpha is checked
    // separately. The colour comes back straight, not darkened by the alpha.
    EXPECT_EQ(picture->toImage().pixel(2, 1).a, 128);

    std::string savedAt;
    // A true result means that the request was accepted. The callback runs in the next step of the
    // director, so the path is still empty on the line after.
    ASSERT_TRUE(picture->saveToFile("shot.png", [&](RenderTexture*, const std::string& path) { savedAt = path; }));
    EXPECT_EQ(savedAt, "");
    director.step(0.016f);
    EXPECT_EQ(savedAt, Files::instance().writablePath() + "shot.png");
    EXPECT_EQ(textOf(Image::load(savedAt).value()), textOf(picture->toImage()));
    // The path treats an existing file as a folder, so the save is refused at once.
    EXPECT_FALSE(picture->saveToFile("shot.png/inside.png", nullptr));

    add(picture);
    expectScene({"RG", "B."});
    picture->addChild(box({1, 1, 1, 1}, kBlue));
    // Once it has a child, the picture shows that child in place of what was captured.
    expectScene({".B", ".."});
    EXPECT_FALSE(RenderTexture::create(0, 5));
    EXPECT_FALSE(RenderTexture::create(5, 1 << 30));
}

TEST_F(Display, ABurstFliesFadesAndRemovesItsEmitter) {
    const auto emitter = add(make<ParticleEmitter>(ParticleRecipe{.count = 5,
                                                                  .speed = {4},
                                                                  .startSize = {1},
                                                                  .endSize = {1},
                                                                  .startColor = withAlpha(kRed),
                                                                  .endColor = withAlpha(kRed)},
                                                   nullptr));
    emitter->setPosition(0.5f, 0.5f);
    emitter->setAutoRemoveOnFinish(true);
    director.step(0.5f);
    EXPECT_EQ(emitter->getParticleCount(), 5);
    // Particles born in the first step start to move in the second: 0.5 + 4 * 0.5 = 2.5, which is
    // column 2. Moving the emitter afterwards leaves them where they are.
    director.step(0.5f);
    expectScene({"..R."});
    emitter->setPositionX(1.5f);
    expectScene({"..R."});
    director.step(0.5f);
    EXPECT_FALSE(emitter->getParent());

    // The local pointer kept the emitter alive after its removal. Grouped particles follow it, so
    // one that has not yet moved lands at 3.5.
    add(emitter)->setPositionType(ParticleEmitter::PositionType::Grouped);
    emitter->restart();
    director.step(0.5f);
    emitter->setPositionX(3.5f);
    expectScene({"...R"});
}

TEST_F(Display, AnEndlessEmitterKeepsToItsRateAndCount) {
    const auto emitter =
        add(make<ParticleEmitter>(ParticleRecipe{.count = 8, .duration = -1, .rate = 4, .life = {10}}, nullptr));
    director.step(1);
    EXPECT_EQ(emitter->getParticleCount(), 4);
    // Five more seconds at a rate of 4 would add 20 particles, but the count holds the total at 8.
    director.step(5);
    EXPECT_EQ(emitter->getParticleCount(), 8);
    emitter->stop();
    // Twenty seconds outlast the life of 10, and stopping prevents replacements.
    director.step(20);
    EXPECT_EQ(emitter->getParticleCount(), 0);
    Picture::ofScene(0.1f);
    director.step(1);
    // An emitter that has run empty must not keep asking for new frames.
    EXPECT_FALSE(director.needsRedraw());
}

TEST_F(Display, AnEditBoxTakesTypedTextBetweenTaps) {
    const auto tap = [this](Vec2 point) {
        director.getInput().dispatchTouch(TouchPhase::Began, point);
        director.getInput().dispatchTouch(TouchPhase::Ended, point);
    };
    const auto field = add(make<EditBox>());
    field->setContentSize({60, 30});
    field->setPosition(100, 100);
    tap({100, 100});
    ASSERT_EQ(EditBox::focused(), field.get());

    field->insertText("a关\n卡");
    // The line feed was dropped on input, and this removes one whole character, not one byte.
    field->deleteBackward();
    EXPECT_EQ(field->getText(), "a关");
    field->setInputMode(EditBox::InputMode::Decimal);
    field->setMaxLength(6);
    // The letter and the second point are dropped, leaving 1.2345. The limit counts characters,
    // and two are already there, so 1.23 fits. Text typed before the change of mode stays.
    field->insertText("1.x2.345");
    EXPECT_EQ(field->getText(), "a关1.23");

    field->setText(std::string(50, 'W'));
    const Rect ink = Picture::ofScene(1).inkBounds();
    EXPECT_GT(ink.size.width, 40);
    // The union equals the box only if no ink lies outside it.
    EXPECT_EQ(ink.united(field->getBoundingBox()), field->getBoundingBox());

    tap({10, 10});
    EXPECT_FALSE(EditBox::focused());
    tap({100, 100});
    // Removal while focused must also clear the shared focus, or it would still name a field that
    // has left the scene.
    field->removeFromParent();
    EXPECT_FALSE(EditBox::focused());
}

}  // namespace
}  // namespace quorrix::test
