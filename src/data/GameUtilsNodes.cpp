/*
 * Measures node trees, tests whether a node can be seen, swaps the scene of a player and renders
 * nodes into textures. The two box functions walk the children recursively and differ in the space
 * they unite the boxes in. Both capture functions share one helper and differ in the area they ask
 * for.
 */
#include "data/GameUtils.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/display/RenderTexture.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix {
namespace {

Rect contentRect(const Node& node) { return {Vec2(0), node.getContentSize()}; }

// Null when no texture of that size can be created, so callers check the result.
Ptr<RenderTexture> captureArea(Node& node, Size area) {
    auto texture = RenderTexture::create(saturate<int>(area.width), saturate<int>(area.height));
    if (texture) texture->capture(node);
    return texture;
}

}  // namespace

Rect GameUtils::getBoundBox(Node* node) {
    Rect box = contentRect(*node);
    // Each child's box comes back in this node's space, so it can be united before the one
    // transform to the parent's space.
    for (const auto& child : node->getChildren()) box = box.united(getBoundBox(child));
    return transformRect(node->getNodeToParentTransform(), box);
}

Rect GameUtils::getUnionWorldBoundingBox(Node* node) {
    Rect box = transformRect(node->getNodeToWorldTransform(), contentRect(*node));
    // These boxes are in world space already, so they are united after the transform, not before
    // it.
    for (const auto& child : node->getChildren()) box = box.united(getUnionWorldBoundingBox(child));
    return box;
}

bool GameUtils::isNodeVisibled(Node* node) {
    if (!node || !node->isVisibleInTree()) return false;
    // Starts at the parent: the node's own opacity is not looked at.
    for (const Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (ancestor->getOpacity() == 0) return false;
    }
    return true;
}

void GameUtils::changeJXAnimNodeFile(JXANIM::JXAnimNode* player, const std::string& fileName) {
    const std::string name = toLower(fileName);
    // Names are compared in lower case, and a player that shows the scene already is left
    // untouched.
    if (name == toLower(player->fileName())) return;
    const auto* scene = JXANIM::JXACreator::getInstance()->getDataFileContent(name);
    if (!scene) return;

    // Read before initFromData loads the new scene, and put back after it.
    const int zOrder = player->getLocalZOrder();
    const Vec2 position = player->getPosition();
    player->setFileName(name);
    player->initFromData(*scene);
    player->setLocalZOrder(zOrder);
    player->setPosition(position);
}

Ptr<RenderTexture> GameUtils::captureTexture(Node* node) {
    // A node of 100 by 50 at scale 2 gives a texture of 200 by 100.
    return captureArea(*node, node->getContentSize() * node->getScale());
}

std::string GameUtils::saveCaptureImage(Node* node, const std::string& fileName,
                                        std::function<void(RenderTexture*, const std::string&)> callback) {
    const auto texture = captureArea(*node, Director::getInstance().getWinSize());
    if (!texture || !texture->saveToFile(fileName, std::move(callback))) return {};
    return Files::instance().writablePath() + fileName;
}

}  // namespace quorrix
