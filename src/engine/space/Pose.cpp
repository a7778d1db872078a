/*
 * Reads fixed and keyed poses from JSON and works out their values. One table of channels drives
 * both readers, so `at`, `rotation` and `scale` share the same short forms and defaults. A keyed
 * pose holds one track for each channel, and evaluating it replaces only the channels of the rest
 * pose that have keys.
 */
#include "engine/space/Pose.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/base/Text.h"
#include "engine/files/JsonFile.h"

namespace quorrix {
namespace {

/// One property of a pose, with the short ways of writing it.
struct Channel {
    const char* name;
    Vec3 Pose::*member;
    Vec3 loneNumberSets;  ///< Zero when one number is not enough.
};

// The place of a channel here is also the index of its track in `KeyedPose::tracks_`, so the two
// must have the same length.
constexpr Channel kChannels[] = {
    {"at", &Pose::at, {0, 0, 0}},
    {"rotation", &Pose::rotation, {0, 0, 1}},
    {"scale", &Pose::scale, {1, 1, 1}},
};

Vec3 readValue(const Channel& channel, std::span<const JsonValue> numbers, JsonFile& file) {
    // Starting from the default pose lets two numbers do: a scale of [2, 3] becomes (2, 3, 1).
    Vec3 value = Pose{}.*channel.member;
    // A rotation of 90 becomes (0, 0, 90) and a scale of 2 becomes (2, 2, 2), but a lone number
    // for `at` is refused.
    if (numbers.size() == 1 && channel.loneNumberSets != Vec3{0}) {
        value = channel.loneNumberSets * file.number(numbers[0]);
    } else if (numbers.size() == 2 || numbers.size() == 3) {
        int axis = 0;
        for (const JsonValue& number : numbers) value[axis++] = file.number(number);
    } else {
        file.refuse(concat("'", channel.name, "' has the wrong count of numbers"));
    }
    return value;
}

}  // namespace

Pose Pose::read(const JsonValue& object, JsonFile& file) {
    Pose pose;
    for (const Channel& channel : kChannels) {
        const JsonValue& value = json::member(object, channel.name);
        if (value.IsNull()) continue;
        pose.*channel.member = readValue(channel, value.IsArray() ? file.list(value) : std::span(&value, 1), file);
    }
    return pose;
}

Mat4 Pose::matrix() const {
    Mat4 matrix = rotationMatrix(rotation);
    // Scaling the columns of the rotation puts the scale first: a point is scaled, then turned,
    // then moved by `at`.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(at, 1);
    return matrix;
}

KeyedPose KeyedPose::read(const JsonValue& object, JsonFile& file) {
    KeyedPose keyed;
    for (std::size_t i = 0; i < std::size(kChannels); ++i) {
        Track& track = keyed.tracks_[i];
        for (const JsonValue& key : file.list(json::member(object, kChannels[i].name))) {
            const std::span<const JsonValue> numbers = file.list(key);
            // A key without numbers gets a negative time, so that the next check refuses it.
            const float time = numbers.empty() ? -1 : file.number(numbers[0]);
            // Equal times are refused too, which keeps `valueAt` from dividing by zero. The rest
            // of this track is then skipped, while the other channels are still read.
            if (time < 0 || (!track.empty() && time <= track.back().time)) {
                file.refuse("the times of keys must rise from zero");
                break;
            }
            track.push_back({time, readValue(kChannels[i], numbers.subspan(1), file)});
        }
    }
    return keyed;
}

float KeyedPose::duration() const {
    float last = 0;
    for (const Track& track : tracks_) last = std::max(last, track.empty() ? 0 : track.back().time);
    return last;
}

Pose KeyedPose::at(float time, Pose rest) const {
    for (std::size_t i = 0; i < std::size(kChannels); ++i) {
        if (!tracks_[i].empty()) rest.*kChannels[i].member = valueAt(tracks_[i], time);
    }
    return rest;
}

Vec3 KeyedPose::valueAt(const Track& track, float time) {
    // Finds the first key after `time`. With keys at 0 and 2, a time of 0.5 mixes them by 0.25.
    // The track must not be empty, which `at` checks.
    const auto next = std::ranges::upper_bound(track, time, {}, &Key::time);
    if (next == track.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == track.end()) return previous.value;
    return glm::mix(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
}

}  // namespace quorrix
