/*
 * Gives node tests a clean director, a scene and a clock that they drive by hand. `step` moves
 * time and the director together, and the touch helpers feed the director's input directly. The
 * constructor and destructor both reset the director, so no scene passes from one test to the
 * next.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/base/Clock.h"
#include "engine/nodes/Director.h"

namespace quorrix::test {

/// A fixture with an empty running scene, a hand that touches it, and a clock that moves only with the frames.
class Stage : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    Stage() {
        director.reset();
        director.runScene(scene);
        // The clock reads a member of this fixture, so the destructor must take it out again.
        Clock::replace([this] { return now_; });
    }
    ~Stage() override {
        Clock::replace(nullptr);
        director.reset();
    }

    template <class T = Node>
    Ptr<T> addTo(Node* parent, int localZOrder = 0) {
        auto node = make<T>();
        parent->addChild(node, localZOrder);
        return node;
    }

    void step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            // Time moves first, so that code run by the director's step reads the new time.
            now_ += dt;
            director.step(dt);
        }
    }

    void press(Vec2 at, std::int64_t finger = 0) { director.getInput().dispatchTouch(TouchPhase::Began, at, finger); }
    void drag(Vec2 to, std::int64_t finger = 0) { director.getInput().dispatchTouch(TouchPhase::Moved, to, finger); }
    void lift(Vec2 at, std::int64_t finger = 0) { director.getInput().dispatchTouch(TouchPhase::Ended, at, finger); }
    void tap(Vec2 at) {
        press(at);
        lift(at);
    }

    Director& director = Director::getInstance();
    Ptr<Scene> scene = make<Scene>();

private:
    double now_ = 1'000'000;
};

// Compares by distance, and a failure prints both points.
inline testing::AssertionResult isAt(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

}  // namespace quorrix::test
