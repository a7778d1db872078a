/*
 * Tests the way from a scene's YAML source to the picture on the screen. A test adds the files it
 * needs to a project, and `show` compiles them, loads the result and puts the player on the stage.
 * The checks then look at drawn pixels, node positions and the names that the fixture heard as the
 * player's delegate. The last test does without the fixture and goes through the built content
 * instead.
 */
#include <gmock/gmock.h>

#include "content/source/Sources.h"
#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "preview/Stage.h"
#include "scene/SampleArt.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNodeDelegate.h"
#include "support/LogCapture.h"
#include "support/Picture.h"
#include "tools/ContentProject.h"

namespace quorrix::test {
namespace {

using content::putOnStage;
using content::runFor;
using JXANIM::JXAnimNode;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Size kPhone{375, 667};
constexpr Color3B kRed = rgb(0xff0000);
constexpr Color3B kBlue = rgb(0x0000ff);

/// Compiles a scene and plays it in the real player.
class CompiledScene : public testing::Test, public JXANIM::JXAnimNodeDelegate {
protected:
    // Files that the scene refers to must be added to the project beforehand, since it is compiled
    // here. The delegate is set last, so `heard_` starts with what the player reports after it is
    // on the stage.
    void show(const std::string& source, Size window = kPhone, bool editors = false) {
        project_.add({{"scenes/test.yaml", source}});
        ASSERT_THAT(project_.compile(editors), IsEmpty());
        ASSERT_TRUE(content::useBuiltContent(project_.output(), "pt"));
        player_ = putOnStage("test", window);
        ASSERT_NE(player_, nullptr);
        player_->setDelegate(this);
    }

    Node& node(const char* name) const { return *player_->getNodeByName(name); }
    // A node's position is given in its parent's space, so the parent does the conversion. The
    // node must exist and have a parent.
    Vec2 placeOf(const char* name) const {
        return node(name).getParent()->convertToWorldSpace(node(name).getPosition());
    }
    // Samples the middle of the phone-sized window, so it suits scenes shown without a window size
    // of their own.
    Color3B colorInTheMiddle() const { return Picture::ofScene(1).at(kPhone.vec() / 2.f).rgb(); }

    void onAnimationCompleted(JXAnimNode*, const std::string& name) override { heard_.push_back(name); }
    void onTouchUp(JXAnimNode*, Event*, Node*, const std::string& tag) override { heard_.push_back(tag); }

