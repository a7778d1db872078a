/*
 * Checks the message box and the short notice that sit on the director's overlay, by dispatching
 * touches and keys as a player would and counting what reaches the page behind. The director is
 * shared between tests, so each one ends with an empty overlay.
 */
#include "engine/app/MessageBox.h"

#include <gmock/gmock.h>

#include "engine/nodes/Director.h"
#include "engine/nodes/Layer.h"
#include "support/Picture.h"

namespace quorrix {
namespace {

using testing::ElementsAre;

class MessageBoxes : public testing::Test {
protected:
    struct Page : Layer {
        // The count is already above zero when returned, so the touch is taken.
        bool onTouchBegan(Touch*, Event*) override { return ++inputs; }
        void onKeyReleased(KeyCode, Event*) override { ++inputs; }
        int inputs = 0;
    };

    MessageBoxes() {
        page->setTouchEnabled(true);
        page->setKeyboardEnabled(true);
        const auto scene = make<Scene>();
        scene->addChild(page);
        director.runScene(scene);
    }

    void ask() {
        showMessageBox(
            {"Leave?", "Your game is kept.", {"Yes", "No"}, [this](int button) { answers.push_back(button); }});
    }
    // Needs an open box: the path is fixed as first child of the overlay, first child of that,
    // then the button by its caption.
    Vec2 placeOf(std::string_view caption) {
        const Node* button = director.getOverlay().getChildren()[0]->getChildren()[0]->getChildByName(caption);
        return button->convertToWorldSpace(button->getContentSize().vec() / 2.f);
    }
    void swipe(Vec2 from, Vec2 to) {
        director.getInput().dispatchTouch(TouchPhase::Began, from);
        director.getInput().dispatchTouch(TouchPhase::Ended, to);
    }

    Director& director = Director::getInstance();
    Ptr<Page> page = make<Page>();
    std::vector<int> answers;
};

TEST_F(MessageBoxes, TakeAllInputUntilAButtonOrTheBackKeyAnswers) {
    ask();
    test::Picture::ofScene().save("message_box");
    swipe({5, 5}, {5, 5});
    // Letting go on another button answers nothing; press and lift must meet on the same one.
    swipe(placeOf("Yes"), placeOf("No"));
    swipe(placeOf("Yes"), placeOf("Yes"));
    ask();
    // Back answers as No, which is button 1.
    director.getInput().dispatchKeyReleased(KeyCode::Back);

    EXPECT_THAT(answers, ElementsAre(0, 1));
    EXPECT_EQ(page->inputs, 0);
    EXPECT_EQ(director.getOverlay().getChildrenCount(), 0);
}

TEST_F(MessageBoxes, ANoticeReplacesTheLastOneLetsTouchesPassAndGoesAway) {
    showNotice("Copied");
    showNotice("Adverts and videos are not available on this computer.");
    test::Picture::ofScene().save("notice");
    EXPECT_EQ(director.getOverlay().getChildrenCount(), 1);
    swipe({187, 60}, {187, 60});
    EXPECT_EQ(page->inputs, 1);
    // 200 frames are about 3.3 seconds, by which time the notice has to be gone.
    for (int frame = 0; frame < 200; ++frame) director.step(1 / 60.f);
    EXPECT_EQ(director.getOverlay().getChildrenCount(), 0);
}

}  // namespace
}  // namespace quorrix
