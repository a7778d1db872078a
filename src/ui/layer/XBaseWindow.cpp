/*
 * Connects a page to the running scene's page stack and to touch and key input. Showing and
 * closing go through the stack and do nothing when there is none. Input follows the stage:
 * entering installs the listener and turns the keys on, leaving undoes both.
 */
#include "ui/layer/XBaseWindow.h"

#include <algorithm>

#include "engine/nodes/Director.h"
#include "ui/layer/XScene.h"

namespace quorrix {

bool XBaseWindow::init() {
    setPosition(0, 0);
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

void XBaseWindow::showWindow() {
    if (XUIManager* pages = XScene::runningPageStack()) pages->pushWindow(this);
}

void XBaseWindow::closeWindow() {
    if (XUIManager* pages = XScene::runningPageStack()) pages->popWindow(this);
}

bool XBaseWindow::isTopWindow() const {
    const XUIManager* pages = XScene::runningPageStack();
    return pages && pages->getTopWindow() == this;
}

void XBaseWindow::addTouchEvent() {
    // The earlier listener is removed first, so a repeated call does not leave two that each
    // deliver the same touch.
    removeListener(pageListener_);
    pageListener_ = listenToTouches(isSwallowsTouches());
    setKeyboardEnabled(true);
}

void XBaseWindow::onEnter() {
    addTouchEvent();
    XLayer::onEnter();
}

void XBaseWindow::onExit() {
    removeListener(pageListener_);
    pageListener_.reset();
    setKeyboardEnabled(false);
    XLayer::onExit();
}

// The event is stopped before the base class handles the key, because afterwards this page may no
// longer be the top one.
void XBaseWindow::onKeyReleased(KeyCode key, Event* event) {
    // A page that the key closes would otherwise hand the same press to the page it uncovers.
    if (event && isTopWindow()) event->stopPropagation();
    XLayer::onKeyReleased(key, event);
}

void XBaseWindow::onTouchesBegan(const Touches& touches, Event* event) {
    // A batch of several touches leaves the tracked one as it was. If two fingers land together
    // before any other touch, the id is still `kNoTouch` and `onTouchBegan` receives null.
    if (touches.size() == 1) trackedTouchId_ = touches.front()->getId();
    onTouchBegan(getFirstTouch(touches), event);
}

Touch* XBaseWindow::getFirstTouch(const Touches& touches) const {
    const auto found = std::find_if(touches.begin(), touches.end(),
                                    [this](const Touch* touch) { return touch->getId() == trackedTouchId_; });
    return found == touches.end() ? nullptr : *found;
}

}  // namespace quorrix
