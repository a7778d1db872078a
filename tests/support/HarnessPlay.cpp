// The player's side of the harness: fingers and eyes.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/GVDataManager.h"
#include "engine/display/Sprite.h"
#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "scene/widgets/scroll/JXAScrollView.h"
#include "support/Harness.h"
#include "ui/layer/XDialog.h"
#include "ui/layer/XScene.h"
#include "ui/menu/GameList.h"
#include "ui/menu/MainWindow.h"

namespace quorrix::test {
namespace {

Input& input() { return Director::getInstance().getInput(); }

/// Dialogs lie directly on a page or on the scene. Back to front.
std::vector<XDialog*> dialogsInView(Node* page) {
    std::vector<XDialog*> dialogs;
    // The scene is listed second, so its dialogs count as lying in front of those of the page.
    // Either parent may be null.
    for (Node* parent : {page, static_cast<Node*>(Director::getInstance().getRunningScene())}) {
        if (!parent) continue;
        for (const Ptr<Node>& child : parent->getSortedChildren()) {
            if (auto* dialog = dynamic_cast<XDialog*>(child.get())) dialogs.push_back(dialog);
        }
    }
    return dialogs;
}

XDialog* openDialogOver(Node* page) {
    const auto dialogs = dialogsInView(page);
    // The walk runs from front to back, so the frontmost open dialog wins and closed ones still
    // attached are passed over.
    const auto open =
        std::find_if(dialogs.rbegin(), dialogs.rend(), [](const XDialog* dialog) { return dialog->isOpen(); });
    return open == dialogs.rend() ? nullptr : *open;
}

/// Outer scenes come before the ones nested in them. Stops at the first visible match.
void search(Node& node, std::string_view name, Node*& best) {
    if (const auto* scene = dynamic_cast<JXAnimNode*>(&node)) {
        Node* match = scene->getNodeByName(name);
        // A hidden match is kept only until a visible one turns up, and a later hidden one never
        // replaces it.
        if (match && (!best || match->isVisibleInTree())) best = match;
    }
    for (const Ptr<Node>& child : node.getChildren()) {
        if (best && best->isVisibleInTree()) return;
        // Dialogs below the root are left out, open or closed; find() searches the open one by
        // passing it as the root, which is not tested here.
        if (!dynamic_cast<XDialog*>(child.get())) search(*child, name, best);
    }
}

}  // namespace

void Harness::settle() {
    const auto atRest = [this] {
        const auto dialogs = dialogsInView(topPage());
        return std::none_of(dialogs.begin(), dialogs.end(), [](const XDialog* dialog) { return dialog->isSliding(); });
    };
    if (!waitUntil(atRest)) ADD_FAILURE() << "a dialog never came to rest";
}

void Harness::open(GameType type) {
    settle();
    const auto game =
        std::find_if(gameList.begin(), gameList.end(), [type](const auto& entry) { return entry.type == type; });
    auto* column = dynamic_cast<JXANIM::JXAScrollView*>(page<MainWindow>() ? find("scrollview") : nullptr);
    ASSERT_TRUE(column && game != gameList.end()) << "there is no card for game " << toText(type) << " on this page";

    // Tags count from 1: the third entry of gameList has index 2 and tag 3.
    const int tag = static_cast<int>(game - gameList.begin()) + 1;
    const Node* card =
        findPart(dynamic_cast<JXAnimNode*>(column->getContentNode()->getChildByTag(tag)), "btn_game_item");
    // Negative when the content is shorter than the column; the clamp below then uses 0, as its
    // upper limit must not lie under the lower one.
    const float furthest = column->getContentNode()->getContentSize().height - column->getContentSize().height;
    // Moving the container by the distance between the two centres brings the card to the middle:
    // with the container at 50, the column's centre at 480 and the card's at 300, it goes to 230.
    const float centred = column->getContainer()->getPositionY() + centerOf(column).y - centerOf(card).y;
    column->setContainerPosition({0, std::clamp(centred, 0.f, std::max(furthest, 0.f))});
    tap(card);
}

void Harness::tap(std::string_view name) {
    settle();
    if (const Node* node = require(name)) {
        // find() can return a hidden node when no visible one matches, so being found is not
        // enough.
        ASSERT_TRUE(node->isVisibleInTree()) << name << " is hidden";
        tap(node);
    }
}

void Harness::tap(const Node* node) {
    ASSERT_TRUE(node);
    // The centre is measured only once the dialogs are at rest, or a sliding one would carry the
    // node away from the point.
    settle();
    tap(centerOf(node));
}

void Harness::tap(Vec2 point) {
    settle();
    press(point);
    release();
    // A frame passes first, so that the wait below sees the dialogs that the tap set moving.
    step();
    settle();
}

void Harness::back() {
    settle();
    input().dispatchKeyPressed(KeyCode::Back);
    input().dispatchKeyReleased(KeyCode::Back);
    step();
    settle();
}

void Harness::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        // With four frames from x 0 to x 100 the finger stops at 25, 50, 75 and 100. The last move
        // uses `to` itself, free of rounding.
        move(frame == frames ? to : from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    release();
    step();
}

void Harness::drag(std::string_view name, Vec2 to, int frames) { drag(centerOf(name), to, frames); }

void Harness::press(Vec2 point, int finger) {
    // The place is remembered because release() and cancel() take none and send the finger's last
    // one.
    input().dispatchTouch(TouchPhase::Began, fingers_[finger] = point, finger);
}

void Harness::move(Vec2 point, int finger) {
    input().dispatchTouch(TouchPhase::Moved, fingers_[finger] = point, finger);
}

void Harness::release(int finger) { input().dispatchTouch(TouchPhase::Ended, fingers_[finger], finger); }

void Harness::cancel(int finger) { input().dispatchTouch(TouchPhase::Cancelled, fingers_[finger], finger); }

XBaseWindow* Harness::topPage() const {
    const XUIManager* pages = XScene::runningPageStack();
    return pages ? pages->getTopWindow() : nullptr;
}

std::string Harness::dialog() const {
    const XDialog* open = openDialogOver(topPage());
    const auto* scene = open ? dynamic_cast<JXAnimNode*>(open->getUINode()) : nullptr;
    return scene ? scene->fileName() : "";
}

Node* Harness::find(std::string_view name) const {
    Node* page = topPage();
    // The open dialog comes first, so even a hidden match in it wins over a visible one on the
    // page. Without a page the running scene is searched.
    for (Node* root :
         {static_cast<Node*>(openDialogOver(page)), page ? page : Director::getInstance().getRunningScene()}) {
        Node* found = nullptr;
        if (root) search(*root, name, found);
        if (found) return found;
    }
    return nullptr;
}

Node* Harness::require(std::string_view name) const {
    Node* node = find(name);
    if (!node) ADD_FAILURE() << "there is no node " << name << " (open dialog: \"" << dialog() << "\")";
    return node;
}

bool Harness::shows(std::string_view name) const {
    const Node* node = find(name);
    return node && node->isVisibleInTree();
}

std::string Harness::text(std::string_view name) const {
    const auto* label = dynamic_cast<Label*>(require(name));
    return label ? label->getString() : "";
}

bool Harness::showsFrame(std::string_view name, const std::string& frame) const {
    const auto* sprite = dynamic_cast<Sprite*>(require(name));
    // The frame name is resolved through a fresh sprite. Texture and rectangle are both compared,
    // since frames can share one texture.
    const Ptr<Sprite> expected = Sprite::create(frame);
    return sprite && expected && sprite->getTexture() == expected->getTexture() &&
           sprite->getTextureRect() == expected->getTextureRect();
}

Vec2 Harness::centerOf(std::string_view name) const { return centerOf(require(name)); }

Vec2 Harness::centerOf(const Node* node) {
    // Half of the content size is the middle in the node's own space: 100 by 40 gives (50, 20),
    // which is then turned into world coordinates. A null node gives (0, 0).
    return node ? node->convertToWorldSpace(node->getContentSize().vec() / 2.f) : Vec2(0);
}

int Harness::gold() const { return GVDataManager::sharedManager()->getGoldNum(); }

}  // namespace quorrix::test
