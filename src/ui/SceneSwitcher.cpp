/*
 * Replaces the running scene in one of two ways. Given a scene, it waits a moment and swaps it in
 * with the curtain hidden. Given a type, it plays "scene_in", swaps the scene for `Game` when that
 * animation completes, pauses, plays "scene_out" and dismisses itself. Both ways share the one
 * switcher, which has to be on stage for its pauses to run.
 */
#include "ui/SceneSwitcher.h"

#include <functional>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/base/Immortal.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/draw/TextureCache.h"
#include "engine/nodes/Director.h"
#include "ui/layer/DialogManager.h"

namespace quorrix {
namespace {

constexpr float kPauseSeconds = 0.1f;

// Kept apart from `getInstance`, so that `getTargetType` can see whether a switcher exists without
// building it.
Ptr<SceneSwitcher>& theSwitcher() {
    static Immortal<Ptr<SceneSwitcher>> switcher;
    return *switcher;
}

Ptr<Action> afterPause(std::function<void()> step) {
    return actions::sequence({actions::delay(kPauseSeconds), actions::call(std::move(step))});
}

// The registered dialogs and the scene's children go first, because sheets and textures that they
// still use would not count as unused. Removing the children also takes the switcher off the
// stage. It survives through the pointer in `theSwitcher`.
void replaceRunningScene(Ptr<Scene> scene) {
    Director& director = Director::getInstance();
    DialogManager::getInstance()->clearAllNode();
    if (Scene* running = director.getRunningScene()) running->removeAllChildren();
    SpriteSheets::instance().removeUnused();
    TextureCache::instance().removeUnused();
    director.replaceScene(std::move(scene));
}

}  // namespace

SceneSwitcher* SceneSwitcher::getInstance() {
    Ptr<SceneSwitcher>& switcher = theSwitcher();
    if (!switcher) {
        switcher = make<SceneSwitcher>();
        switcher->init();
    }
    return switcher;
}

SceneSwitcher::Target SceneSwitcher::getTargetType() { return theSwitcher() ? theSwitcher()->target_ : Target::None; }

bool SceneSwitcher::init() {
    if (!XDialog::init(nullptr)) return false;
    curtain_ = loadScene("scene_switch.jxe", this);
    addChild(curtain_);
    return curtain_ != nullptr;
}

void SceneSwitcher::switchToScene(Scene* scene) {
    if (!scene) return;
    if (curtain_) {
        curtain_->setVisible(false);
        curtain_->stopAnimation(false);
    }
    showOn(Director::getInstance().getRunningScene(), false);
    // The closure holds the scene through the pause, when nothing else may own it yet.
    runAction(afterPause([held = Ptr<Scene>(scene)] { replaceRunningScene(held); }));
}

void SceneSwitcher::switchToScene(Target type) {
    target_ = type;
    if (!curtain_) return;
    curtain_->setVisible(true);
    if (type != Target::Game && type != Target::World) return;
    showOn(Director::getInstance().getRunningScene(), true);
    curtain_->playAnimation("scene_in");
}

/// Leaving first stops whatever an earlier switch still meant to do.
void SceneSwitcher::showOn(Scene* scene, bool animated) {
    removeFromParent();
    showDialog(scene, nullptr, animated);
}

void SceneSwitcher::onAnimationCompleted(JXAnimNode*, const std::string& name) {
    if (name == "scene_in") onCurtainClosed();
    if (name == "scene_out") dismiss();
}

void SceneSwitcher::onCurtainClosed() {
    if (target_ == Target::Game) {
        const Ptr<Scene> host = makeHostScene();
        replaceRunningScene(host);
        // The replacement has just removed the switcher from the old scene, so it enters the new
        // one here, without animation because the curtain is already closed. This must come before
        // the next pause is started, since `showOn` stops running actions.
        showOn(host, false);
    }
    runAction(afterPause([this] { curtain_->playAnimation("scene_out"); }));
}

}  // namespace quorrix
