#include "ui/layer/XUtils.h"

#include "engine/base/Log.h"

namespace quorrix::XUtils {

Node* createBuilderNode(const std::string& fileName, Node* /*owner*/) {
    log::error("cannot read ", fileName, ": the engine has no reader for scene-builder files");
    return nullptr;
}

}  // namespace quorrix::XUtils
