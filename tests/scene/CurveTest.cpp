/*
 * Tests easing curves made of cubic segments: evaluation, lookup of the built-in ones, the written
 * forms, and editing by anchors. Editing works on a flat list of points, from which the segments
 * and then their shares of the length are derived, so the update calls have to come in that order.
 */
#include <gtest/gtest.h>

#include "scene/core/JXABeziers.h"
#include "scene/core/JXAData.h"

namespace quorrix::JXANIM {
namespace {

JXABeziers curveOf(std::string_view text) {
    JsonDocument object;
    EXPECT_TRUE(json::parse(text, object));
    JXABeziers curve;
    curve.fromJson(object);
    return curve;
}

/// Straight from (0, 0) to (0.5, 1), then flat to (1, 1).
constexpr std::string_view kRamp =
    R"({"bid":7,"pts":[[0.0,0.0,0.0,0.0,0.5,1.0,0.5,1.0,0.75],[0.5,1.0,0.5,1.0,1.0,1.0,1.0,1.0,0.25]]})";

TEST(Curve, ReferencesNameTheBuiltInCurves) {
    // The expected value is 3x² - 2x³ at 0.25: 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(JXABeziers::beziersByIndex(1, nullptr)->calculate(0.25f), 0.15625f);
    EXPECT_EQ(JXABeziers::beziersByIndex(1, nullptr)->id(), 1);
    EXPECT_EQ(JXABeziers::beziersByIndex(0, nullptr)->id(), 0);
    for (const int reference : {-2, -1, 2}) EXPECT_EQ(JXABeziers::beziersByIndex(reference, nullptr), nullptr);
}

TEST(Curve, TheSegmentThatCoversXAnswers) {
    // An x outside the segments gives 0, and so does a malformed segment. In the case at 0.4 the
    // segment is 0.8 wide, so 0.4 is half of it and y, rising evenly from 0 to 3, is 1.5. A
    // segment without width answers with its first y, 4.
    const struct {
        std::string_view curve;
        float x, y;
    } cases[] = {
        {kRamp, 0.25f, 0.5f},
        {kRamp, 0.75f, 1},
        {kRamp, 1.5f, 0},
        {R"({"pts":[[0.2,0, 0.2,1, 1,2, 1,3, 1]]})", 0.1f, 0},
        {R"({"pts":[[0.2,0, 0.2,1, 1,2, 1,3, 1]]})", 0.4f, 1.5f},  // Measured from 0, not from the segment's start.
        {R"({"pts":[[0,4, 0,1, 0,2, 0,3, 1]]})", 0, 4},
        {R"({"pts":[[0,4], "x"]})", 0, 0},
    };
    for (const auto& [curve, x, y] : cases) EXPECT_FLOAT_EQ(curveOf(curve).calculate(x), y) << curve << " at " << x;
}

TEST(Curve, SurvivesBothWrittenForms) {
    JXAData data;
    curveOf(kRamp).writeToData(data);
    data.resetPosition();
    JsonDocument written;
    JXABeziers::createFromData(data)->toJson(written, written.GetAllocator());
    EXPECT_EQ(json::print(written), kRamp);
}

TEST(Curve, AnchorsAreAddedAndRemovedWithTheirHandlesAndSegments) {
    JXABeziers curve({0, 0}, {1, 1});
    curve.updatePointFromBezier();
    // Changes nothing: a curve keeps at least two anchors. Each anchor is stored between its two
    // handles, which puts the anchors at 1, 4 and 7.
    curve.removePoint(1);
    ASSERT_EQ(curve.points().size(), 6u);

    curve.addPoint({0.25f, 0.25f}, 0.5f);
    curve.updateBeziers();
    curve.updatePercent();
    ASSERT_EQ(curve.segments().size(), 2u);
    EXPECT_EQ(curve.segments()[1].points.front(), Vec2(0.25f));
    // The new anchor lies a quarter of the way along the straight line.
    EXPECT_NEAR(curve.segments()[0].percent, 0.25, 1e-4);

    curve.removePoint(3);
    EXPECT_EQ(curve.points().size(), 9u) << "a handle is no anchor";
    curve.removePoint(7);
    ASSERT_EQ(curve.segments().size(), 1u);
    EXPECT_EQ(curve.segments()[0].points.back(), Vec2(0.25f));
}

TEST(Curve, ACurveWithoutLengthHasNoShares) {
    JXABeziers dot = curveOf(R"({"pts":[[0,0, 0,0, 0,0, 0,0, 1]]})");
    // The total length is 0 here, so dividing by it would give no usable share.
    dot.updatePercent();
    EXPECT_EQ(dot.segments()[0].percent, 0);
}

}  // namespace
}  // namespace quorrix::JXANIM
