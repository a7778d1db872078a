#include "scene/core/JXABeziers.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "scene/core/JXAData.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix::JXANIM {
namespace {

constexpr size_t kNumbersPerSegment = 9;
constexpr size_t kPointsPerAnchor = 3;
constexpr float kNarrowestSegment = 0.0001f;
constexpr int kLengthSamples = 100;

Vec2 between(Vec2 from, Vec2 to, float t) { return (to - from) * t + from; }

double measure(const JXABezier& segment) {
    double length = 0;
    Vec2 previous = segment.calculatePoint(0);
    for (int sample = 1; sample < kLengthSamples; ++sample) {
        const Vec2 point = segment.calculatePoint(static_cast<float>(sample) / kLengthSamples);
        length += glm::distance(previous, point);
        previous = point;
    }
    return length > 0 ? length : JXABezier::kUnmeasured;
}

}  // namespace

Vec2 JXABezier::calculatePoint(float t) const {
    const Vec2 first = between(points[0], points[1], t);
    const Vec2 second = between(points[1], points[2], t);
    const Vec2 third = between(points[2], points[3], t);
    return between(between(first, second, t), between(second, third, t), t);
}

JXABeziers::JXABeziers(Vec2 firstControl, Vec2 secondControl)
    : segments_{JXABezier{{Vec2(0), firstControl, secondControl, Vec2(1)}, 1}} {}

JXABeziers* JXABeziers::beziersByIndex(int reference, JXAnimNode* player) {
    static Immortal<JXABeziers> linear(Vec2(0, 0), Vec2(1, 1));
    static Immortal<JXABeziers> easeInOut(Vec2(0.5f, 0), Vec2(0.5f, 1));

    JXABeziers* curve = nullptr;
    if (reference == kLinear) {
        curve = &*linear;
    } else if (reference == kEaseInOut) {
        curve = &*easeInOut;
    } else if (player && reference >= kFirstSceneCurve) {
        const auto position = static_cast<size_t>(reference - kFirstSceneCurve);
        if (position < player->curves().size()) curve = player->curves()[position].get();
    }
    if (curve) curve->id_ = reference;
    return curve;
}

std::unique_ptr<JXABeziers> JXABeziers::createFromData(JXAData& data) {
    auto curve = std::make_unique<JXABeziers>();
    curve->id_ = data.readInt();
    curve->segments_.resize(data.readCount(kNumbersPerSegment * sizeof(double)));
    for (JXABezier& segment : curve->segments_) {
        for (Vec2& point : segment.points) point.x = data.readFloat();
        for (Vec2& point : segment.points) point.y = data.readFloat();
        segment.percent = data.readDouble();
    }
    return curve;
}

void JXABeziers::writeToData(JXAData& data) const {
    data.writeInt(id_);
    data.writeCount(segments_.size());
    for (const JXABezier& segment : segments_) {
        for (const Vec2& point : segment.points) data.writeDouble(point.x);
        for (const Vec2& point : segment.points) data.writeDouble(point.y);
        data.writeDouble(segment.percent);
    }
}

bool JXABeziers::fromJson(const JsonValue& object) {
    id_ = json::intAt(object, "bid").value_or(id_);
    for (const JsonValue& row : json::elements(json::member(object, "pts"))) {
        const auto numbers = json::elements(row);
        if (numbers.size() < kNumbersPerSegment) continue;
        auto next = [at = numbers.begin()]() mutable { return json::asNumber(*at++).value_or(0); };

        JXABezier& segment = segments_.emplace_back();
        for (Vec2& point : segment.points) point = Vec2{next(), next()};
        segment.percent = next();
    }
    return true;
}

void JXABeziers::toJson(JsonValue& object, JsonAllocator& allocator) const {
    JsonValue rows(rapidjson::kArrayType);
    for (const JXABezier& segment : segments_) {
        JsonValue row(rapidjson::kArrayType);
        for (const Vec2& point : segment.points) row.PushBack(point.x, allocator).PushBack(point.y, allocator);
        rows.PushBack(row.PushBack(segment.percent, allocator), allocator);
    }
    json::add(object, "bid", JsonValue(id_), allocator);
    json::add(object, "pts", std::move(rows), allocator);
}

std::unique_ptr<JXABeziers> JXABeziers::copy() const {
    auto twin = std::make_unique<JXABeziers>(*this);
    twin->id_ = kLinear;
    return twin;
}

Vec2 JXABeziers::calculatePoint(float x) const {
    float previousEnd = 0;
    for (const JXABezier& segment : segments_) {
        const float start = segment.points.front().x;
        const float end = segment.points.back().x;
        if (start <= x && x <= end) {
            // The fraction of the segment's width stands in for the parameter; the curve is not solved for x.
            return segment.calculatePoint((x - previousEnd) / (end > start ? end - start : kNarrowestSegment));
        }
        previousEnd = end;
    }
    return {};
}

void JXABeziers::updatePointFromBezier() {
    points_.clear();
    if (segments_.empty()) return;
    points_.assign(2, segments_.front().points.front());
    for (const JXABezier& segment : segments_) {
        points_.insert(points_.end(), segment.points.begin() + 1, segment.points.end());
    }
    points_.push_back(segments_.back().points.back());
}

void JXABeziers::updateBeziers() {
    for (size_t anchor = 1; anchor + kPointsPerAnchor < points_.size(); anchor += kPointsPerAnchor) {
        const size_t index = anchor / kPointsPerAnchor;
        if (index == segments_.size()) segments_.emplace_back();
        auto& corners = segments_[index].points;
        std::copy_n(&points_[anchor], corners.size(), corners.begin());
    }
}

void JXABeziers::updatePercent() {
    double total = 0;
    for (JXABezier& segment : segments_) {
        if (segment.length == JXABezier::kUnmeasured) segment.length = measure(segment);
        total += std::max(segment.length, 0.0);
    }
    for (JXABezier& segment : segments_) segment.percent = segment.length > 0 ? segment.length / total : 0;
}

void JXABeziers::addPoint(const Vec2& point, float x) {
    size_t position = points_.size();
    double reached = 0;
    for (size_t index = 0; x >= 0 && index < segments_.size(); ++index) {
        reached += segments_[index].percent;
        if (reached < x) continue;
        position = std::min(position, (index + 1) * kPointsPerAnchor);
        break;
    }
    points_.insert(points_.begin() + position, kPointsPerAnchor, point);
}

void JXABeziers::removePoint(int index) {
    const auto anchor = static_cast<size_t>(index);
    const bool isAnchor = index >= 0 && anchor % kPointsPerAnchor == 1 && anchor + 1 < points_.size();
    if (!isAnchor || points_.size() <= 2 * kPointsPerAnchor) return;

    const size_t lastAnchor = points_.size() / kPointsPerAnchor - 1;
    points_.erase(points_.begin() + index - 1, points_.begin() + index + 2);
    // No segment starts at the last anchor: the one that ends there goes with it.
    const size_t segment = std::min(anchor / kPointsPerAnchor, lastAnchor - 1);
    if (segment < segments_.size()) segments_.erase(segments_.begin() + segment);
}

}  // namespace quorrix::JXANIM
