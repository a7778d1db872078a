/*
 * Holds a tile map as a child and replaces it when the file name changes; an empty name only
 * removes the old map.
 */
#include "scene/widgets/containers/JXATileMapContainer.h"

namespace quorrix::JXANIM {

JXATileMapContainer* JXATileMapContainer::create() { return autorelease(make<JXATileMapContainer>()); }

void JXATileMapContainer::setFile(const std::string& file) {
    file_.set(file);
    getContentObject();
}

TileMap* JXATileMapContainer::getContentObject() {
    // A file that gave no map is not tried again until the name changes.
    if (!file_.takeChange()) return map_;
    if (map_) map_->removeFromParent();
    map_ = file_.get().empty() ? nullptr : TileMap::create(file_.get());
    if (map_) {
        map_->setCameraMask(getCameraMask());
        addChild(map_);
    }
    return map_;
}

}  // namespace quorrix::JXANIM
