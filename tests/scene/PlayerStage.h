#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Text.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "scene/core/JXAnimNode.h"
#include "support/SceneDraft.h"

namespace quorrix::JXANIM {

using test::SceneDraft;
using testing::ElementsAre;
using testing::IsEmpty;

/// A running scene to show players in, and the delegate that writes down what they report.
class PlayerStage : public testing::Test, public JXAnimNodeDelegate {
protected:
    PlayerStage() {
        Director::getInstance().reset();
        Director::getInstance().runScene(scene_);
    }
    ~PlayerStage() override { Director::getInstance().reset(); }

    Ptr<JXAnimNode> show(const SceneDraft& draft) {
        const Ptr<JXAnimNode> player = draft.load(this);
        scene_->addChild(player);
        heard_.clear();
        return player;
    }

    static void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) Director::getInstance().step(1.0f / 60);
    }

    void hear(std::string report) {
        heard_.push_back(std::move(report));
        if (react_) react_(heard_.back());
    }
    void onAnimationCompleted(JXAnimNode*, const std::string& name) override { hear("completed " + name); }
    void onCallbackTrigger(JXAnimNode*, Node*, const std::string& text) override { hear("trigger " + text); }
    void onTouchDown(JXAnimNode*, Event*, Node*, const std::string& tag) override { hear("down " + tag); }
    void onTouchMove(JXAnimNode*, Event*, Node*, const std::string& tag) override { hear("move " + tag); }
    void onTouchUp(JXAnimNode*, Event*, Node*, const std::string& tag) override { hear("up " + tag); }

    const Ptr<Scene> scene_ = make<Scene>();
    std::vector<std::string> heard_;
    /// What the screen does about a report.
    std::function<void(std::string report)> react_;
};

}  // namespace quorrix::JXANIM
