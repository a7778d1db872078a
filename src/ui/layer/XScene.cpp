/*
 * Gives a scene its page stack and finds that of the running scene; on destruction it drops its
 * reference to the stack before it calls the release callback.
 */
#include "ui/layer/XScene.h"

#include "engine/nodes/Director.h"

namespace quorrix {

XScene* XScene::create() { return autorelease(make<XScene>()); }

XUIManager* XScene::runningPageStack() {
    const auto* scene = dynamic_cast<XScene*>(Director::getInstance().getRunningScene());
    return scene ? scene->getUIManager() : nullptr;
}

XScene::XScene() : pages_(make<XUIManager>(*this)) {}

XScene::~XScene() {
    pages_.reset();
    if (onRelease_) onRelease_();
}

}  // namespace quorrix
