#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Ref.h"
#include "engine/draw/SpriteFrame.h"

namespace quorrix {

/// The frames of the loaded sprite sheets, by name.
///
/// A sheet is a property list with `image`, the file beside it, and `frames`, which maps each name to `rect`
/// ("x y width height") and, when trimmed, `size` ("width height") and `offset` ("x y"): pixels from the top left.
class SpriteSheets {
public:
    using Frames = std::unordered_map<std::string, Ptr<SpriteFrame>>;

    static SpriteSheets& instance();
    /// The frames of a sheet, for a user that keeps them to itself. Nothing, with a log line, for a bad sheet.
    static std::optional<Frames> read(const std::string& file);

    /// Adds the frames of a sheet, except under names that are taken. A bad sheet adds nothing and is logged.
    bool load(const std::string& file);
    /// Null when no loaded sheet has the frame.
    SpriteFrame* frame(const std::string& name) const;
    /// The frame of that name, else the whole image file of that name, else null with a log line.
    Ptr<SpriteFrame> frameOrImage(const std::string& name) const;
    void add(const std::string& name, Ptr<SpriteFrame> frame);
    /// Drops the frames of the sheets that nothing shows; loading such a sheet again brings them back.
    void removeUnused();
    void clear();

private:
    Frames frames_;
    std::unordered_set<std::string> completeSheets_;
};

}  // namespace quorrix
