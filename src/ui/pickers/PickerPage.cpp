#include "ui/pickers/PickerPage.h"

#include <utility>

#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "engine/events/InputEvent.h"
#include "platform/SNSFunction.h"
#include "scene/core/JXANodeData.h"

namespace quorrix {
namespace {

constexpr float kMargin = 30;
constexpr float kMarginOverBanner = 60;
constexpr int kRowPlayerTag = 100;
constexpr float kRowPlayerY = 54;

}  // namespace

using JXANIM::JXATableCell;
using JXANIM::JXATableView;

bool PickerPage::init() {
    if (!XBaseWindow::init()) return false;
    scene_ = loadScene(sceneName_, this);
    if (!scene_) return false;
    addChild(scene_);
    // The list is filled before the page is shown, and needs its final size by then.
    scene_->rootNodeData()->updateEngineNodeLayout();
    return true;
}

void PickerPage::onExit() {
    callback_ = nullptr;
    XBaseWindow::onExit();
}

void PickerPage::onKeyBackClicked(Event* event) {
    if (!isTopWindow()) return;
    // The page underneath may be the top one by the time the key reaches it.
    if (event) event->stopPropagation();
    GVSound::playEffect("shut_down.mp3");
    onBack();
}

void PickerPage::onTouchUp(JXAnimNode*, Event*, Node* node, const std::string& name) {
    // A second finger can lift off a button after the first has opened another page.
    if (!isTopWindow()) return;
    if (name == "btn_back") {
        GVSound::playEffect("shut_down.mp3");
        onBack();
    } else if (name == "btn_item") {
        GVSound::playEffect("flip_page.mp3");
        onItemTapped(node->getTag());
    }
}

void PickerPage::report(int choice) {
    // A copy, since a callback that closes the page clears the member while it runs.
    if (const SelectedCallback callback = callback_) callback(choice);
}

TablePicker::TablePicker(std::string sceneName, std::string rowSceneName, float rowHeight)
    : PickerPage(std::move(sceneName)), rowSceneName_(std::move(rowSceneName)), rowHeight_(rowHeight) {}

bool TablePicker::init() {
    if (!PickerPage::init()) return false;
    table_ = findPart<JXATableView>(scene_, "scrollview");
    if (!table_) return false;
    table_->setDataDelegate(this);
    table_->setMargin(kMargin, SNSFunction_hasBanner() ? kMarginOverBanner : kMargin);
    return true;
}

Node* TablePicker::createSubclassNode(JXAnimNode*, const std::string& name) {
    return name == "scrollview" ? JXATableView::create(true) : nullptr;
}

JXATableCell* TablePicker::getTableCell(JXATableView* table, int row) {
    JXATableCell* cell = table->cellPool.getCellNode("cell");
    auto* player = dynamic_cast<JXAnimNode*>(cell->getChildByTag(kRowPlayerTag));
    if (!player) {
        player = loadScene(GameUtils::addLanguagePrefix(rowSceneName_));
        if (!player) return cell;
        player->setPosition(table->getContentSize().width / 2, kRowPlayerY);
        player->setTag(kRowPlayerTag);
        cell->addChild(player);
    }
    fillRow(*player, row);
    return cell;
}

}  // namespace quorrix
