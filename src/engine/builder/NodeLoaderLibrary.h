#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/builder/NodeLoader.h"

namespace quorrix {

/// Node loaders, by the class names that scene-builder files use.
class NodeLoaderLibrary {
public:
    static NodeLoaderLibrary withDefaultLoaders();

    /// A name that is taken keeps its loader.
    void registerNodeLoader(std::string_view className, Ptr<NodeLoader> loader);
    void unregisterNodeLoader(std::string_view className);
    /// Null for an unknown name.
    NodeLoader* getNodeLoader(std::string_view className) const;

private:
    std::map<std::string, Ptr<NodeLoader>, std::less<>> loaders_;
};

}  // namespace quorrix
