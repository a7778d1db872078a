/*
 * Exercises the stacks of pages and dialogs: which one is on top, which one receives input and
 * what a close sets off. The page tests run two counting pages on a bare XScene. The dialog tests
 * use the full Harness, since their dialogs come from a scene file and open over its current page.
 */
#include <gmock/gmock.h>

#include "engine/nodes/Director.h"
#include "support/Harness.h"
#include "ui/layer/DialogManager.h"
#include "ui/layer/XCustomDialog.h"
#include "ui/layer/XScene.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Page : XBaseWindow {
    int uncovered = 0;
    int touches = 0;
    int backs = 0;
    bool closesOnBack = false;

    void onBeforeBringToForground() override { ++uncovered; }
    bool onTouchBegan(Touch* touch, Event* event) override {
        const bool taken = XBaseWindow::onTouchBegan(touch, event);
        // Only touches that the base class accepts are counted.
        touches += taken;
        return taken;
    }
    void onKeyBackClicked(Event*) override {
        if (!isTopWindow()) return;
        ++backs;
        if (closesOnBack) closeWindow();
    }
};

struct PageStack : testing::Test {
    PageStack() { Director::getInstance().runScene(scene); }
    // The director outlives the test, so it is reset here to keep this scene out of the next one.
    ~PageStack() override { Director::getInstance().reset(); }

    // Must stay ahead of pages, which is a reference obtained from this scene.
    Ptr<XScene> scene = XScene::create();
    XUIManager& pages = *scene->getUIManager();
    Input& input = Director::getInstance().getInput();
    Ptr<Page> a = make<Page>();
    Ptr<Page> b = make<Page>();
};

TEST_F(PageStack, OnlyTheTopPageIsSeenAndTouched) {
    a->showWindow();
    b->showWindow();
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->getLocalZOrder(), 0);
    EXPECT_EQ(b->getLocalZOrder(), 2);

    // Showing a page that is already in the stack moves it to the top: a goes to index 1 and b
    // drops to 0.
    a->showWindow();
    EXPECT_EQ(pages.indexOfPage(b), 0);
    EXPECT_EQ(pages.indexOfPage(a), 1);
    input.dispatchTouch(TouchPhase::Began, {10, 10});
    EXPECT_EQ(a->touches, 1);
    EXPECT_EQ(b->touches, 0);
}

TEST_F(PageStack, EveryPopTellsThePageThatIsLeftOnTop) {
    a->showWindow();
    b->showWindow();
    b->closeWindow();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(b->getParent(), nullptr);

    // b has already left the stack, but closing it again still notifies a, which makes two calls
    // in all.
    b->closeWindow();
    EXPECT_EQ(a->uncovered, 2);
    a->closeWindow();
    EXPECT_EQ(pages.getTopWindow(), nullptr);
}

TEST_F(PageStack, OnePressOfTheBackKeyReachesOnePage) {
    a->showWindow();
    b->showWindow();
    // b leaves the stack while the key is being handled, which makes a the top page. The
    // isTopWindow check would then let a through, so the same press must not be passed on to it.
    b->closesOnBack = true;
    input.dispatchKeyReleased(KeyCode::Back);
    EXPECT_EQ(b->backs, 1);
    EXPECT_EQ(a->backs, 0);
}

TEST_F(PageStack, AnEmptiedSceneHasNoPages) {
    a->showWindow();
    // The pages go without closeWindow being called, and the manager must still not report one of
    // them as top.
    scene->removeAllChildren();
    EXPECT_EQ(pages.getTopWindow(), nullptr);
}

struct Dialogs : testing::Test {
    // Opens a message box whose callback logs each request to close and answers whether it may.
    // While refusing is set, the dialog stays open.
    XCustomDialog* show(bool animated, float timeout = 0) {
        XCustomDialog* dialog = XCustomDialog::createWithJXAnimationFile("dlg_game_msgbox.jxe", false, timeout);
        const auto onClose = [this](int tag, const std::string& name) {
            requests.emplace_back(tag, name);
            return !refusing;
        };
        dialog->showDialog(game.page(), onClose, animated);
        return dialog;
    }

    Harness game;
    std::vector<std::pair<int, std::string>> requests;
    bool refusing = false;
};

TEST_F(Dialogs, StackUpAndShieldThePage) {
    XDialog* lower = show(true);
    XDialog* upper = show(false);
    EXPECT_EQ(XDialog::getTopDialog(), upper);
    EXPECT_GT(upper->getLocalZOrder(), lower->getLocalZOrder());

    EXPECT_TRUE(upper->closeDialog(0, false, ""));
    EXPECT_EQ(XDialog::getTopDialog(), lower);
    // The lower dialog still covers the page, so this tap must not open the settings.
    game.tap("setting");
    EXPECT_EQ(game.dialog(), "dlg_game_msgbox.jxe");
}

TEST_F(Dialogs, CloseOnceAndOnlyWhenTheCallbackAgrees) {
    // A weak pointer, so that the test can see the dialog destroyed once it has closed.
    const Weak<XDialog> dialog = show(true);
    refusing = true;
    game.tap("yes");
    EXPECT_TRUE(dialog->isOpen());

    refusing = false;
    EXPECT_TRUE(dialog->dismiss());
    // A dialog that is already closing turns down a second dismissal and does not ask the callback
    // again.
    EXPECT_FALSE(dialog->dismiss());
    game.settle();
    EXPECT_THAT(requests, ElementsAre(Pair(testing::_, "yes"), Pair(-101, "")));
    EXPECT_FALSE(dialog);
    EXPECT_EQ(DialogManager::getInstance()->getCurrentDialog(), nullptr);
}

TEST_F(Dialogs, ATimeOutAsksOnce) {
    refusing = true;
    show(true, 2);
    game.wait(1.9f);
    EXPECT_THAT(requests, ElementsAre());
    // Far beyond the two seconds: a refused time-out is not repeated.
    game.wait(5);
    EXPECT_THAT(requests, ElementsAre(Pair(-101, "")));
}

}  // namespace
}  // namespace quorrix::test
