/*
 * Checks the joints that a record describes: how each kind moves a crate hung on a post, when a
 * joint is refused, and when an existing one disappears. hang() builds the scene with the joint on
 * "crate" and turns stepping on; the tests then step the world and measure in meters. The first
 * step only places the bodies, so a test disturbs a body after it, and 61 steps amount to one
 * second of motion. Joints are looked up afresh by tag or record, since a scene or world that is
 * replaced takes its joints along.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "scene/PhysicsStage.h"
#include "scene/core/JXAUtils.h"
#include "support/LogCapture.h"

namespace quorrix::JXANIM {
namespace {

using enum Attr;
using test::isAt;

class PhysicsJoint : public PhysicsStage {
protected:
    /// A crate 2 m to the right of a fixed post, which comes after it in the file.
    void hang(const Fields& joints) {
        // "plain" has no body and serves as a partner that a joint must refuse.
        simulate(
            {.nodes = {
                 crate("crate", {2, 0}, joints), crate("post", {0, 0}, {{BodyType, 0}}), {enNodeType::Node, "plain"}}});
    }
    // getb2World() makes a world if there is none, so this also works, and gives 0, after the
    // world was released.
    int jointsInWorld() const { return player_->getb2World()->GetJointCount(); }
};

TEST_F(PhysicsJoint, AMotorJointDrivesTheBodyBackToItsOffset) {
    hang({{MotorOtherBody, "post"}, {MotorMaxForce, 1000.f}, {MotorMaxTorque, 1000.f}});
    step();
    // Throws the crate off by a meter each way and half a radian, after the placing step, which
    // would have overwritten it. The joint has to bring it back to the offset it started with,
    // against gravity.
    body("crate").SetTransform({3, 1}, 0.5f);
    step(90);
    EXPECT_TRUE(isAt(placeOf("crate"), {2, 0}, 0.02f));
    EXPECT_NEAR(node("crate").getRotation(), 0, 0.5);
}

TEST_F(PhysicsJoint, ADistanceJointKeepsItsAnchorsApart) {
    hang({{DistanceOtherBody, "post"}, {DistanceAnchorB, Vec2(-1, 0)}});
    step(45);
    EXPECT_LT(placeOf("crate").y, -2);
    // Anchor B lies 1 m left of the post and the crate starts 2 m right of it, so the length to
    // keep is 3.
    EXPECT_NEAR(glm::distance(placeOf("crate"), {-1, 0}), 3, 0.02);
}

TEST_F(PhysicsJoint, ARevoluteJointSwingsToItsLimitOrTurnsByItsMotor) {
    const float limit = glm::radians(30.f);
    // The anchor is given from the crate, so (-2, 0) is the centre of the post. The crate falls
    // clockwise, which the joint counts as positive, so the upper limit is what stops it.
    hang({{RevoluteOtherBody, "post"},
          {RevoluteAnchor, Vec2(-2, 0)},
          {RevoluteLimit, true},
          {RevoluteUpperAngle, limit}});
    step(90);
    EXPECT_NEAR(node("crate").getRotation(), 30, 2.5);
    EXPECT_TRUE(isAt(placeOf("crate"), 2.f * Vec2(std::cos(limit), -std::sin(limit)), 0.1f));

    // Without an anchor the crate turns about its own centre and stays where it is. The huge
    // torque makes the motor hold 30 degrees a second, so the 60 moving steps give 30 degrees.
    hang({{RevoluteOtherBody, "post"}, {RevoluteMotor, true}, {RevoluteMaxTorque, 1e30f}, {RevoluteSpeed, limit}});
    step(61);
    EXPECT_NEAR(node("crate").getRotation(), 30, 0.1);
    EXPECT_TRUE(isAt(placeOf("crate"), {2, 0}));
}

TEST_F(PhysicsJoint, AFrictionJointBrakesWithItsForceAndTorque) {
    hang({{FrictionOtherBody, "post"}, {FrictionMaxForce, 6.f}, {FrictionMaxTorque, 0.1f}});
    step();
    body("crate").SetAngularVelocity(1);
    step(60);
    // The crate weighs 1 kg. Gravity pulls with 10 N and friction holds back 6, which leaves 4 m/s
    // after one second.
    EXPECT_NEAR(body("crate").GetLinearVelocity().y, -4, 0.01);
    // A square of 1 kg and 1 m has an inertia of 1/6, so a torque of 0.1 takes 0.6 rad/s off the
    // initial 1 in a second.
    EXPECT_NEAR(body("crate").GetAngularVelocity(), 0.4, 0.01);
}

TEST_F(PhysicsJoint, APrismaticJointSlidesToItsLimitOrMovesByItsMotor) {
    hang({{PrismaticOtherBody, "post"}, {PrismaticAxis, Vec2(3, 4)}, {PrismaticLimit, true}, {PrismaticUpper, 5.f}});
    step(120);
    // The axis (3, 4) has length 5 and is scaled to 1, so the limit of 5 allows a way of (3, 4).
    // The crate slides down against the axis, from (2, 0) to (-1, -4).
    EXPECT_TRUE(isAt(placeOf("crate"), {-1, -4}, 0.02f));

    // The lower limit of 1 has no effect because limits are not switched on. A speed of -1 moves
    // the crate along the axis by 1 m in a second.
    hang({{PrismaticOtherBody, "post"},
          {PrismaticAxis, Vec2(1, 0)},
          {PrismaticLower, 1.f},
          {PrismaticMotor, true},
          {PrismaticMaxForce, 1000.f},
          {PrismaticSpeed, -1.f}});
    step(61);
    EXPECT_TRUE(isAt(placeOf("crate"), {3, 0}, 0.02f));
}

TEST_F(PhysicsJoint, APrismaticJointWithoutAnAxisOnlyKeepsTheBodiesFromTurning) {
    // One second of free fall in steps of 1/60 s, each moving by the speed reached at its end.
    constexpr float kFallen = -10.f * 60 * 61 / 2 / (60 * 60);
    // A limit and a motor work along the axis. Without one they have nothing to act on, so both
    // sets must lead to the same fall.
    const Fields drives[] = {
        {},
        {{PrismaticLimit, true},
         {PrismaticUpper, 1.f},
         {PrismaticMotor, true},
         {PrismaticMaxForce, 1e9f},
         {PrismaticSpeed, 5.f}},
    };
    const std::pair<const char*, int> posts[] = {{"a static post", 0}, {"a dynamic post", 2}};
    for (const auto& [postName, post] : posts) {
        for (const Fields& drive : drives) {
            SCOPED_TRACE(concat(postName, drive.empty() ? ", free" : ", limit and motor on"));
            Fields joint{{PrismaticOtherBody, "post"}};
            joint.insert(joint.end(), drive.begin(), drive.end());
            simulate({.nodes = {crate("crate", {2, 0}, joint), crate("post", {0, 0}, {{BodyType, post}})}});
            ASSERT_EQ(jointsInWorld(), 1);
            step();
            // A spin that the joint has to take up or share with the post.
            body("crate").SetAngularVelocity(1);
            step(60);
            // Had the solver thrown a body, the step would have put it back where it was.
            EXPECT_TRUE(isAt(placeOf("crate"), {2, kFallen}, 0.05f));
            // Compared with the post and not with 0, because a dynamic post turns along with the
            // crate.
            EXPECT_NEAR(node("crate").getRotation(), node("post").getRotation(), 0.5);
            for (const char* name : {"crate", "post"}) {
                EXPECT_TRUE(body(name).GetPosition().IsValid() && std::isfinite(body(name).GetAngle()));
                EXPECT_TRUE(body(name).GetLinearVelocity().IsValid() && std::isfinite(body(name).GetAngularVelocity()));
            }
        }
    }
}

TEST_F(PhysicsJoint, AfterTheSolverDivergesTheBodiesArePutBackAndGoOn) {
    hang({{DistanceOtherBody, "post"}});
    step();
    // No solver can work with an infinite speed. The next step has to notice this and restore the
    // places from before it.
    body("crate").SetLinearVelocity({INFINITY, 0});
    step();
    EXPECT_TRUE(isAt(placeOf("crate"), {2, 0}));
    EXPECT_EQ(body("post").GetLinearVelocity(), b2Vec2_zero);
    step(30);
    EXPECT_LT(placeOf("crate").y, -1);
    // The joint is still there: the crate swings on its original length of 2 m around the post.
    EXPECT_NEAR(glm::length(placeOf("crate")), 2, 0.02);
}

TEST_F(PhysicsJoint, AnImpossibleJointIsSkippedWithOneLogLine) {
    // The crossed cases set only a lower bound of 1, while the upper one keeps its default of 0.
    const std::pair<const char*, Fields> cases[] = {
        {"no such node", {{MotorOtherBody, "nobody"}}},
        {"a node without a body", {{MotorOtherBody, "plain"}}},
        {"its own node", {{DistanceOtherBody, "crate"}}},
        {"an anchor of no number", {{DistanceOtherBody, "post"}, {DistanceAnchorA, Vec2(NAN, 0)}}},
        {"a negative force", {{FrictionOtherBody, "post"}, {FrictionMaxForce, -1.f}}},
        {"crossed angles", {{RevoluteOtherBody, "post"}, {RevoluteLimit, true}, {RevoluteLowerAngle, 1.f}}},
        {"crossed limits",
         {{PrismaticOtherBody, "post"}, {PrismaticAxis, Vec2(1, 0)}, {PrismaticLimit, true}, {PrismaticLower, 1.f}}},
    };
    for (const auto& [name, joint] : cases) {
        SCOPED_TRACE(name);
        const test::LogCapture log;
        hang(joint);
        EXPECT_EQ(jointsInWorld(), 0);
        EXPECT_TRUE(log.contains("is impossible"));
        // One line break means one message, so the refusal is not repeated.
        EXPECT_EQ(std::ranges::count(log.text(), '\n'), 1);
    }
}

TEST_F(PhysicsJoint, TheJointsOfAGroupShareTheTagOfItsCurrentChild) {
    const test::LogCapture log;
    hang({{MotorOtherBody, "post"},
          {MotorTag, "first"},
          {MotorOtherBody, "nobody"},
          {MotorOtherBody, "post"},
          {MotorMaxForce, 7.f},
          {MotorTag, "last"}});
    // Three partners are named, but "nobody" yields no joint.
    EXPECT_EQ(record("crate").getJointCount(enComponentType::MotorJoint), 2);
    ASSERT_NE(player_->getJointByTag("first"), nullptr);
    // The force of 7 came with the last joint, yet "first" finds it: the group kept its first tag,
    // and of two joints under one tag the later is returned.
    EXPECT_EQ(static_cast<b2MotorJoint*>(player_->getJointByTag("first"))->GetMaxForce(), 7);
    EXPECT_EQ(player_->getJointByTag("last"), nullptr);
}

TEST_F(PhysicsJoint, ADestroyedJointIsGoneFromItsRecordAndItsTag) {
    // Each function looks its records up when it is called, so the list can be made before any
    // scene exists and serves the one that hang() builds in the loop.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the other record", [&] { record("post").removeFromParent(); }},
        {"the other body", [&] { record("post").removeComponent(enComponentType::Body); }},
        {"its own body", [&] { record("crate").removeComponent(enComponentType::Body); }},
        {"its component", [&] { record("crate").removeComponent(enComponentType::DistanceJoint); }},
        {"a detached body", [&] { record("root").addChild(record("root").removeChild(&record("post"), true)); }},
        {"the list", [&] { JXAUtils::removeAllJoints(body("post").GetJointList(), player_->findb2World()); }},
        {"the world", [&] { player_->releaseb2World(); }},
    };
    for (const auto& [name, destroy] : cases) {
        SCOPED_TRACE(name);
        hang({{DistanceOtherBody, "post"}, {DistanceTag, "rope"}});
        ASSERT_NE(player_->getJointByTag("rope"), nullptr);
        destroy();
        EXPECT_EQ(jointsInWorld(), 0);
        EXPECT_EQ(player_->getJointByTag("rope"), nullptr);
        EXPECT_EQ(record("crate").getJointCount(enComponentType::DistanceJoint), 0);
        // Nothing is left to destroy here. The call and the steps after it would stumble over a
        // pointer kept to the dead joint.
        record("root").destroyAllJoints();
        step(2);
    }
}

TEST_F(PhysicsJoint, ACopyAndANewWorldGetTheJointsAnew) {
    hang({{DistanceOtherBody, "post"}, {DistanceTag, "rope"}});
    const auto world = std::make_shared<b2World>(b2Vec2_zero);
    player_->setb2World(world, true);
    EXPECT_EQ(world->GetBodyCount(), 2);
    // The list holds the joint made in the new world, and the tag has to lead there and not to the
    // old one.
    EXPECT_EQ(world->GetJointList(), player_->getJointByTag("rope"));

    const auto* rope = static_cast<b2DistanceJoint*>(player_->copy()->getJointByTag("rope"));
    ASSERT_NE(rope, nullptr);
    EXPECT_NE(rope, world->GetJointList());
    // The copy has no length of its own set, so it measures the 2 m between its bodies again.
    EXPECT_FLOAT_EQ(rope->GetLength(), 2);
}

}  // namespace
}  // namespace quorrix::JXANIM
