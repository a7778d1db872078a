#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/files/Json.h"
#include "scene/core/JXAObject.h"

namespace quorrix::JXANIM {

class JXAData;
class JXAnimNode;

/// One cubic segment of an easing curve.
struct JXABezier {
    static constexpr double kUnmeasured = -1;

    /// The y at parameter `t`.
    float calculate(float t) const { return calculatePoint(t).y; }
    Vec2 calculatePoint(float t) const;
    JXABezier copy() const { return *this; }

    /// Start, two control points, end.
    std::array<Vec2, 4> points{};
    /// The segment's share of the whole curve's length.
    double percent = 0;
    double length = kUnmeasured;
};

/// An easing curve: cubic segments laid end to end along x, which reshape the time between two keyframes.
class JXABeziers : public JXAObject {
public:
    // How a value refers to a curve. The scene's own curves follow the built-in ones, in file order.
    static constexpr int kNone = -1;
    static constexpr int kLinear = 0;
    static constexpr int kEaseInOut = 1;
    static constexpr int kFirstSceneCurve = 2;

    JXABeziers() = default;
    /// One segment from (0, 0) to (1, 1).
    JXABeziers(Vec2 firstControl, Vec2 secondControl);

    /// The curve of a reference, which becomes its id; null when there is none.
    static JXABeziers* beziersByIndex(int reference, JXAnimNode* player);

    static std::unique_ptr<JXABeziers> createFromData(JXAData& data);
    void writeToData(JXAData& data) const;
    /// Takes the id and appends the segments of a curve object.
    bool fromJson(const JsonValue& object);
    void toJson(JsonValue& object, JsonAllocator& allocator) const;
    /// The same points and segments, with id 0.
    std::unique_ptr<JXABeziers> copy() const;

    /// The y at `x`; 0 where no segment covers `x`.
    float calculate(float x) const { return calculatePoint(x).y; }
    Vec2 calculatePoint(float x) const;

    /// A curve with id `kLinear` is never applied.
    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    const std::vector<JXABezier>& segments() const { return segments_; }

    // Editing works on a flat list of three points per anchor: incoming handle, anchor, outgoing handle.
    std::vector<Vec2>& points() { return points_; }
    /// Rebuilds the list from the segments.
    void updatePointFromBezier();
    /// Sets the segments from the list.
    void updateBeziers();
    /// Measures the segments that have no length yet and shares out the percents.
    void updatePercent();
    /// Adds an anchor inside the segment that reaches share `x` of the length, else at the end.
    void addPoint(const Vec2& point, float x);
    /// Removes the anchor at that list position with its handles; the last two anchors stay.
    void removePoint(int index);

private:
    std::vector<Vec2> points_;
    std::vector<JXABezier> segments_;
    int id_ = kLinear;
};

}  // namespace quorrix::JXANIM
