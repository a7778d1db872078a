// The clock and the steps of a turn: a piece appears, falls and lands, and the rows that it filled flash and go.

#include <set>

#include "data/GVSound.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "games/arcade/falling/TetrisWindow.h"
#include "games/common/SceneEffect.h"
#include "ui/layer/XDialog.h"

namespace quorrix {
namespace {

constexpr int kGhostZOrder = -1;
constexpr float kQueuePitch = Shape::kSide * SquareLattice::kCellSize;

// An odd number of toggles leaves visible cells hidden at the end: hidden, shown, hidden.
constexpr int kFlashes = 3;
constexpr float kDelayBeforeFlashes = 0.3f;
constexpr float kDelayBetweenFlashes = 0.05f;
constexpr float kDelayAfterFlashes = 0.1f;

constexpr int kShortestCombo = 2;
constexpr int kRevivedRows = TMap::kRows / 2;

// A set names each row once, however many of its cells are listed, and in ascending order.
std::set<int> rowsOf(const std::vector<Cell>& cells) {
    std::set<int> rows;
    for (const Cell cell : cells) rows.insert(cell.row);
    return rows;
}

}  // namespace

void TetrisWindow::update(float dt) {
    // The guide opens without pausing, but nothing should fall while it is being read.
    const XDialog* dialog = XDialog::getTopDialog();
    if (paused_ || (dialog && dialog->isOpen())) return;
    progress_.elapsed += dt;
    if (garbageMode_) raiseGarbage(dt);
    updateSpeed();
    GameScreen::update(dt);
}

void TetrisWindow::raiseGarbage(float dt) {
    progress_.garbageTimer -= dt;
    if (progress_.garbageTimer > 0) return;
    // Counted before the interval is asked for, so the next wait already depends on the row being
    // added now. The timer is set afresh, not added to, so an overshoot is not carried over.
    progress_.garbageRows = saturatingAdd(progress_.garbageRows, 1);
    progress_.garbageTimer = falling::garbageInterval(progress_.garbageRows);
    well_->addBottomLine();
    well_->getNode();
    updateGhostBlock();
}

void TetrisWindow::updateSpeed() {
    progress_.speed = falling::speedAfter(progress_.elapsed);
    // Most frames stop here. After a change, a wait that is already running keeps its length, and
    // the new interval counts from the next fall.
    if (progress_.speed == lastSpeed_) return;
    lastSpeed_ = progress_.speed;
    fallInterval_ = falling::fallInterval(progress_.speed);
    updateUI();
}

// Called by GameScreen::update() once turnDelay_ has run out. A step that needs a pause sets
// turnDelay_ itself, and the steps choose their own successor.
void TetrisWindow::runStep() {
    switch (step_) {
    case Step::Idle: break;
    case Step::Spawn: spawn(); break;
    case Step::Fall: fall(); break;
    case Step::Flash: flash(); break;
    case Step::Drop: dropRows(); break;
    }
}

// The next piece

void TetrisWindow::spawn() {
    // A piece may be here already: "btn_next" can create one while rows are still flashing.
    if (!block_) block_ = createRandomBlock();
    updateGhostBlock();
    turnDelay_ = fallInterval_;
    step_ = Step::Fall;
}

Ptr<TBlock> TetrisWindow::createRandomBlock() {
    // One piece is taken below, so two are needed for one to remain on show as the next.
    fillQueue(2);
    Ptr<TBlock> next = std::move(queue_.front());
    queue_.pop_front();
    Node* wellNode = well_->getNode(true);
    if (Node* node = next->getNode(); node->getParent() != wellNode) wellNode->addChild(node);
    showQueue();
    return next;
}

void TetrisWindow::fillQueue(size_t length) {
    while (queue_.size() < length) {
        queue_.push_back(TBlock::create(falling::drawType(), *well_, false));
        queue_.back()->setXY(kStartPlace);
    }
}

void TetrisWindow::showQueue() {
    Node* parent = findPart(scene_, "quene_parent");
    if (!parent) return;
    Vec2 slot(0);
    for (TBlock* waiting : queue_) {
        waiting->restOn(*parent, slot);
        slot.y -= kQueuePitch;
    }
}

void TetrisWindow::updateGhostBlock() {
    if (!block_) return;
    // The ghost is rebuilt for a piece of another type only; otherwise it is moved along.
    if (!ghost_ || ghost_->type() != block_->type()) {
        ghost_ = TBlock::create(block_->type(), *well_, true);
        ghost_->getNode()->setLocalZOrder(kGhostZOrder);
    }
    // Place and rotation are copied before the drop, because both decide how far the ghost can
    // fall. It ends where the piece would land.
    ghost_->setXY(block_->place());
    ghost_->setRotateIndex(block_->getRotateIndex());
    ghost_->drop();
}

// Falling and landing

void TetrisWindow::fall() {
    if (block_->moveDown()) {
        turnDelay_ = fallInterval_;
    } else {
        land();
    }
}

void TetrisWindow::land() {
    // The cells and the type are read from block_, so the piece has to be written into the well
    // before it is released below.
    for (const auto& [cell, occupied] : block_->coveredCells()) well_->setBoxFlag(cell, block_->type());
    well_->getNode();
    block_.reset();
    ghost_.reset();

    // Emptied first, as the cells of the last clearing stay listed until now.
    flashingCells_.clear();
    // Full rows are looked for first, so a landing that fills a row never reaches the check that
    // ends the game.
    if (const int rows = well_->getFullLineBoxes(flashingCells_); rows > 0) {
        startFlashing();
        scoreRows(rows);
    } else if (well_->isFristHaveBox()) {
        // Idle keeps runStep() from doing anything until a revival or a new game sets another
        // step.
        step_ = Step::Idle;
        endGame();
    } else {
        step_ = Step::Spawn;
    }
    showTipScore();
}

void TetrisWindow::scoreRows(int rows) {
    progress_.clearedRows = saturatingAdd(progress_.clearedRows, rows);
    const int points = getScoreByLineCount(rows);
    tipScore_ += points;
    addScore(points);
    if (rows >= kShortestCombo) showCombo("combo", concat(rows, 'x'));
}

// Clearing

void TetrisWindow::revive() {
    // Reviving reuses the clearing steps: the filled cells of rows 0 to kRevivedRows - 1 are
    // listed as if those rows were full, then they flash and are dropped.
    well_->enumerateAllBox([this](Cell cell, int value) {
        if (cell.row < kRevivedRows && value != kEmptyCell) flashingCells_.push_back(cell);
    });
    startFlashing();
}

void TetrisWindow::startFlashing() {
    flashes_ = 0;
    turnDelay_ = kDelayBeforeFlashes;
    step_ = Step::Flash;
}

void TetrisWindow::flash() {
    // The light and the sound belong to the row and come with the first flash; the toggling below
    // happens at each one.
    if (flashes_ == 0) {
        for (const int row : rowsOf(flashingCells_)) {
            showEffect(center_, {.scene = "light.jxe", .position = well_->convertGridToPosition({0, row})});
            GVSound::playEffect("clean.mp3");
        }
    }
    for (const Cell cell : flashingCells_) {
        if (Node* player = well_->getBoxNode(cell)) player->setVisible(!player->isVisible());
    }
    // The first two calls wait 0.05 s and stay in this step. The third makes flashes_ equal to
    // kFlashes, waits 0.1 s and hands over to dropRows().
    const bool isLast = ++flashes_ == kFlashes;
    turnDelay_ = isLast ? kDelayAfterFlashes : kDelayBetweenFlashes;
    if (isLast) step_ = Step::Drop;
}

void TetrisWindow::dropRows() {
    well_->dropDownBoxes(rowsOf(flashingCells_));
    well_->getNode();
    step_ = Step::Spawn;
}

}  // namespace quorrix
