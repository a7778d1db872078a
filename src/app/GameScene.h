#pragma once

#include "ui/layer/XScene.h"

namespace quorrix {

/// The host scene: the main menu lies at the bottom of its page stack, and every other screen above it.
class GameScene : public XScene {
public:
    /// An autoreleased scene.
    static GameScene* create();

    void onEnter() override;
};

}  // namespace quorrix
