// What Launch.java needs of the game beyond its real entry points.

#include <jni.h>

#include "data/GVDataManager.h"
#include "engine/nodes/Director.h"
#include "ui/layer/XScene.h"
#include "ui/menu/GameList.h"
#include "ui/menu/LaunchTable.h"
#include "ui/menu/MainWindow.h"

namespace quorrix {
namespace {

XBaseWindow* topPage() {
    auto* scene = dynamic_cast<XScene*>(Director::getInstance().getRunningScene());
    return scene ? scene->getUIManager()->getTopWindow() : nullptr;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean Java_Launch_showsMenu(JNIEnv*, jclass) { return dynamic_cast<MainWindow*>(topPage()) != nullptr; }

JNIEXPORT void Java_Launch_save(JNIEnv*, jclass) {
    GVDataManager* store = GVDataManager::sharedManager();
    store->setGoldNum(store->getGoldNum() + 1, false);
    store->saveGame();
}

/// Goes back to the menu and opens the card; false when there is no such card.
JNIEXPORT jboolean Java_Launch_openCard(JNIEnv* env, jclass self, jint card) {
    while (!Java_Launch_showsMenu(env, self)) topPage()->closeWindow();
    if (card >= jint(gameList.size())) return false;
    launchGame(gameList[card].type);
    return true;
}

}  // extern "C"

}  // namespace quorrix
