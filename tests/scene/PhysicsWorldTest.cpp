/*
 * Checks the physics world of a player: when it is created, how bodies and nodes take their places
 * from each other, how shapes are built, who shares a world, and what debug drawing shows.
 * simulate() shows a scene with stepping on, and placeOf() gives a node's place in meters within
 * the player, whatever the player's own position and scale. While stepping is off the bodies
 * follow the nodes; once it is on, the nodes follow the bodies after one step that only places
 * them. Nested scenes borrow the outer world unless they ask for their own.
 */
#include <cmath>
#include <memory>

#include "scene/PhysicsStage.h"
#include "scene/attributes/JXAAttribute.h"
#include "scene/widgets/containers/JXAnimNodeContainer.h"
#include "support/LogCapture.h"
#include "support/Picture.h"

namespace quorrix::JXANIM {
namespace {

using enum Attr;
using test::isAt;
using test::Picture;

/// Resting bodies keep a skin of about this much between them.
constexpr float kSkin = 0.03f;

class PhysicsWorld : public PhysicsStage {
protected:
    // `at` is in meters, like the place of a crate. With `ownWorld` false the bodies of the file
    // join the world of the outer player.
    static SceneDraft::Item nest(std::string name, const std::string& file, bool ownWorld, Vec2 at = {}) {
        return {enNodeType::AnimNode,
                std::move(name),
                {{Position, Vec3(at * kMeter, 0)}, {SceneFile, file}, {SceneOwnWorld, ownWorld}}};
    }
};

TEST_F(PhysicsWorld, ASceneWithoutBodiesMakesNoWorld) {
    SceneDraft{}.install("empty.jxe");
    simulate({.nodes = {nest("inner", "empty.jxe", true)}});
    step(2);
    // findb2World() only looks, while getb2World() creates a missing world. This check therefore
    // has to come before the one for gravity.
    EXPECT_EQ(player_->findb2World(), nullptr);
    EXPECT_EQ(player_->getChildrenCount(), 1);
    EXPECT_EQ(player_->getb2World()->GetGravity(), b2Vec2(0, -10));
}

TEST_F(PhysicsWorld, EveryShapeFallsAndRestsOnTheGround) {
    // The resting height is that of the node's anchor above the ground, so it is the depth of the
    // shape below that point: half the height of the box, the radius of the circle, and 0.25 for
    // the polygon, whose inner points vanish in the hull.
    const struct {
        const char* name;
        Fields shape;
        float restingHeight;
    } cases[] = {
        {"box", {{BodyBoxSize, Size{1, 2}}}, 1},
        {"circle", {{BodyShape, 1}, {BodyRadius, 0.75f}}, 0.75f},
        {"hull of a polygon", polygon({{0, 1}, {-1, -0.25f}, {0, 0}, {1, -0.25f}, {0, -0.25f}}), 0.25f},
        {"default polygon", {{BodyShape, 2}}, 0},
    };
    for (const auto& [name, shape, restingHeight] : cases) {
        SCOPED_TRACE(name);
        simulate({.nodes = {ground(), crate("thing", {2, 3}, shape)}});
        // Moving and scaling the player must not change what happens inside it. placeOf() converts
        // back to the player's own space.
        player_->setPosition(100, 50);
        player_->setScale(2);
        // Three seconds, enough to land and also to fall asleep.
        step(180);
        EXPECT_TRUE(isAt(placeOf("thing"), {2, restingHeight}, kSkin));
        EXPECT_FALSE(body("thing").IsAwake());
    }
}

TEST_F(PhysicsWorld, AChainCarriesBodiesWhicheverWayItRuns) {
    for (const float side : {1.f, -1.f}) {
        // A side of -1 mirrors a symmetric outline, which gives the same floor with its vertices
        // in reverse order. The flat part at height 1 carries shapes that reach 0.5 down, so both
        // rest at 1.5.
        Fields floor = chain({{-9 * side, 5}, {-3 * side, 1}, {3 * side, 1}, {9 * side, 5}});
        floor.push_back({BodyType, 0});
        simulate({.nodes = {crate("floor", {0, 0}, floor), crate("box", {-1, 3}),
                            crate("ball", {1, 3}, {{BodyShape, 1}, {BodyRadius, 0.5f}})}});
        step(120);
        EXPECT_TRUE(isAt(placeOf("box"), {-1, 1.5f}, kSkin));
        EXPECT_TRUE(isAt(placeOf("ball"), {1, 1.5f}, kSkin));
    }
}

TEST_F(PhysicsWorld, TheFirstStepOnlyPlacesAndTheOthersIgnoreTheFrameTime) {
    simulate({.nodes = {crate("box", {2, 1})}});
    EXPECT_EQ(body("box").GetPosition(), b2Vec2(2, 1));
    // Moves the node after its body was built. The first step has to take this place over, and
    // without any falling yet.
    node("box").setPosition(0, 0);
    step();
    EXPECT_EQ(body("box").GetPosition(), b2Vec2(0, 0));
    step(6, 5.0f);
    // Six steps of 1/60 s at 10 m/s² give -1 m/s. Had the frame time of 5 s counted, the speed
    // would be far greater.
    EXPECT_NEAR(body("box").GetLinearVelocity().y, -1, 1e-4);
}

TEST_F(PhysicsWorld, BodiesFollowTheirNodesUntilSteppingIsOn) {
    // With the anchor ignored for positioning, the node's position and its anchor point differ.
    // The body belongs at the anchor point, so mixing the two up shows.
    const Fields turned{{Rotation3D, Vec3(0, 0, 30)},
                        {BodyGravityScale, 0.f},
                        {ContentSize, Size{20, 20}},
                        {AnchorPoint, Vec2(0.5f)},
                        {IgnoreAnchor, true}};
    player_ =
        show({.nodes = {{enNodeType::Node, "arm", {{Rotation3D, Vec3(0, 0, 15)}}, {crate("box", {2, 0}, turned)}}}});
    // Would carry the body away if it were stepped. The node moves by its parent alone, and the
    // body has to go along.
    body("box").SetLinearVelocity({5, 5});
    node("arm").setPosition(64, 0);
    const Vec2 place = placeOf("box");
    step(3);
    EXPECT_TRUE(isAt({body("box").GetPosition().x, body("box").GetPosition().y}, place));
    // The turns of arm and box add up to 45 degrees. The sign changes because nodes count
    // clockwise and Box2D counterclockwise.
    EXPECT_NEAR(body("box").GetAngle(), glm::radians(-45.f), 1e-5);

    player_->enableBox2d(true);
    body("box").SetAngularVelocity(glm::radians(-60.f));
    step(10);
    EXPECT_TRUE(isAt(placeOf("box"), place));
    // Ten steps at 60 degrees a second add 10 to the node's own 30. The arm's 15 are not part of
    // it, since the rotation is relative to the parent.
    EXPECT_NEAR(node("box").getRotation(), 40, 1e-2);
}

TEST_F(PhysicsWorld, ABodyIsBuiltOnceAndReadsBack) {
    Fields fields = polygon({{0, 0}, {3, 0}, {0, 3}});
    fields.insert(fields.end(), {{BodyFriction, 0.5f},
                                 {BodyDensity, 2.f},
                                 {BodyGravityScale, 0.25f},
                                 {BodyAllowSleep, false},
                                 {BodyCenterOfMass, Vec2(9, 9)}});
    simulate({.nodes = {crate("wedge", {0, 0}, fields)},
              .animations = {{"change", 10, {{"wedge", BodyFriction, 0, 0.9f}, {"wedge", BodyGravityScale, 0, 7.f}}}}});
    player_->playAnimation("change");
    step(3);
    // The animation keys 0.9 at frame 0, but a built body keeps the values it was made with.
    EXPECT_EQ(body("wedge").GetFixtureList()->GetFriction(), 0.5f);
    // The triangle has an area of 3 * 3 / 2 = 4.5, which the density of 2 turns into 9.
    EXPECT_FLOAT_EQ(body("wedge").GetMass(), 9);

    // Changes the record only. Reading back then replaces it with what the body really has, which
    // is still false.
    record("wedge").setAttribute(BodyAllowSleep, JXABool(true));
    record("wedge").updateAttributeFromNode();
    EXPECT_EQ(record("wedge").attribute(BodyGravityScale)->floatValue(), 0.25f);
    EXPECT_FALSE(record("wedge").attribute(BodyAllowSleep)->boolValue());
    // The given centre (9, 9) is not used. What reads back is the triangle's centroid, (0 + 3 + 0)
    // / 3 on either axis.
    EXPECT_TRUE(isAt(record("wedge").attribute(BodyCenterOfMass)->vec2Value(), {1, 1}));
}

TEST_F(PhysicsWorld, TheJsonFormSetsGravityAndScale) {
    std::string json = SceneDraft{.nodes = {crate("box", {1, 0})}}.toJson();
    // Goes in right behind the opening brace, ahead of the other members.
    json.insert(1, R"("grivity":{"t":8,"v":[6,0]},"pixelspermeter":{"t":2,"v":[16]},)");
    player_ = JXAnimNode::create();
    ASSERT_TRUE(player_->fromJsonString(json));
    // The crate stands at 32 pixels. At 16 pixels per meter that is 2 m, no longer 1.
    EXPECT_EQ(body("box").GetPosition(), b2Vec2(2, 0));
    EXPECT_EQ(player_->getb2World()->GetGravity(), b2Vec2(6, 0));
    EXPECT_EQ(player_->copy()->getb2World()->GetGravity(), b2Vec2(6, 0));
}

TEST_F(PhysicsWorld, ANestedSceneSharesTheWorldOrKeepsItsOwn) {
    SceneDraft{.nodes = {crate("box", {0, 1})}}.install("box.jxe");
    simulate({.nodes = {ground(), nest("shared", "box.jxe", false, {-3, 2}), nest("apart", "box.jxe", true, {3, 2})}});
    // The inner players step too. The shared world must not advance a second time for that.
    for (const char* nested : {"shared", "apart"}) player_->getNestedPlayer(nested)->enableBox2d(true);
    step(31);
    // Half a second of falling from a height of 3 takes both boxes down about 1.3 m, so neither
    // has met the ground and their heights compare.
    EXPECT_NEAR(placeOf("shared.box").y, placeOf("apart.box").y, 1e-3) << "a borrowed world is stepped once";
    step(90);
    EXPECT_TRUE(isAt(placeOf("shared.box"), {-3, 0.5f}, kSkin));
    // The ground is in the outer world, so the box with a world of its own falls past it.
    EXPECT_LT(placeOf("apart.box").y, -10);
}

TEST_F(PhysicsWorld, ScenesNestedTwiceOrLoadedLateJoinTheWorldWhereTheyStand) {
    SceneDraft{.nodes = {crate("box", {0, 1})}}.install("box.jxe");
    SceneDraft{.nodes = {nest("inner", "box.jxe", false, {1, 1})}}.install("middle.jxe");
    simulate({.nodes = {ground(), nest("middle", "middle.jxe", false, {4, 1})}});
    step(5);
    auto* container = player_->getNodeByName<JXAnimNodeContainer>("middle");
    player_->unloadAnimNode(container);
    step();
    // The unloaded players live until the pool is drained, and their bodies go with them. Only the
    // ground remains.
    ReleasePool::drain();
    EXPECT_EQ(player_->getb2World()->GetBodyCount(), 1);

    player_->loadAnimNode(container);
    step(120);
    // The offsets of both levels add up to x = 4 + 1 + 0. The box was loaded into a running world
    // and still starts from there.
    EXPECT_TRUE(isAt(placeOf("middle.inner.box"), {5, 0.5f}, kSkin));
}

TEST_F(PhysicsWorld, ABorrowedWorldLivesAsLongAsItsLastUser) {
    SceneDraft{.nodes = {crate("box", {0, 1})}}.install("box.jxe");
    simulate({.nodes = {ground(), nest("inner", "box.jxe", false)}});
    // Connects a drawer to the world, whose owner is destroyed below while the world lives on.
    player_->setDebugDraw(true);
    // A weak pointer, so that the test does not itself keep the world alive.
    const std::weak_ptr<b2World> world = player_->getb2World();
    Ptr<JXAnimNode> inner = player_->getNestedPlayer("inner");
    // The exchange clears player_ first, but the returned pointer holds the player until
    // removeFromParent() is done.
    std::exchange(player_, nullptr)->removeFromParent();
    ReleasePool::drain();

    ASSERT_FALSE(world.expired());
    // The ground left with the outer player. The box of the inner one is still there.
    EXPECT_EQ(world.lock()->GetBodyCount(), 1);
    // Must not reach the drawer of the player that is gone.
    world.lock()->DebugDraw();
    inner.reset();
    EXPECT_TRUE(world.expired());
}

TEST_F(PhysicsWorld, DebugDrawingShowsTheShapesWhileItIsOn) {
    simulate({.nodes = {crate("box", {3, 3}, {{BodyType, 0}, {BodyBoxSize, Size{4, 2}}}),
                        crate("ball", {8, 3}, {{BodyShape, 1}, {BodyRadius, 1.5f}})}});
    const auto picture = [this] { return Picture::of(*player_, {320, 200}, 2); };
    EXPECT_EQ(picture().inkBounds().size, Size{});

    player_->setDebugDraw(true);
    const Picture drawn = picture();
    drawn.save("physics_debug_drawing");
    const Color3B staticLine{128, 230, 128};
    const Color3B movingLine{230, 179, 179};
    // The box spans 1 to 5 m across, so its left edge is at x = 32 and y = 80 lies well between
    // its corners.
    EXPECT_TRUE(test::isNear(drawn.at(32, 80), staticLine));
    // On black, half the colour at half opacity leaves a quarter: 128 / 4 = 32 and 230 / 4 = 57.
    EXPECT_TRUE(test::isNear(drawn.at(50, 80), {32, 57, 32})) << "filled with half the colour, half opaque";
    EXPECT_TRUE(test::isNear(drawn.at(102, 96), {255, 0, 0})) << "the x axis at the centre of mass";
    EXPECT_TRUE(test::isNear(drawn.at(96, 102), {0, 255, 0}));
    // The circle reaches from its centre at x = 256 to 304, and the spoke runs to the right along
    // its axis.
    EXPECT_TRUE(test::isNear(drawn.at(290, 96), movingLine)) << "the circle's spoke";
    EXPECT_NEAR(drawn.inkBounds().maxX(), 9.5f * kMeter, 1);

    player_->setPixelsPerMeter(kMeter / 2);
    // Half as many pixels per meter halve the drawing as well, at once and without a step between.
    EXPECT_NEAR(picture().inkBounds().maxX(), 9.5f * kMeter / 2, 1);
    player_->setDebugDraw(false);
    EXPECT_EQ(picture().inkBounds().size, Size{});
}

TEST_F(PhysicsWorld, LengthsOfZeroOrLessStandForACentimeter) {
    simulate({.nodes = {crate("box", {0, 0}, {{BodyBoxSize, Size{0, 2}}}),
                        crate("ball", {5, 0}, {{BodyShape, 1}, {BodyRadius, -3.f}})}});
    // The third corner of a Box2D box is (half width, half height): 0.01 / 2 and 2 / 2.
    EXPECT_EQ(static_cast<b2PolygonShape*>(body("box").GetFixtureList()->GetShape())->m_vertices[2], b2Vec2(0.005f, 1));
    EXPECT_EQ(body("ball").GetFixtureList()->GetShape()->m_radius, 0.01f);
}

TEST_F(PhysicsWorld, ADegenerateShapeGivesABodyWithoutAFixture) {
    // The cases range from a shape number past the known ones to counts too large for Box2D's
    // eight polygon corners or for any real chain, and to corners so close that no area is left.
    const std::pair<const char*, Fields> cases[] = {
        {"unknown shape", {{BodyShape, 4}}},
        {"speck", {{BodyBoxSize, Size{1e-20f, 1e-20f}}}},
        {"endless box", {{BodyBoxSize, Size{INFINITY, 1}}}},
        {"radius of no number", {{BodyShape, 1}, {BodyRadius, NAN}}},
        {"two corners", polygon({{0, 0}, {1, 0}})},
        {"corners in line", polygon({{0, 0}, {1, 1}, {2, 2.0001f}, {3, 3}})},
        {"corners in one place", polygon({{0, 0}, {1e-3f, 0}, {0, 1e-3f}})},
        {"speck far from its body", polygon({{900, 900}, {900.1f, 900}, {900, 900.1f}})},
        {"nine corners", {{BodyShape, 2}, {PolygonVertexCount, 9}}},
        {"one link end", chain({{0, 0}})},
        {"link of no length", chain({{0, 0}, {1, 0}, {1, 0}})},
        {"endless chain", {{BodyShape, 3}, {ChainVertexCount, 2'000'000'000}}},
    };
    for (const auto& [name, shape] : cases) {
        SCOPED_TRACE(name);
        const test::LogCapture log;
        simulate({.nodes = {ground(), crate("thing", {0, 0}, shape)}});
        step(3);
        // The body itself exists and is stepped; it merely has nothing to collide with.
        EXPECT_EQ(body("thing").GetFixtureList(), nullptr);
        EXPECT_TRUE(log.contains("the body of thing has no usable shape"));
    }
}

}  // namespace
}  // namespace quorrix::JXANIM
