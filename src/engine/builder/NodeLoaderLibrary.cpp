/*
 * Maps the class names in scene files to the loaders that build them. The default set is an
 * ordinary library that callers can extend or cut down before reading.
 */
#include "engine/builder/NodeLoaderLibrary.h"

#include <utility>

#include "engine/builder/DefaultLoaders.h"

namespace quorrix {

NodeLoaderLibrary NodeLoaderLibrary::withDefaultLoaders() {
    NodeLoaderLibrary library;
    library.registerNodeLoader("Node", make<NodeLoader>());
    library.registerNodeLoader("ColorLayer", make<ColorLayerLoader>());
    library.registerNodeLoader("Sprite", make<SpriteLoader>());
    library.registerNodeLoader(BitmapLabelLoader::kClassName, make<BitmapLabelLoader>());
    library.registerNodeLoader("Button", make<ButtonLoader>());
    library.registerNodeLoader("MenuItem", make<MenuItemLoader>());
    return library;
}

// `emplace` leaves an existing entry alone, so to replace the loader of "Button" it must be
// unregistered first.
void NodeLoaderLibrary::registerNodeLoader(std::string_view className, Ptr<NodeLoader> loader) {
    loaders_.emplace(className, std::move(loader));
}

void NodeLoaderLibrary::unregisterNodeLoader(std::string_view className) { loaders_.erase(std::string(className)); }

// The pointer is borrowed: the library holds the reference, so unregistering the name during a
// read can leave it dangling.
NodeLoader* NodeLoaderLibrary::getNodeLoader(std::string_view className) const {
    const auto found = loaders_.find(className);
    return found == loaders_.end() ? nullptr : found->second.get();
}

}  // namespace quorrix
