/*
 * Stands in for a real game in the UI tests. A single call to open builds and shows the page.
 * Dialogs of BaseWindow are then brought up by lose, runOutOfTime or pauseGame, and their answers
 * collect in heard in order of arrival.
 */
#pragma once

#include <string>
#include <vector>

#include "scene/core/JXAnimNodeDelegate.h"
#include "ui/screen/BaseWindow.h"

namespace quorrix::test {

/// A game without rules, which notes what the shared dialogs tell it.
class PlainGame : public BaseWindow, public JXANIM::JXAnimNodeDelegate {
public:
    explicit PlainGame(GameType type) : BaseWindow(type, "plain") {}

    static Ptr<PlainGame> open(GameType type = GameType::DragBlock) {
        const auto screen = make<PlainGame>(type);
        screen->init();
        // Any scene with a coin counter will do.
        screen->scene = loadScene("ui_game_main.jxe");
        screen->addChild(screen->scene);
        screen->showWindow();
        return screen;
    }

    void lose(int score) {
        score_ = score;
        showRelifeDialog(this, score, getGameName(), [this](const std::string& answer) { hear(answer); });
    }
    void runOutOfTime(int score) {
        score_ = score;
        // Unlike the other dialogs, an exit here is only noted and leaves the page open.
        showFailedDialog([this](const std::string& answer) { heard.push_back(answer); });
    }

    void runGame() override { heard.push_back("(run)"); }
    void updateUI() override { showGoldCount(scene); }
    void pauseGame() override {
        showPauseDialog([this](int, const std::string& answer) { hear(answer); });
    }

    // Owned as a child of the page, and null until open has loaded it.
    JXAnimNode* scene = nullptr;
    std::vector<std::string> heard;

private:
    // Notes the answer first, before closing can let go of the page.
    void hear(const std::string& answer) {
        heard.push_back(answer);
        if (answer == "exit") closeWindow();
    }
};

}  // namespace quorrix::test
