#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Text.h"
#include "scene/core/JXAnimNode.h"
#include "support/SceneDraft.h"
#include "support/Stage.h"

namespace quorrix::JXANIM {

using test::SceneDraft;
using testing::ElementsAre;
using testing::IsEmpty;

/// A running scene to show players in, and the delegate that writes down what they report.
class PlayerStage : public test::Stage, public JXAnimNodeDelegate {
protected:
    // While this is still whole: the players report to it until they are gone.
    ~PlayerStage() override { director.reset(); }

    Ptr<JXAnimNode> show(const SceneDraft& draft) {
        const Ptr<JXAnimNode> player = draft.load(this);
        scene->addChild(player);
        heard_.clear();
        return player;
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

    std::vector<std::string> heard_;
    /// What the screen does about a report.
    std::function<void(std::string report)> react_;
};

}  // namespace quorrix::JXANIM
