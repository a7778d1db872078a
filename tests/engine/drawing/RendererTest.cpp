/*
 * Checks that drawing gives the right pixels and, in several tests, that it takes few draw calls.
 * The renderer may merge, reorder and leave out work as long as the picture stays the same. Small
 * scenes spell out one rule each, and two tests draw random scenes from fixed seeds: one is
 * compared with a picture painted pixel by pixel, the other with the same scene drawn without
 * knowledge of what is hidden. The last test calls the renderer directly, in the order of begin,
 * mask, clipped content and end.
 */
#include "engine/draw/Renderer.h"

#include <vector>

#include "DrawingFixture.h"
#include "engine/base/Random.h"
#include "engine/display/ClipNode.h"
#include "engine/display/DrawNode.h"
#include "engine/display/NineSlice.h"
#include "engine/draw/Surface.h"
#include "engine/draw/shader/ShaderState.h"
#include "engine/text/Label.h"

namespace quorrix::test {
namespace {

using Rendering = DrawingTest;

/// A rectangle that the renderer cannot take for one, so that it clips with the stencil buffer.
Ptr<Node> stencilShape(const Rect& rect) {
    auto shape = make<Node>();
    shape->addChild(box(rect, kWhite));
    // Adds no area, but two children are no longer one plain rectangle.
    shape->addChild(box(rect, kWhite));
    return shape;
}

Ptr<ClipNode> clipOf(Node* stencil, Node* content, bool inverted = false) {
    auto clip = make<ClipNode>();
    clip->setStencil(stencil);
    clip->setInverted(inverted);
    clip->addChild(content);
    return clip;
}

// Half transparent red is stored as (128, 0, 0). Over (100, 100, 0) the normal blend gives 128 +
// 100 * 127 / 255 = 178 for red and 50 for green. Applying the alpha a second time would give 64 +
// 50 = 114. Multiplying gives 128 * 100 / 255 = 50, and factors that are not known fall back to
// the normal blend.
TEST_F(Rendering, BlendsWithPremultipliedAlpha) {
    const struct {
        const char* name;
        Blend blend;
        Color3B expected;
    } cases[] = {
        {"normal", kBlendNormal, {178, 50, 0}},
        {"alpha is not applied twice", {Blend::kSourceAlpha, Blend::kOneMinusSourceAlpha}, {178, 50, 0}},
        {"additive", {Blend::kSourceAlpha, Blend::kOne}, {228, 100, 0}},
        {"replace", kBlendReplace, {128, 0, 0}},
        {"multiply", {774, Blend::kZero}, {50, 0, 0}},
        {"unknown factors", {12345, -1}, {178, 50, 0}},
    };
    add(box({0, 0, 1, 1}, {100, 100, 0}));
    Image halfRed({1, 1});
    halfRed.setPixel(0, 0, withAlpha(kRed, 128));
    const auto sprite = add(spriteOf(make<Texture>(halfRed)));
    for (const auto& [name, blend, expected] : cases) {
        sprite->setBlend(blend);
        EXPECT_THAT(Picture::of(*scene, {1, 1}).at(0, 0), LooksLike(expected)) << name;
    }
}

// White at -1 is drawn first, then green, then the clip with its blue, then red at 1. The order of
// 5 counts inside the clip alone. Otherwise blue would come last and cover red in column 1.
TEST_F(Rendering, GlobalOrderComesBeforeTheTreeButStaysInsideAClip) {
    add(box({0, 0, 2, 1}, kRed))->setGlobalZOrder(1);
    add(box({1, 0, 3, 1}, kGreen));
    const auto inner = box({0, 0, 9, 1}, kBlue);
    inner->setGlobalZOrder(5);
    add(clipOf(stencilShape({1, 0, 2, 1}), inner));
    add(box({0, 0, 5, 1}, kWhite))->setGlobalZOrder(-1);
    expectScene({"RRBGW"});
}

// Both kinds of shape must give the same picture. The nested clips leave red in columns 1 to 3 of
// rows 1 to 3, counted from the bottom, and the inverted one cuts out the pixel at (2, 2). Of the
// green, the outer clip leaves the pixel at (4, 1).
TEST_F(Rendering, ClipsNestAndInvertWithScissorOrStencil) {
    for (const bool scissor : {true, false}) {
        const auto shape = [scissor](const Rect& rect) {
            return scissor ? Ptr<Node>(box(rect, kWhite)) : stencilShape(rect);
        };
        scene->removeAllChildren();
        const auto ring = clipOf(shape({2, 2, 1, 1}), box({0, 0, 9, 9}, kRed), true);
        const auto outer = add(clipOf(shape({1, 1, 4, 3}), clipOf(shape({0, 0, 4, 9}), ring)));
        outer->addChild(box({4, 0, 9, 2}, kGreen));
        add(clipOf(shape({5, 0, 1, 5}), box({0, 3, 9, 9}, kBlue)));
        // A clip without a stencil shows nothing, or white would cover the whole picture.
        add(clipOf(nullptr, box({0, 0, 9, 9}, kWhite)));
        expectScene({
            ".....B",
            ".RRR.B",
            ".R.R..",
            ".RRRG.",
            "......",
        });
    }
}

TEST_F(Rendering, AnUprightRectangleClipsForFreeAndHidesWhatLiesOutside) {
    const auto shape = make<DrawNode>();
    shape->drawSolidRect({1, 0, 2, 1}, {1, 1, 1, 1});
    const auto clip = add(clipOf(shape, box({0, 0, 9, 1}, kRed)));
    // This pixel lies in column 0, left of the clip, and the blue one below lies outside the view.
    // Neither may cost a call.
    clip->addChild(spriteOf(textureOf({"G"})));
    add(spriteOf(textureOf({"B"})))->setPosition(-5, 0);
    expectScene({".RR."});
    EXPECT_EQ(drawCalls, 1);
}

TEST_F(Rendering, AnOpaqueGroundAndWhatItHidesCostNoCall) {
    add(spriteOf(textureOf({"G"})));
    const auto ground = add(box({0, 0, 3, 1}, kBlue));
    add(spriteOf(textureOf({".R"})));
    add(box({2, 0, 1, 1}, kWhite))->setGlobalZOrder(-1);
    // Blue fills the view, so the green sprite and the white box beneath it need no drawing, and
    // the one call is for the sprite on top.
    expectScene({"BRB"});
    EXPECT_EQ(drawCalls, 1);
    // The ground now leaves the centre of pixel 0 uncovered, at 0.5, so the green sprite beneath
    // has to be drawn again.
    ground->setPositionX(0.6f);
    expectScene({"GRB"});
}

TEST_F(Rendering, AThresholdClipsToTheOpaquePixelsOfASprite) {
    const auto clip = add(clipOf(spriteOf(textureOf({"W.W"})), box({0, 0, 4, 1}, kGreen)));
    // Without a threshold the whole rectangle of the sprite counts, its transparent middle
    // included.
    expectScene({"GGG."});
    clip->setAlphaThreshold(0.5f);
    expectScene({"G.G."});
}

TEST_F(Rendering, AClipInsideAMaskAddsItsContentToTheMask) {
    // The inner clip serves as the stencil. Its content at columns 0 and 1 forms the mask, while
    // its own stencil at column 3 neither cuts that content nor adds to it.
    add(clipOf(clipOf(box({3, 0, 1, 1}, kWhite), stencilShape({0, 0, 2, 1})), box({0, 0, 4, 1}, kRed)));
    expectScene({"RR.."});
}

TEST_F(Rendering, ABoardOfInterleavedTilesIconsAndNumbersTakesThreeCalls) {
    const Ptr<Texture> sheets[] = {textureOf({"R"}), textureOf({"G"})};
    for (int cell = 0; cell < 64; ++cell) {
        // Cell 10 has column 2 and row 1, so its corner is (88, 44). Cells do not overlap, which
        // lets tiles, icons and numbers each be gathered into one call although the tree mixes
        // them.
        const Vec2 corner(cell % 8 * 44, cell / 8 * 44);
        const auto tile = add(spriteOf(sheets[0]));
        tile->setPosition(corner);
        tile->setContentSize({44, 44});
        const auto icon = spriteOf(sheets[1]);
        icon->setPosition(10, 10);
        icon->setContentSize({24, 24});
        tile->addChild(icon);
        add(make<Label>(std::to_string(cell), 16))->setPosition(corner + 22.f);
    }
    EXPECT_EQ(Picture::ofScene(1).drawCalls(), 3);
}

TEST_F(Rendering, ReorderingNeverChangesThePicture) {
    constexpr int kSide = 200;
    const Color3B colors[] = {kRed, kGreen, kBlue};
    const Ptr<Texture> textures[] = {textureOf({"R"}), textureOf({"G"}), textureOf({"B"})};
    // The fixed seed gives the same scene in each run.
    Random random(7);
    const auto somewhere = [&random] {
        return Rect(random.between(-10, kSide), random.between(-10, kSide), random.between(1, 40),
                    random.between(1, 40));
    };

    Image expected({kSide, kSide});
    for (int i = 0; i < 400; ++i) {
        const int kind = random.between(0, 2);
        const Rect rect = somewhere();
        const auto sprite = spriteOf(textures[kind]);
        sprite->setPosition(rect.origin);
        sprite->setContentSize(rect.size);
        // Of the 400 sprites, 100 are clipped, and 10 of these show what lies outside their mask.
        const bool clipped = i % 4 == 0, inverted = i % 40 == 0;
        const Rect mask{rect.origin + 5.f, somewhere().size};
        scene->addChild(clipped ? Ptr<Node>(clipOf(stencilShape(mask), sprite, inverted)) : Ptr<Node>(sprite));
        for (int y = int(rect.minY()); y < rect.maxY(); ++y) {
            for (int x = int(rect.minX()); x < rect.maxX(); ++x) {
                // Tests the centre of the pixel. A normal clip skips pixels outside the mask, an
                // inverted one those inside.
                if (clipped && mask.contains(Vec2(x, y) + 0.5f) == inverted) continue;
                // Sprites are painted in tree order, later over earlier, which is the result the
                // renderer must match. Image rows count from the top, hence the reversed y.
                expected.setPixel(x, kSide - 1 - y, withAlpha(colors[kind]));
            }
        }
    }
    const Picture picture = Picture::of(*scene, {kSide, kSide});
    // Compared as a plain truth, so that a failure does not print two pictures of 40,000 letters.
    EXPECT_TRUE(textOf(picture.image()) == textOf(expected));
    EXPECT_LT(picture.drawCalls(), 300) << "nothing was reordered";
}

/// Shaded, so that a slip of the texture shows, and opaque but for its corners.
Ptr<Texture> panelTexture() {
    constexpr int kSide = 24;
    Image image({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The sum of the distances to the nearest two edges: 5 along an edge from the corner
            // is still see-through, 6 is opaque. The shades end at 135 + 5 * 23 = 250 and so fit a
            // byte.
            const bool inCorner = std::min(x, kSide - 1 - x) + std::min(y, kSide - 1 - y) < 6;
            image.setPixel(x, y, {uint8_t(135 + 5 * x), uint8_t(135 + 5 * y), 255, uint8_t(inCorner ? 100 : 255)});
        }
    }
    return make<Texture>(std::move(image));
}

Picture pictureOfPanels(const SpriteFrame* frame, uint64_t seed) {
    // The same seed gives the same panels, so two calls differ in nothing but the frame.
    Random random(seed);
    const auto panels = make<Node>();
    for (int i = 0; i < 16; ++i) {
        const auto panel = make<NineSlice>(frame);
        panel->setPosition(random.real(0, 400), random.real(0, 400));
        panel->setPreferredSize({random.real(20, 380), random.real(20, 380)});
        panel->setColor(rgb(uint32_t(random.next())));
        // Values from 0 to 6 choose a feature that affects what a panel may hide. The other five
        // leave it plain.
        const int oddity = random.between(0, 11);
        if (oddity == 0) panel->setOpacity(254 - 10 * i);
        if (oddity == 1) panel->setRotation(20);
        if (oddity == 2) panel->setScaleX(-1);
        if (oddity == 3) panel->setBlend(kBlendAdditive);
        if (oddity == 4) panel->setGlobalZOrder(-1);
        const Rect mask{panel->getPosition() - 100.f, {150, 150}};
        const Ptr<Node> stencil = oddity == 5   ? stencilShape(mask)
                                  : oddity == 6 ? Ptr<Node>(box(mask, kWhite))
                                                : nullptr;
        panels->addChild(stencil ? Ptr<Node>(clipOf(stencil, panel)) : Ptr<Node>(panel));
    }
    return Picture::of(*panels, {400, 400});
}

TEST_F(Rendering, SkippingWhatPanelsHideNeverChangesThePicture) {
    const Ptr<Texture> texture = panelTexture();
    const auto known = make<SpriteFrame>(texture);
    // Drawing sends the texture to GL, so this has to stand between the making of the two frames.
    pictureOfPanels(known, 0);
    const auto unknown = make<SpriteFrame>(texture);  // Made after the pixels have gone to GL.
    // If both frames knew their corners, or neither did, the comparison below would prove nothing.
    ASSERT_TRUE(known->cornerReach() && !unknown->cornerReach());

    for (uint64_t seed = 1; seed <= 12; ++seed) {
        const Picture culled = pictureOfPanels(known, seed), whole = pictureOfPanels(unknown, seed);
        // Bytes may differ by up to 3, so that rounding does not count as a change.
        EXPECT_TRUE(std::ranges::equal(culled.image().bytes(), whole.image().bytes(),
                                       [](int a, int b) { return std::abs(a - b) <= 3; }))
            << "seed " << seed;
    }
}

TEST_F(Rendering, WhatAPanelHidesWholeCostsNoCall) {
    const auto panel = make<NineSlice>(make<SpriteFrame>(panelTexture()));
    panel->setPreferredSize({300, 300});
    // The box lies wholly beneath the opaque part of the panel, so the panel is all that is drawn.
    scene->addChild(box({10, 10, 50, 50}, kRed));
    scene->addChild(panel);
    EXPECT_EQ(Picture::of(*scene, {200, 200}).drawCalls(), 1);
}

TEST_F(Rendering, DrawsToAViewportOfTheSurfaceWithACustomProgram) {
    ASSERT_TRUE(Surface::open({.size = {8, 8}, .offscreen = true}));
    std::string messages;
    // Passes positions through unchanged. The green still fills the view, so they arrive already
    // projected.
    constexpr std::string_view kVertexShader = "attribute vec4 a_position; void main() { gl_Position = a_position; }";
    EXPECT_FALSE(ShaderProgram::build(kVertexShader, "nonsense", messages));
    EXPECT_FALSE(messages.empty());
    auto program = ShaderProgram::build(kVertexShader, "void main() { gl_FragColor = vec4(0, 1, 0, 1); }", messages);
    ASSERT_TRUE(program);
    const ShaderState green(std::move(program));

    const Quad everything{{0, 0}, {3, 2}, {}, {}};
    Renderer renderer;
    // The view of 3 by 2 points is placed at (2, 1) on the larger surface, and the pixels read at
    // the end are those of this view.
    renderer.begin({flatProjection({3, 2}), {2, 1, 3, 2}}, withAlpha(kBlue));
    // The mask is inverted: what is drawn before beginClipped marks the pixel that the green must
    // spare, and blue remains there.
    renderer.beginMask(true, 1);
    box({0, 0, 1, 1}, kWhite)->visit(renderer, Mat4{1});
    renderer.beginClipped();
    renderer.drawQuads({.shader = &green}, Mat4{1}, {&everything, 1}, withAlpha(kWhite));
    renderer.endClip();
    clipOf(box({2, 1, 1, 1}, kWhite), box({0, 0, 9, 9}, kRed))->visit(renderer, Mat4{1});
    renderer.end();
    EXPECT_EQ(textOf(renderer.readPixels()), textOf(imageOf({"GGR", "BGG"})));
}

}  // namespace
}  // namespace quorrix::test
