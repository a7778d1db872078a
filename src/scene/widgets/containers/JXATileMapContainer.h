#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/display/TileMap.h"
#include "engine/nodes/Node.h"
#include "scene/widgets/containers/Setting.h"

namespace quorrix::JXANIM {

/// Stands in a scene for a tile map, which it builds whenever the file changes.
class JXATileMapContainer : public Node {
public:
    static JXATileMapContainer* create();

    void setFile(const std::string& file);
    const std::string& getFile() const { return file_.get(); }
    /// The map, brought up to date; null when the file gives none.
    TileMap* getContentObject();

private:
    Setting<std::string> file_;
    Ptr<TileMap> map_;
};

}  // namespace quorrix::JXANIM
