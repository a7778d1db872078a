/*
 * Loads small scenes and checks how attribute values reach engine nodes, how they read back, and
 * which other state they change, from plain geometry to labels, sprites, clipping and particles.
 * The fixture builds the scene around one main node; a test then changes values through that
 * node's record with set(), or applies a stored value again with updateEngineNodeAttribute, and
 * looks at the engine node. Another load replaces the player, so references from an earlier one
 * should not be used after it. Tests whose effect depends on a running node call run() in between.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "SampleArt.h"
#include "engine/audio/Audio.h"
#include "engine/display/ColorLayer.h"
#include "engine/display/Sprite.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/nodes/Director.h"
#include "scene/attributes/JXAAttribute.h"
#include "scene/components/AttributeTable.h"
#include "scene/components/Defaults.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXANodeData.h"
#include "scene/widgets/JXAClippingNode.h"
#include "scene/widgets/JXAEditBox.h"
#include "scene/widgets/JXALabel.h"
#include "scene/widgets/JXAScale9Sprite.h"
#include "scene/widgets/containers/JXAParticleSystemContainer.h"
#include "support/LogCapture.h"
#include "support/Picture.h"
#include "support/SceneDraft.h"

namespace quorrix::JXANIM {
namespace {

using test::Picture;
using test::SceneDraft;
using Fields = std::vector<SceneDraft::Field>;

/// Each case loads a scene whose first node is named "it".
class Attribute : public testing::Test, public JXAnimNodeDelegate {
protected:
    // Has to come before the first load, since the scenes refer to their art by file name.
    Attribute() { test::installSampleArt(); }

    // Replaces player_ and returns the engine node of the new scene's main node. The fixture is
    // passed as the delegate at load time, so callbacks fired while the scene is being built are
    // recorded too. The cast is to a reference and throws when the node has another type, so a
    // wrong T fails the test at once.
    template <typename T = Node>
    T& load(enNodeType type, Fields fields = {}, std::vector<SceneDraft::Item> children = {}) {
        player_ = SceneDraft{.nodes = {{type, "it", std::move(fields), std::move(children)}}}.load(this);
        return dynamic_cast<T&>(*record().node());
    }

    // Looks the node up on each call, so it follows player_ after another load.
    JXANodeData& record() { return *player_->getNodeDataByName("it"); }
    void set(Attr id, const JXAValue& value) { record().setAttribute(id, value); }

    // Puts the player into a scene and makes that the running one. A load alone leaves the node
    // outside any running scene, which some attributes take notice of.
    void run() {
        const auto scene = make<Scene>();
        scene->addChild(player_);
        Director::getInstance().runScene(scene);
    }

    // Keeps the texts in the order they arrive, so tests can check how often a callback fired as
    // well as what it said.
    void onCallbackTrigger(JXAnimNode*, Node*, const std::string& text) override { callbacks_.push_back(text); }

    Ptr<JXAnimNode> player_;
    std::vector<std::string> callbacks_;
};

// Reads each field from the engine node into a fresh value and compares that with the record, so a
// value that was stored but never reached the node shows up as a difference.
TEST_F(Attribute, WhatASceneSetsReadsBackFromTheEngineNode) {
    // Fields in one row are applied to the same node, so none may disturb what another reads back.
    // Blend sources and destinations are given together, because a label ignores half a pair.
    const std::pair<enNodeType, Fields> cases[] = {
        {enNodeType::Node,
         {{Attr::ContentSize, Size{3, 4}},
          {Attr::Visible, false},
          {Attr::ZOrder, -2},
          {Attr::Scale, Vec3{2, 3, 4}},
          {Attr::Position, Vec3{5, 6, 7}},
          {Attr::SkewX, 8.f},
          {Attr::SkewY, 9.f},
          {Attr::AnchorPoint, Vec2{1, 0}},
          {Attr::Rotation, 30.f},
          {Attr::Rotation3D, Vec3{10, 20, 30}},
          {Attr::IgnoreAnchor, true},
          {Attr::Tag, 11},
          {Attr::CameraMask, 6},
          {Attr::Opacity, 12},
          {Attr::CascadeOpacity, true},
          {Attr::Color, Color3B{1, 2, 3}}}},
        {enNodeType::Node, {{Attr::CascadeColor, true}}},
        {enNodeType::Label,
         {{Attr::LabelDimensions, Size{90, 20}},
          {Attr::LabelMaxLineWidth, 99},
          {Attr::LabelHAlign, 2},
          {Attr::LabelVAlign, 1},
          {Attr::LabelBlendSrc, 774},
          {Attr::LabelBlendDst, 768},
          {Attr::LabelClipMargin, 1}}},
        {enNodeType::Sprite, {{Attr::SpriteFlipX, 1}, {Attr::SpriteBlendSrc, 774}, {Attr::SpriteBlendDst, 768}}},
        {enNodeType::Sprite, {{Attr::SpriteFlipY, 1}}},
        {enNodeType::Scale9Sprite,
         {{Attr::SliceInsetLeft, 1.f},
          {Attr::SliceInsetTop, 2.f},
          {Attr::SliceInsetRight, 3.f},
          {Attr::SliceInsetBottom, 4.f},
          {Attr::SliceFlipY, true},
          {Attr::SliceSize, Size{50, 60}}}},
        {enNodeType::Layer, {{Attr::LayerTouchEnabled, true}, {Attr::LayerSwallow, false}}},
        {enNodeType::ColorLayer,
         {{Attr::GradientBlendSrc, 774},
          {Attr::GradientBlendDst, 768},
          {Attr::GradientStart, Color4B{1, 2, 3, 4}},
          {Attr::GradientEnd, Color4B{5, 6, 7, 8}},
          {Attr::GradientAngle, 90.f}}},
        {enNodeType::Particle,
         {{Attr::ParticleFile, "sparks.plist"},
          {Attr::ParticleSource, Vec2{1, 2}},
          {Attr::ParticleAutoRemove, true},
          {Attr::ParticlePositionType, 2},
          {Attr::ParticlePlay, false},
          {Attr::ParticleBlendSrc, 774},
          {Attr::ParticleBlendDst, 768},
          {Attr::ParticlePlayOnce, true}}},
        {enNodeType::EditBox, {{Attr::EditText, "typed"}}},
        {enNodeType::RichText,
         {{Attr::RichText, "words"},
          {Attr::RichFontSize, 14.f},
          {Attr::RichFontName, "letters.fnt"},
          {Attr::RichColor, Color4B{1, 2, 3, 4}},
          {Attr::RichFixedWidth, 50.f},
          {Attr::RichFixedHeight, 60.f},
          {Attr::RichLineHeight, 7.f},
          {Attr::RichKerning, 2.f},
          {Attr::RichHAlign, 2},
          {Attr::RichVAlign, 0}}},
    };
    for (const auto& [type, fields] : cases) {
        Node& node = load(type, fields);
        for (const auto& field : fields) {
            const AttributeInfo& attribute = *findAttribute(field.id);
            // Makes a value of the kind that belongs to this attribute, for the engine node's
            // state to be read into.
            const auto read = attribute.makeValue();
            JXAAttribute::updateAttributeFromNode(&node, field.id, read.get(), nullptr);
            EXPECT_EQ(read->compare(record().attribute(field.id)), 0) << attribute.name << " is " << read->toString();
        }
    }
}

// Tries each combination without regard to whether it makes sense. Apart from the matrix check,
// the test passes by getting through without a crash.
TEST_F(Attribute, AnyIdOnAnyNodeWithAnyKindOfValueIsHarmless) {
    const test::LogCapture quiet;
    // Node types are walked by number, so a type placed after RichText would not be covered.
    for (int type = 1; type <= static_cast<int>(enNodeType::RichText); ++type) {
        Node& node = load(static_cast<enNodeType>(type));
        JXAComponent* component = record().componentOrder().front();
        // Runs from None to one past RichVAlign, so ids outside the named range are tried at both
        // ends.
        for (Attr id = Attr::None; id <= Attr::RichVAlign + 1; id = id + 1) {
            JXAString text("nothing.png");
            JXAInt number(-7);
            JXAMat4 matrix(Mat4{2});
            for (JXAValue* value : std::initializer_list<JXAValue*>{&text, &number, &matrix, nullptr}) {
                JXAAttribute::updateAttributeToNode(&node, id, value, nullptr, false, nullptr);
                // The second call supplies the component and the record that the first leaves out,
                // so both ways of calling are tried with each value, null included.
                JXAAttribute::updateAttributeToNode(&node, id, value, component, true, &record());
                JXAAttribute::updateAttributeFromNode(&node, id, value, nullptr);
            }
            // No attribute here may write into a matrix. The text and the number go unchecked,
            // since a read may rightly fill them.
            EXPECT_EQ(matrix.get(), Mat4{2});
        }
    }
}

TEST_F(Attribute, ANewSizeMovesThePinnedChildren) {
    // The child sits at 90 in a parent 100 wide, which leaves 10 to the right edge. When the
    // parent grows to 300, keeping that gap puts it at 300 - 10 = 290.
    const Fields pinnedRight = {{Attr::Position, Vec3{90, 0, 0}},
                                {Attr::PinRight, 1},
                                {Attr::LayoutPosition, Vec2{90, 0}},
                                {Attr::LayoutParentSize, Size{100, 0}}};
    load(enNodeType::Node, {{Attr::ContentSize, Size{100, 10}}}, {{enNodeType::Node, "child", pinnedRight}});
    set(Attr::ContentSize, JXASize({300, 10}));
    EXPECT_EQ(player_->getNodeByName("child")->getPositionX(), 290);
}

TEST_F(Attribute, ABlendPairNeedsBothMembers) {
    // Only the source is given, so the label keeps its normal blending instead of combining 774
    // with a guessed destination.
    EXPECT_EQ(load<Label>(enNodeType::Label, {{Attr::LabelBlendSrc, 774}}).getBlend(), kBlendNormal);
}

TEST_F(Attribute, TheGradientAngleTurnsCounterClockwiseAndReadsBackWithoutItsSign) {
    auto& layer = load<GradientLayer>(enNodeType::ColorLayer, {{Attr::GradientAngle, -90.f}});
    // At -90 degrees the direction points straight down, so y is -1.
    EXPECT_FLOAT_EQ(layer.getDirection().y, -1);
    // Overwrites the stored -90 with what the layer reports. The sign is lost on the way, which is
    // why the round-trip table above uses a positive angle.
    record().updateAttributeFromNode();
    EXPECT_FLOAT_EQ(record().attribute(Attr::GradientAngle)->floatValue(), 90);
}

TEST_F(Attribute, ACallbackReachesTheDelegateEveryTimeItIsApplied) {
    load(enNodeType::Node, {{Attr::Callback, "ping"}});
    // The load has already fired the callback once. Applying the unchanged value fires it again,
    // so there is no check for a repeated value.
    record().updateEngineNodeAttribute(Attr::Callback, false);
    EXPECT_THAT(callbacks_, testing::ElementsAre("ping", "ping"));
}

TEST_F(Attribute, TouchAttributesInstallOneListener) {
    const Node& node = load(enNodeType::Node, {{Attr::TouchTag, "first"}, {Attr::TouchSwallow, false}});
    set(Attr::TouchTag, JXAString("second"));
    // Two touch attributes and a later change of tag share one listener, and the new tag leaves
    // the swallow setting from the load as it was.
    EXPECT_EQ(node.getListeners().size(), 1u);
    EXPECT_EQ(record().touchTag(), "second");
    EXPECT_FALSE(record().getTouchListener()->swallows);
}

TEST_F(Attribute, ASoundIsOnlyAskedForWhileThePlayerRuns) {
    const test::LogCapture log;
    load(enNodeType::Node, {{Attr::SoundFile, "absent.mp3"}, {Attr::SoundPlay, true}});
    run();
    // Neither the load nor entering the running scene asks for the sound. The missing file's name
    // in the log is what gives a request away, and it appears only once SoundPlay is applied to
    // the running node.
    EXPECT_FALSE(log.contains("absent.mp3"));
    record().updateEngineNodeAttribute(Attr::SoundPlay, false);
    EXPECT_TRUE(log.contains("absent.mp3"));
}

TEST_F(Attribute, AnActionRunsWhenTheBundleHoldsIt) {
    const test::LogCapture quiet;
    // The entry must exist before the load, because the action is looked up and started while the
    // scene is being built. A lasting delay is still running when the actions are counted.
    JXACreator::getInstance()->addDataEntry("wait.act", R"({"type": "delaytime", "duration": 1})");
    EXPECT_EQ(load(enNodeType::Node, {{Attr::Action, "wait.act"}}).getNumberOfRunningActions(), 1);
    EXPECT_EQ(load(enNodeType::Node, {{Attr::Action, "absent.act"}}).getNumberOfRunningActions(), 0);
}

TEST_F(Attribute, ALabelShowsTheLocalisedTextOrElseItsKey) {
    const test::LogCapture log;
    // The text comes before its file in the field list, yet the label ends up with the
    // translation, so the result does not hang on that order.
    auto& label = load<Label>(enNodeType::Label, {{Attr::LabelText, "hello"}, {Attr::LabelTextFile, "texts.txt"}});
    EXPECT_EQ(label.getString(), "Olá");
    set(Attr::LabelText, JXAString("goodbye"));
    // The file has no entry for goodbye, so the key itself is shown and the log mentions it.
    EXPECT_EQ(label.getString(), "goodbye");
    EXPECT_TRUE(log.contains("goodbye"));
}

TEST_F(Attribute, LabelDimensionsAreNeverNegativeAndHaveNoHeightWithoutAWidth) {
    // Negative sides become 0, so (120, -3) gives (120, 0). A width of 0 also drops the height, so
    // (0, 40) gives (0, 0).
    const std::pair<Size, Size> cases[] = {{{0, 40}, {0, 0}}, {{-5, -5}, {0, 0}}, {{120, -3}, {120, 0}}};
    for (const auto& [given, taken] : cases) {
        EXPECT_EQ(load<Label>(enNodeType::Label, {{Attr::LabelDimensions, given}}).getDimensions(), taken);
    }
}

TEST_F(Attribute, ABitmapFontIsTintedAndSpacedByTheTextScale) {
    setContentScale(2);
    const Fields font = {{Attr::FontType, 2},
                         {Attr::BitmapFontFile, "letters.fnt"},
                         {Attr::BitmapFontLineHeight, 12.f},
                         {Attr::BitmapFontKerning, 1.f},
                         {Attr::LabelColor, Color4B{10, 20, 30, 40}}};
    // The scale is the content scale of 2 divided by the scene's pixel rate, with a rate of 0
    // counting as 1. A line height of 12 thus becomes 24 at rate 1 and stays 12 at rate 2.
    const std::pair<int, float> scaleByPixelRate[] = {{1, 2}, {2, 1}, {0, 2}};
    for (const auto& [pixelRate, scale] : scaleByPixelRate) {
        // Loaded directly, because the fixture's load() has no way to pass a pixel rate.
        const auto player = SceneDraft{.nodes = {{enNodeType::Label, "it", font}}, .pixelRate = pixelRate}.load();
        const Label& label = *player->getNodeByName<Label>("it");
        EXPECT_EQ(label.getLineHeight(), 12 * scale);
        EXPECT_EQ(label.getAdditionalKerning(), scale);
        EXPECT_EQ(label.getColor(), (Color3B{10, 20, 30}));
        // The label colour has an alpha of 40, but only its red, green and blue are used for the
        // tint.
        EXPECT_EQ(label.getOpacity(), 255);
    }
}

TEST_F(Attribute, EachLabelEffectPaintsItsOwnColour) {
    // Sets the colours of shadow, outline and glow in each case and lets only the effect number
    // differ, so a colour that shows up must come from the chosen effect. The text is black and
    // cannot be mistaken for any of them.
    const auto paints = [this](int effect, Size shadowOffset, Color3B color) {
        load(enNodeType::Label, {{Attr::Position, Vec3{50, 50, 0}},
                                 {Attr::LabelText, "HH"},
                                 {Attr::SystemFontSize, 50},
                                 {Attr::LabelEffect, effect},
                                 {Attr::ShadowOffset, shadowOffset},
                                 {Attr::OutlineWidth, 3},
                                 {Attr::ShadowColor, Color4B{255, 0, 0, 255}},
                                 {Attr::OutlineColor, Color4B{0, 255, 0, 255}},
                                 {Attr::GlowColor, Color4B{0, 0, 255, 255}},
                                 {Attr::LabelColor, withAlpha(kBlack)}});
        return Picture::of(*player_, {100, 100}).count(color, 200) > 0;
    };
    EXPECT_TRUE(paints(0, {6, -6}, rgb(0xff0000)));
    // Without an offset no red is seen, even though effect 0 is chosen.
    EXPECT_FALSE(paints(0, {0, 0}, rgb(0xff0000)));
    EXPECT_TRUE(paints(1, {6, -6}, rgb(0x00ff00)));
    // The shadow's offset and colour are set here too, but they stay without effect while the
    // outline is chosen.
    EXPECT_FALSE(paints(1, {6, -6}, rgb(0xff0000)));
    EXPECT_TRUE(paints(2, {6, -6}, rgb(0x0000ff)));
}

TEST_F(Attribute, ASpriteTakesTheSizeOfItsImageUnlessItTiles) {
    const test::LogCapture quiet;
    // Unlike the size of any image below, so a kept size cannot be confused with one taken from an
    // image.
    const Size stored{300, 300};
    // Repeating alone does not keep the stored size: tile.png does, while plain.png still becomes
    // 10 by 10. A name in the wrong case counts as a missing image and leaves the size alone.
    const struct {
        const char* image;
        bool repeat;
        Size size;
    } cases[] = {
        {"plain.png", false, {10, 10}}, {"plain.png", true, {10, 10}}, {"tile.png", false, {8, 16}},
        {"tile.png", true, stored},     {"gem.png", false, {20, 30}},  {"PLAIN.PNG", false, stored},
        {"absent.png", false, stored},
    };
    for (const auto& [image, repeat, size] : cases) {
        const Node& sprite = load(enNodeType::Sprite, {{Attr::ContentSize, stored},
                                                       {Attr::SpriteImage, image},
                                                       {Attr::SpriteRepeat, repeat},
                                                       {Attr::SpriteSheet, "sheet.plist"}});
        EXPECT_EQ(sprite.getContentSize(), size) << image;
        // The new size must reach the record as well as the engine node.
        EXPECT_EQ(record().attribute(Attr::ContentSize)->sizeValue(), size) << image;
    }
}

TEST_F(Attribute, ASpriteTakesTheSameImageFileAgainOnlyOnReload) {
    Node& sprite = load(enNodeType::Sprite, {{Attr::SpriteImage, "plain.png"}});
    // An odd size serves as a marker: it survives if the image is skipped and is replaced by 10 by
    // 10 if the image is taken again.
    sprite.setContentSize({1, 1});
    record().updateEngineNodeAttribute(Attr::SpriteImage, false);
    EXPECT_EQ(sprite.getContentSize(), (Size{1, 1}));
    record().updateEngineNodeAttribute(Attr::SpriteImage, true);
    EXPECT_EQ(sprite.getContentSize(), (Size{10, 10}));
    // The scene gave no ContentSize, so the image's size must be stored for this node alone and
    // not written into the shared default.
    EXPECT_EQ(defaultValueByAttribute(Attr::ContentSize)->sizeValue(), Size{});
}

TEST_F(Attribute, ANineSliceKeepsItsSizeAndInsetsWhenItsImageChanges) {
    const test::LogCapture log;
    auto& panel = load<NineSlice>(enNodeType::Scale9Sprite, {{Attr::SliceImage, "plain.png"},
                                                             {Attr::SliceInsetTop, 2.f},
                                                             {Attr::SliceSize, Size{80, 40}},
                                                             {Attr::SliceSheet, "sheet.plist"}});
    set(Attr::SliceImage, JXAString("panel.png"));
    // Checked before the missing image is set, so it proves that the load and the first change
    // logged nothing.
    EXPECT_EQ(log.text(), "");
    set(Attr::SliceImage, JXAString("absent.png"));
    // A missing image leaves the previous frame in place.
    EXPECT_EQ(panel.getFrame(), SpriteSheets::instance().frame("panel.png"));
    EXPECT_EQ(panel.getContentSize(), (Size{80, 40}));
    EXPECT_EQ(panel.getInsets(), Insets{.top = 2});
}

TEST_F(Attribute, SliceGuidesAreDashedAndOnlyDrawnWhileShown) {
    auto& panel = load<JXAScale9Sprite>(enNodeType::Scale9Sprite, {{Attr::SliceSize, Size{10, 2}}});
    // Relies on the outline being the panel's first child. The cast throws if another kind of node
    // is there.
    const auto& outline = dynamic_cast<DrawNode&>(*panel.getChildren().at(0));
    panel.update(0);
    EXPECT_TRUE(outline.isEmpty());

    panel.setLineVisibled(true);
    panel.update(0);
    ASSERT_FALSE(outline.isEmpty());
    // The panel is 10 wide, so a line drawn across it in one piece would have vertices near 0 and
    // 10 and fail. They must all lie between 3 and 7.
    for (const Vertex& vertex : outline.getVertices()) EXPECT_NEAR(vertex.position.x, 5, 2);
}

TEST_F(Attribute, AnEditBoxKeepsItsBackgroundFittedAndInset) {
    auto& box = load<JXAEditBox>(
        enNodeType::EditBox,
        {{Attr::ContentSize, Size{80, 20}}, {Attr::EditBackground, "tile.png"}, {Attr::EditInsets, Rect{1, 2, 3, 4}}});
    set(Attr::EditBackground, JXAString("plain.png"));
    EXPECT_EQ(box.getBackground()->getFrame()->size(), (Size{10, 10}));
    // The four numbers of the Rect are taken over as four insets in the same order, and they
    // outlast the change of image.
    EXPECT_EQ(box.getBackground()->getInsets(), (Insets{1, 2, 3, 4}));
    set(Attr::ContentSize, JXASize({100, 30}));
    // The background follows the box from 80 by 20 to 100 by 30, whatever the size of its image.
    EXPECT_EQ(box.getBackground()->getBoundingBox(), Rect(0, 0, 100, 30));
}

TEST_F(Attribute, OnlyANodeBelowAClippingNodeCanBeItsStencil) {
    const test::LogCapture log;
    auto& clip =
        load<JXAClippingNode>(enNodeType::ClippingNode, {{Attr::StencilName, "shape"}}, {{enNodeType::Node, "shape"}});
    run();
    Node* shape = player_->getNodeByName("shape");
    // Applying the same name again on a running node must leave the stencil in place and still
    // running.
    record().updateEngineNodeAttribute(Attr::StencilName, false);
    set(Attr::StencilScale, JXAVec3({2, 3, 1}));
    EXPECT_EQ(clip.getStencil(), shape);
    EXPECT_EQ(shape->getScale3D(), Vec3(2, 3, 1));
    EXPECT_TRUE(shape->isRunning());

    // The clipping node itself, a node above it and an unknown name are all refused. Setting shape
    // first gives each round a stencil to lose, so an empty one proves that the old stencil was
    // cleared.
    for (const char* name : {"it", "root", "absent"}) {
        set(Attr::StencilName, JXAString("shape"));
        set(Attr::StencilName, JXAString(name));
        EXPECT_FALSE(clip.getStencil()) << name;
    }
    EXPECT_TRUE(log.contains("its own stencil"));
}

TEST_F(Attribute, ParticlesFollowTheirPlaySwitches) {
    auto& particles = load<JXAParticleSystemContainer>(
        enNodeType::Particle,
        {{Attr::ParticleFile, "sparks.plist"}, {Attr::ParticlePlay, false}, {Attr::ParticlePlayOnce, false}});
    // Held across the switches below, which start and stop this same emitter.
    const ParticleEmitter* system = particles.getContentObject();
    EXPECT_FALSE(system->isEmitting());
    set(Attr::ParticlePlayOnce, JXABool(true));
    EXPECT_TRUE(system->isEmitting());
    set(Attr::ParticlePlay, JXABool(true));
    set(Attr::ParticlePlay, JXABool(false));
    EXPECT_TRUE(system->isEmitting()) << "play is not heard while play-once is on";
    set(Attr::ParticlePlayOnce, JXABool(false));
    // With play-once off the play switch counts again, and it was last set to false.
    EXPECT_FALSE(system->isEmitting());
    particles.setFile("sparks.plist");
    // Naming the file already in use keeps the emitter instead of building another.
    EXPECT_EQ(particles.getContentObject(), system);
}

TEST_F(Attribute, ParticlesComeAndGoWithThePlayersSwitch) {
    auto& particles = load<JXAParticleSystemContainer>(
        enNodeType::Particle, {{Attr::ParticleFile, "sparks.plist"}, {Attr::ParticleSource, Vec2{4, 5}}});
    player_->setLoadParticleSystem(false);
    EXPECT_EQ(particles.getChildrenCount(), 0);
    // With the emitter gone, the container reports this blend function.
    EXPECT_EQ(particles.getBlendFunc(), kBlendReplace);
    player_->setLoadParticleSystem(true);
    // Fetched anew, because switching off removed the earlier emitter. The new one gets its source
    // position from the scene's value again.
    EXPECT_EQ(particles.getContentObject()->getSourcePosition(), Vec2(4, 5));
}

}  // namespace
}  // namespace quorrix::JXANIM
