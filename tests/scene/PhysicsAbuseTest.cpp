// Box2D ends the process on numbers that it cannot work with. These scenes are made of such numbers.

#include <array>
#include <cmath>
#include <random>

#include "scene/PhysicsStage.h"
#include "scene/components/AttributeTable.h"
#include "support/LogCapture.h"

namespace quorrix::JXANIM {
namespace {

using enum Attr;

constexpr unsigned kScenes = 200;
constexpr int kBodies = 6;

/// Crowded scenes in which every value of every body and joint is drawn by lot.
class WildScenes {
public:
    // Wildness is 0 to 29 percent, so some scenes are entirely ordinary. Drawing it here uses
    // random_, which must therefore be declared before wildness_.
    explicit WildScenes(unsigned seed) : random_(seed), wildness_(below(30)) {}

    SceneDraft draw() {
        SceneDraft draft{.animations = {{"wild", 40, {}, true}}};
        for (int i = 0; i < kBodies; ++i) {
            const std::string name = concat("body", i);
            Fields fields{{Position, Vec3(pair() * kMeter, 0)}, {Rotation3D, Vec3(0, 0, number() * 90)}};
            addComponent(fields, enComponentType::Body);
            // Gives vertices 2 to 7 random places on top of what the body's attribute table
            // supplies.
            for (int vertex = 2; vertex < 8; ++vertex) fields.push_back({ChainVertexFirst + vertex, pair()});
            // Adds up to three joints, of the five kinds that follow each other in the enum from
            // MotorJoint on. The same kind may come up twice.
            for (int joints = below(4); joints > 0; --joints) {
                addComponent(fields, enComponentType(static_cast<int>(enComponentType::MotorJoint) + below(5)));
            }
            for (const int frame : {5, 20}) {
                draft.animations[0].keys.push_back({name, below(2) == 0 ? Position : Scale, frame, Vec3(pair(), 1)});
                draft.animations[0].keys.push_back({name, BodyBoxSize, frame, Size{number(), number()}});
            }
            draft.nodes.push_back({enNodeType::Node, name, std::move(fields)});
        }
        return draft;
    }

    // The remainder of an mt19937 draw is the same with every standard library, which the standard
    // distributions do not promise, so a seed stands for one scene. The count must be above zero.
    int below(int count) { return static_cast<int>(random_() % count); }
    // Braces fix the order of the two draws. Function arguments would leave it to the compiler.
    Vec2 pair() { return {number(), number()}; }

    float number() {
        static constexpr std::array kEdges{0.f, NAN, INFINITY, 3e38f, 1e-42f, 1e-20f, 1e20f, 1e-3f, 1e3f, 1e9f, 0.005f};
        const float sign = below(5) == 0 ? -1 : 1;
        // The ordinary case: 0 to 2.999 in steps of a thousandth, negative one time in five.
        if (below(100) >= wildness_) return sign * static_cast<float>(below(3000)) / 1000;
        if (below(3) == 0) return sign * kEdges[below(kEdges.size())];
        // Spreads the size evenly over the powers of ten, with exponents from -5 to 6.99.
        return sign * std::pow(10.f, static_cast<float>(below(1200) - 500) / 100);
    }

private:
    void addComponent(Fields& fields, enComponentType type) {
        for (const AttributeInfo& attribute : attributesOf(type)) fields.push_back({attribute.id, valueFor(attribute)});
    }

    SceneDraft::Payload valueFor(const AttributeInfo& attribute) {
        // Half of the bodies are dynamic for certain. The rest draw from -1 to 3, which goes one
        // past Box2D's types 0 to 2 at either end.
        if (attribute.id == BodyType) return below(2) == 0 ? 2 : below(5) - 1;
        if (attribute.id == BodyShape) return below(4);
        switch (attribute.valueType()) {
        case enValueType::Int: return below(10);
        case enValueType::Bool: return below(2) == 0;
        // May name the very body that carries the joint, which is one of the impossible cases.
        case enValueType::String: return concat("body", below(kBodies));
        case enValueType::Size: return Size{number(), number()};
        case enValueType::Vec2: return pair();
        default: return number();
        }
    }

    std::mt19937 random_;
    /// The share of extreme numbers, in percent.
    int wildness_;
};

using PhysicsAbuse = PhysicsStage;

TEST_F(PhysicsAbuse, NoNumbersAbortTheWorldOrLeaveABodyNowhere) {
    for (unsigned seed = 0; seed < kScenes; ++seed) {
        const test::LogCapture quiet;
        // Lives on after the drawing because the choices below continue the same sequence. The
        // seed in the failure message is thus enough to repeat a whole round.
        WildScenes wild(seed);
        simulate(wild.draw());
        if (wild.below(4) == 0) player_->setPixelsPerMeter(wild.number());
        player_->playAnimation("wild");
        // Steps with physics on, off and on again, so that bodies are also taken up anew from
        // nodes the animation has moved meanwhile.
        for (int round = 0; round < 3; ++round) {
            player_->enableBox2d(round != 1);
            step(round == 1 ? 2 : 30);
        }
        for (const b2Body* body = player_->getb2World()->GetBodyList(); body; body = body->GetNext()) {
            // IsValid() is false for infinity and for NaN, so one lost body is enough to fail.
            ASSERT_TRUE(body->GetPosition().IsValid() && body->GetLinearVelocity().IsValid()) << "seed " << seed;
        }
        // Frees what was dropped in this round before the next scene is built.
        ReleasePool::drain();
    }
}

}  // namespace
}  // namespace quorrix::JXANIM
