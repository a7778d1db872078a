#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/space/Pose.h"

namespace quorrix {

/// What a skeleton file and its atlas say. Every index in it is valid.
struct SkeletonData {
    /// The skin of the parts as they are written; every skeleton has it.
    static constexpr std::string_view kDefaultSkin = "default";

    struct Bone {
        std::optional<std::size_t> parent;  ///< Always an earlier bone.
        Pose rest;
        float length = 0;  ///< Along its x axis. Only the display of the bones shows it.
    };
    /// A picture that is centred on a place of a bone.
    struct Part {
        std::size_t bone;
        Mat4 placement;
    };
    /// The picture of each part; null where it shows nothing.
    using Skin = std::vector<Ptr<SpriteFrame>>;
    struct Animation {
        std::vector<std::pair<std::size_t, KeyedPose>> keysByBone;
        float duration = 0;
    };

    /// Nothing, with a log line, when either file is missing or malformed.
    static std::optional<SkeletonData> read(const std::string& file, const std::string& atlasFile);

    std::vector<Bone> bones;
    std::vector<Part> parts;  ///< From back to front.
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace quorrix
