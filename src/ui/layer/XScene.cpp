#include "ui/layer/XScene.h"

namespace quorrix {

XScene* XScene::create() { return autorelease(make<XScene>()); }

XScene::XScene() : pages_(make<XUIManager>(*this)) {}

XScene::~XScene() {
    pages_.reset();
    if (onRelease_) onRelease_();
}

}  // namespace quorrix