    ContentProject project_;
    JXAnimNode* player_ = nullptr;
    std::vector<std::string> heard_;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

// Three squares share one centre: red of 80 from the nested scene, blue of 40, and green of 60
// that asks for depth 0.
TEST_F(CompiledScene, ChildrenOfANestedSceneLieOverItUnlessTheyAskForItsDepth) {
    show(R"(
screen: true
children:
  - scene: {size: [80, 80], children: [{fill: "#ff0000", size: 80}]}
    children:
      - {name: over, fill: "#0000ff", size: 40}
      - {fill: "#00ff00", size: 60, z: 0})");
    EXPECT_EQ(colorInTheMiddle(), kBlue);
    node("over").setVisible(false);
    // Red and not green shows that the square with depth 0 lies under the nested scene, although
    // it is listed after it.
    EXPECT_EQ(colorInTheMiddle(), kRed);
}

// The shader mixes the tint with the image by `u_share`: 0 shows the tint alone, 1 the image
// alone.
TEST_F(CompiledScene, UniformsAreSetAndAnimatedByName) {
    project_.add({{"images/dot.svg",
                   "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                   "<rect width='4' height='4' fill='blue'/></svg>"},
                  {"files/plain.vsh", kPlainVertexShader},
                  {"files/mix.fsh", R"(precision mediump float; varying vec2 v_uv;
                      uniform mat3 unused; uniform sampler2D u_image; uniform vec4 u_tint; uniform float u_share;
                      void main() { gl_FragColor = mix(u_tint, texture2D(u_image, v_uv), u_share); })"}});
    show(R"(
screen: true
children:
  - name: face
    fill: red
    size: 50
    shader: {vertex: plain.vsh, fragment: mix.fsh, u_tint: [0, 1, 0, 1], u_image: dot}
animations:
  default: {}
  fade: {face.shader.u_share: {0: 0, 0.1: 1}}
skins:
  red: {face.shader.u_tint: [1, 0, 0, 1]})");
    // Nothing has set the share yet, so the green tint is seen.
    EXPECT_EQ(colorInTheMiddle(), rgb(0x00ff00));
    player_->playAnimation("fade");
    runFor(0.2f);
    // The fade ended after 0.1 seconds with a share of 1, which leaves only the blue image.
    EXPECT_EQ(colorInTheMiddle(), kBlue);
    player_->playAnimation("default");
    player_->useSkin("red");
    // Red needs both steps: the default animation takes the share back to 0, and the skin changes
    // the tint.
    EXPECT_EQ(colorInTheMiddle(), kRed);
}

TEST_F(CompiledScene, ShowsModelsSkeletonsMapsAndWhatACameraSees) {
    project_.add({{"files/cube.obj", kCube},
                  {"files/slide.json", R"({"at": [[0, 0, 0], [0.1, 20, 0]]})"},
                  {"actions.yaml", "slide: {type: animate3d, fname: slide.json, end: 0.1}"},
                  {"files/arm.json", R"({"bones": [{"name": "arm"}], "parts": [{"bone": "arm", "image": "box_red.png"}],
                      "animations": {"lift": {"arm": {"at": [[0, 0, 0], [0.1, 0, 30]]}}}})"},
                  {"files/cave.json", R"({"tile": [8, 8], "legend": {"#": "box_blue.png"}, "layers": [["##"]]})"}});
    // Starts before the scene is loaded, so that complaints from loading count as well.
    const LogCapture log;
    show(R"(
screen: true
children:
  - {model: cube.obj, color: blue, scale: 2, action: slide, pin: bottom-left, at: [100, 100]}
  - {skeleton: arm.json, atlas: game, animation: lift, pin: bottom-left, at: [100, 200]}
  - {cameraMask: 3, pin: bottom-left, children: [{map: cave.json}]}
  - {name: mirror, size: 50, anchor: 0, pin: bottom-left, at: [200, 400]}
  - {camera: orthographic, screen: mirror, x: 1})");
    runFor(0.2f);
    Picture::ofScene(1);
    const Picture picture = Picture::ofScene(1);
    EXPECT_EQ(log.text(), "");
    // The model covers 40 by 40. The map is two tiles of 8 by 8, so 16 by 8, and is seen twice:
    // directly and in the mirror.
    EXPECT_EQ(picture.count(kBlue), 40 * 40 + 2 * 16 * 8);
    // A face 40 wide that covers x = 100 reaches 140 at most, so blue at 155 shows that the slide
    // has moved it.
    EXPECT_EQ(picture.at(155, 100).rgb(), kBlue);
    // The arm stands at y = 200, and the lift raises it by 30.
    EXPECT_EQ(picture.at(100, 230).rgb(), kRed);
    // This point is 12 to the right of the mirror's corner and 4 above it, within the 16 by 8 of
    // the map.
    EXPECT_EQ(picture.at(212, 404).rgb(), kBlue);
}

// The window is larger than the phone, 500 by 800, so a place that were fixed from one corner or
// from the phone's size would come out wrong.
TEST_F(CompiledScene, NodesKeepTheirDistanceFromTheirPins) {
    show(R"(
screen: true
children:
  - {name: corner, pin: top-right, at: [-10, -20]}
  - {name: middle, at: [30, -40]}
  - {name: mover, pin: top, animations: {default: {y: {0: 0, 0.1: -50}}}}
  - name: bar
    panel: box_red
    size: [343, 40]
    y: 100
    stretch: x
    children: [{name: end, pin: right, x: -5}]
  - {name: ground, fill: blue, stretch: both}
)",
         {500, 800});
    player_->playAnimation("default");
    runFor(0.2f);
    // The top right corner is (500, 800), and the offset is (-10, -20).
    EXPECT_THAT(placeOf("corner"), IsAt(490, 780));
    // Without a pin the offset counts from the middle, (250, 400).
    EXPECT_THAT(placeOf("middle"), IsAt(280, 360));
    // An animated y counts from the pin too: 800 - 50 = 750.
    EXPECT_THAT(placeOf("mover"), IsAt(250, 750));
    // The stretched bar is 468 wide around x = 250, so its right edge is at 484, and 5 less is
    // 479. Its y is 400 + 100.
    EXPECT_THAT(placeOf("end"), IsAt(479, 500));
    // The bar keeps its margins: the window is 125 wider than the phone's 375, and 343 + 125 =
    // 468.
    EXPECT_EQ(node("bar").getContentSize(), (Size{468, 40}));
    EXPECT_EQ(node("ground").getContentSize(), (Size{500, 800}));
}

TEST_F(CompiledScene, SkinsOutlastAnimationsAndDefaultRestoresTheRest) {
    show(R"(
children: [{name: face, sprite: box_red, size: [40, 40]}]
skins: {cold: {face.sprite: box_blue}}
animations: {default: {}, disappear: {face.scale: {0: 1, 0.2: 0}}}
)");
    EXPECT_EQ(colorInTheMiddle(), kRed);
    player_->useSkin("cold");
    player_->playAnimation("disappear");
    // No time has passed since the animation began, so the face has its full size, and starting an
    // animation has not taken the skin off.
    EXPECT_EQ(Picture::ofScene(1).count(kBlue), 40 * 40);
    runFor(0.25f);
    // At scale 0 nothing is left of the face, and the background shows.
    EXPECT_EQ(colorInTheMiddle(), kBlack);
    player_->playAnimation("default");
    // The default animation brings the scale back but leaves the skin on; only the default skin
    // takes that off.
    EXPECT_EQ(Picture::ofScene(1).count(kBlue), 40 * 40);
    player_->useSkin("default");
    EXPECT_EQ(colorInTheMiddle(), kRed);
    EXPECT_THAT(heard_, ElementsAre("disappear"));
}

TEST_F(CompiledScene, AnAnimationWithoutKeysEndsAfterItsLength) {
    show("animations: {wait: {length: 0.5}}");
    player_->playAnimation("wait");
    runFor(0.45f);
    // The two runs add up to the length of 0.5, so the end must be reported in the second one and
    // not before.
    EXPECT_THAT(heard_, IsEmpty());
    runFor(0.05f);
    EXPECT_THAT(heard_, ElementsAre("wait"));
}

TEST_F(CompiledScene, EasesShapeTheWayToAKeyAndLikeFollowsANode) {
    // The loop makes four nodes, each named after its ease, that go from 0 to 100 in one second.
    show(R"(
children:
  - {for: {ease: [in, out, back, step]}, name: $ease, animations: {go: {x: {0: 0, 1 $ease: 100}}}}
  - {name: goal}
  - {name: follower, animations: {go: {at: {0: [0, 0], 1: like goal}, rotation: 90}}}
)");
    // Set before the animation starts, so that the follower has a goal to move to.
    node("goal").setPosition({0, 60});
    player_->playAnimation("go");
    runFor(0.5f);
    // Halfway, a quadratic ease has covered 0.5 * 0.5 = 0.25 of the way, and its reverse 0.75.
    EXPECT_NEAR(node("in").getPosition().x, 25, 1.5);
    EXPECT_NEAR(node("out").getPosition().x, 75, 1.5);
    // This ease overshoots its key on the way, so it is past 100 before the time is up.
    EXPECT_GT(node("back").getPosition().x, 105);
    // A step holds the old value until the key itself is reached, as the check after the second
    // run shows.
    EXPECT_EQ(node("step").getPosition().x, 0);
    // Halfway from 0 to the goal's y of 60.
    EXPECT_NEAR(node("follower").getPosition().y, 30, 1);
    // A value without times holds from the start, so there is no turning on the way to 90.
    EXPECT_EQ(node("follower").getRotation(), 90);
    runFor(0.5f);
    EXPECT_EQ(node("step").getPosition().x, 100);
}

TEST_F(CompiledScene, TextsFollowTheLanguageAndEditorsTheOption) {
    show(
        "children: [{name: go, text: txt_go}, {name: plain, label: txt_go, visible: $editors}, {if: $editors, name: "
        "tool}]",
        kPhone, true);
    // A text is looked up in the language that `show` loads, "pt", while a label keeps what is
    // written.
    EXPECT_EQ(player_->getNodeByName<Label>("go")->getString(), "Vamos\nlá");
    EXPECT_EQ(player_->getNodeByName<Label>("plain")->getString(), "txt_go");
    EXPECT_TRUE(node("plain").isVisible());
    EXPECT_TRUE(player_->isNameExist("tool"));
}

TEST_F(CompiledScene, AKitButtonAnswersAPressAndReportsItsName) {
    project_.add({{"includes.yaml", content::readFile(sourceFolder() + "/content/kit/includes/buttons.yaml")}});
    show("children: [{use: pressable, name: go, size: [100, 50], face: [{panel: box_red, size: [100, 50]}]}]");
    const auto width = [] { return Picture::ofScene(1).inkBounds().size.width; };
    // The button is 100 wide, so its edge is 50 from the middle and this touch is just inside.
    const Vec2 nearTheEdge = kPhone.vec() / 2.f + Vec2(48, 0);
    Input& input = Director::getInstance().getInput();

    input.dispatchTouch(TouchPhase::Began, nearTheEdge);
    runFor(0.2f);
    // The pressed face reaches only 47 from the middle, so the finger at 48 is now outside what is
    // drawn. The release there must still count as a press.
    EXPECT_NEAR(width(), 94, 1);
    input.dispatchTouch(TouchPhase::Ended, nearTheEdge);
    runFor(0.3f);
    EXPECT_NEAR(width(), 100, 1);
    EXPECT_THAT(heard_, ElementsAre("go"));
}

TEST_F(CompiledScene, ActionsAndParticlesAreReadByTheEngine) {
    project_.add(
        {{"actions.yaml", "hop: {type: repeat, times: 2, children: [{type: moveby, x: 2.5, duration: 0.1}]}"},
         {"particles.yaml", "puff: {image: box_blue, count: 1, duration: 0, life: 9, startSize: 30, endSize: 30}"}});
    show("children: [{name: hopper, action: hop}, {particles: puff}]");
    runFor(0.3f);
    // Two rounds of 2.5 make 5. They take 0.2 seconds, so the action is over by now.
    EXPECT_FLOAT_EQ(node("hopper").getPosition().x, 5);
    // The single particle outlives the run, and at a size of 30 it covers the middle.
    EXPECT_EQ(colorInTheMiddle(), kBlue);
}

TEST_F(CompiledScene, WidgetsArriveWhole) {
    project_.add({{"fonts.yaml", content::readFile(sourceFolder() + "/content/kit/fonts.yaml")}});
    const LogCapture log;
    show(R"(
children:
  - {scroll: vertical, size: [50, 50], x: 100, content: {size: [50, 200]}}
  - {edit: box_red, size: [80, 30], y: 100, value: "7"}
  - {rich: words, y: 200}
  - {name: spaced, label: spaced, line_height: 30, outline: 1, y: -200}
  - clip: mask
    children: [{name: mask, sprite: box_red}, {fill: blue, size: [300, 300]}]
)");
    // The blue square is far larger than the mask, so this count is the area that the mask lets
    // through.
    EXPECT_EQ(Picture::ofScene(2).count(kBlue), 40 * 20);
    // A single line is as high as the line height; the outline adds nothing.
    EXPECT_EQ(player_->getNodeByName("spaced")->getContentSize().height, 30);
    EXPECT_EQ(log.text(), "");
}

// The ball drops onto the flat middle part of the chain at height 0. The sign hangs between two
// fixed bodies, each 64 to the side and 64 above.
TEST_F(CompiledScene, BodiesRestOnAChainOrHangFromTheirJoints) {
    show(R"(
children:
  - {body: {bodyType: static, restitution: 0, chain: [[-9, 5], [-5, 0], [-2, 0], [2, 0], [9, 5]]}}
  - {name: ball, y: 96, body: {shape: circle, radius: 0.5, restitution: 0}}
  - {name: post, at: [0, 320], body: {bodyType: static, polygon: [[0, 0], [1, 0], [0, 1]]}}
  - {name: hook, at: [128, 320], body: {bodyType: static}}
  - {name: sign, at: [64, 256], body: {}, distance_joint: [{otherBody: post}, {otherBody: hook}]}
)");
    player_->enableBox2d(true);
    runFor(2);
    // The ball's radius of 0.5 is 16 points, so it rests with its centre that far above the chain.
    // Without restitution it does not bounce.
    EXPECT_NEAR(node("ball").getPositionY(), 16, 1);
    EXPECT_NEAR(glm::distance(node("sign").getPosition(), {64, 256}), 0, 1);
    // Each entry in the list becomes a joint of its own.
    EXPECT_EQ(player_->getNodeDataByName("sign")->getJointCount(JXANIM::enComponentType::DistanceJoint), 2);
}

TEST(BuiltContent, EverySceneLoadsAndPlaysWithoutComplaint) {
    content::Problems problems;
    const auto scenes = content::Sources(sourceFolder() + "/content", false, problems).files("scenes");
    // With no scenes the loop below would check nothing and the test would pass.
    ASSERT_THAT(scenes, testing::Not(IsEmpty()));
    ASSERT_TRUE(content::useBuiltContent(contentFolder(), "zh-Hans"));
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.path);
        // A new log for each scene, so that a complaint is reported under the path in the trace.
        const LogCapture log;
        JXAnimNode* player = putOnStage(scene.name.stem(), kPhone);
        // This ends the whole test, whereas a complaint in the log lets the remaining scenes run.
        ASSERT_NE(player, nullptr);
        // The last skin stays on while the animations play.
        for (const auto& [name, skin] : player->skins()) player->useSkin(name);
        for (const auto& [name, animation] : player->animations()) {
            player->playAnimation(name);
            runFor(0.1f);
        }
        EXPECT_EQ(log.text(), "");
    }
}

}  // namespace
}  // namespace quorrix::test
