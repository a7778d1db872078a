#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/files/Json.h"

namespace quorrix {

class JsonFile;

/// Where a model, a bone or a picture is within its parent, in the units of a node.
struct Pose {
    Vec3 at{0};
    Vec3 rotation{0};
    Vec3 scale{1};

    /// From the members `at`, `rotation` and `scale` of an object; each is optional.
    static Pose read(const JsonValue& object, JsonFile& file);

    Mat4 matrix() const;
    bool operator==(const Pose&) const = default;
};

/// A pose that changes over time, in straight lines from key to key.
class KeyedPose {
public:
    /// From an object whose `at`, `rotation` and `scale` are lists of keys: [seconds, value...].
    static KeyedPose read(const JsonValue& object, JsonFile& file);

    /// The time of the last key.
    float duration() const;
    /// `rest` supplies what has no keys. The first key holds before its time, and the last one after.
    Pose at(float time, Pose rest = {}) const;

private:
    struct Key {
        float time;
        Vec3 value;
    };
    using Track = std::vector<Key>;

    static Vec3 valueAt(const Track& track, float time);

    std::array<Track, 3> tracks_;
};

}  // namespace quorrix
