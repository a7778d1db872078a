/*
 * Builds the host scene and, whenever it is entered, pushes the main menu unless the menu already
 * has a parent.
 */
#include "app/GameScene.h"

#include "ui/SceneSwitcher.h"
#include "ui/menu/MainWindow.h"

namespace quorrix {

GameScene* GameScene::create() { return autorelease(make<GameScene>()); }

Ptr<Scene> makeHostScene() { return GameScene::create(); }

void GameScene::onEnter() {
    XScene::onEnter();
    MainWindow* menu = MainWindow::getInstance();
    if (menu && !menu->getParent()) getUIManager()->pushWindow(menu);
}

}  // namespace quorrix
