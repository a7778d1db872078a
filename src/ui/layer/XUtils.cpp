/*
 * Reads a node tree with the default loaders, except that bitmap labels get the loader that
 * localizes their text. The loader library is local, so the exchange is made anew for each read.
 */
#include "ui/layer/XUtils.h"

#include "engine/builder/BuilderReader.h"
#include "engine/nodes/Node.h"
#include "ui/layer/XLabelBMFontLoader.h"

namespace quorrix::XUtils {

Node* createBuilderNode(const std::string& fileName, Node* owner) {
    NodeLoaderLibrary loaders = NodeLoaderLibrary::withDefaultLoaders();
    loaders.unregisterNodeLoader(BitmapLabelLoader::kClassName);
    loaders.registerNodeLoader(BitmapLabelLoader::kClassName, make<XLabelBMFontLoader>());
    const Ptr<Node> root = BuilderReader::readNodeGraphFromFile(loaders, fileName, owner);
    return root ? autorelease(root) : nullptr;
}

}  // namespace quorrix::XUtils
