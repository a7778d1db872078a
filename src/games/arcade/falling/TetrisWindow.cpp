#include "games/arcade/falling/TetrisWindow.h"

#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "games/arcade/falling/WellLayout.h"
#include "platform/SNSFunction.h"
#include "ui/layer/DialogManager.h"

namespace quorrix {
namespace {

constexpr GameInfo kInfo{.type = GameType::Tetris,
                         .name = "tetris",
                         .levelName = "level_tetris",
                         .scene = "ui_game_tetris.jxe",
                         .clicksAfterGameOver = true,
                         .stopsMusicOnPause = true};

constexpr int kLevelOfNewMusic = 4;

}  // namespace

TetrisWindow* TetrisWindow::getInstance() { return registeredOrNew<TetrisWindow>("TetrisWindow"); }

TetrisWindow::TetrisWindow() : GameScreen(kInfo) {}

bool TetrisWindow::init() {
    if (!GameScreen::init()) return false;
    scene_->useSkin(SNSFunction_hasBanner() ? "has_banner" : "default");
    showBoard(well_->getNode(true));
    return true;
}

void TetrisWindow::onEnter() {
    GameScreen::onEnter();
    // Only now has the scene been stretched to the window.
    falling::fitPlayfield(*scene_);
}

void TetrisWindow::runGame() {
    resetRound();
    step_ = Step::Spawn;
    well_->resetData();
    block_.reset();
    ghost_.reset();
    queue_.clear();
    progress_ = {};
    lastSpeed_ = 0;
    fallInterval_ = falling::fallInterval(progress_.speed);
    loadGame();
    well_->getNode();
    announceRound();
}

void TetrisWindow::pauseGame() {
    // The saved text needs a falling piece, so a clear in progress is played out first.
    if (canPause() && !block_) {
        if (step_ != Step::Spawn) dropRows();
        spawn();
    }
    GameScreen::pauseGame();
}

void TetrisWindow::updateUI() {
    GameScreen::updateUI();
    setLabel(scene_, "level", progress_.level);
    setLabel(scene_, "speed", progress_.speed);
    setLabel(scene_, "label_time", progress_.clearedRows);
}

void TetrisWindow::addScore(int points) {
    GameScreen::addScore(points);
    const int level = falling::levelOfScore(score_);
    if (level > progress_.level) {
        GVSound::playEffect("level_up.mp3");
        showCombo("levelup", "");
        if (level == kLevelOfNewMusic) GameUtils::playMusic(true);
    }
    progress_.level = level;
    updateUI();
}

// The saved game

void TetrisWindow::saveGame() {
    if (!block_) return;
    storeSavedText(falling::SavedWell{well_->values(), block_->type(), block_->place(), score_, progress_}.text());
}

bool TetrisWindow::restore(const std::string& text) {
    const auto saved = falling::SavedWell::parse(text);
    if (!saved) return false;

    well_->setValues(saved->cells);
    restoreBlock(saved->type, saved->place);
    updateGhostBlock();
    fillQueue(1);
    showQueue();
    score_ = saved->score;
    progress_ = saved->progress;
    addScore(0);
    return true;
}

/// The rotation is not saved, so the piece takes the first one that is free: where it was, or else at the top.
void TetrisWindow::restoreBlock(int type, Cell place) {
    block_ = TBlock::create(type, *well_, false);
    for (const Cell candidate : {place, kStartPlace}) {
        block_->setXY(candidate);
        for (int rotation = 0; rotation < TBlock::kRotations; ++rotation) {
            block_->setRotateIndex(rotation);
            if (!well_->isCollideWithBlock(*block_)) return;
        }
    }
    // The well is full to the top, and the piece fares as a new one would.
    block_->setRotateIndex(0);
}

}  // namespace quorrix
