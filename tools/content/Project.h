#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/output/Output.h"
#include "content/source/Problems.h"
#include "content/source/Sources.h"
#include "engine/base/Geometry.h"

namespace quorrix::content {

/// The game shows its art at this many pixels to the point.
inline constexpr int kPixelsPerPoint = 2;

/// The game loads all of these at start-up, so each is written even when it has no frame.
inline constexpr std::string_view kSheetNames[] = {"game", "tetris", "ui", "ui_1", "ui_2", "guide"};
/// The players' default pictures, which the game loads only when it first shows one.
inline constexpr std::string_view kAvatarSheet = "UIUniversal01";

/// What a scene needs to know of a frame or an image file.
struct Picture {
    std::string name;   ///< With its extension.
    std::string sheet;  ///< Empty for a file of its own.
    Size size;          ///< In points, like the inset.
    std::vector<float> inset{0, 0, 0, 0};
};

/// What the steps of one run share. Each step leaves here what later ones check their references against.
struct Project {
    Problems& problems;
    const Sources& sources;
    Output& output;

    std::map<std::string, Picture> pictures;
    std::set<std::string> textKeys;
    std::map<std::string, std::filesystem::path> copiedFiles;  ///< Their sources, by built name.
    std::map<std::string, std::string> bundle;

    /// The picture that a source names, with or without ".png".
    const Picture& picture(const Source& name) const;
    /// The source of the copied file that a source names.
    const std::filesystem::path& file(const Source& name) const;
};

/// The name, with the extension added unless it has one.
std::string withExtension(const std::string& name, std::string_view extension);

}  // namespace quorrix::content
