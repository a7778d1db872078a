/*
 * Carries a merge game from one round to the next: it builds the screen, starts, pauses, ends and
 * revives a round, and writes or reads its saved text. From a placement until its merges are over
 * there is no waiting piece, so pausing first plays that turn out. The turning and sliding
 * animations change the round's state when they end, which is why a new round cancels both before
 * it resets the board and the piece.
 */
#include "games/grid/merge/MergeScreen.h"

#include <algorithm>

#include "games/common/SavedBoard.h"

namespace quorrix {
namespace {

constexpr Cell kRevivedCell{3, 3};
constexpr int kMostPieceCells = 3;

// A piece has one to three numbers, so a matrix with none or with more is refused even if its kind
// and numbers pass.
bool hasPlayablePiece(const SavedBoard& saved, const MergeRules& rules) {
    if (!saved.hasPiece(rules.highestKind, rules.topNumber)) return false;
    const auto occupied = std::ranges::count_if(saved.matrix(), [](int value) { return value != kEmptyCell; });
    return occupied >= 1 && occupied <= kMostPieceCells;
}

}  // namespace

MergeScreen::MergeScreen(const GameInfo& info, const MergeRules& rules, Ptr<NumberBoard> board)
    : GameScreen(info), rules_(rules), board_(std::move(board)) {}

bool MergeScreen::init() {
    if (!GameScreen::init()) return false;
    showBoard(board_->getNode(false));
    blockCenter_ = findPart(scene_, "block_center");
    return blockCenter_ != nullptr;
}

void MergeScreen::runGame() {
    resetRound();
    sliding_.cancel();
    turning_.cancel();
    blockCenter_->setRotation(0);
    held_ = false;
    pending_.clear();
    graceLeft_.reset();
    growthClock_ = {};
    board_->resetData();
    // Drawn before loading, since restore() keeps this piece when the saved text has none.
    piece_ = createRandomBlock();
    // A loaded round goes through the end test first, so a saved piece that fits nowhere gets its
    // tip and its grace time again.
    step_ = loadGame() ? Step::EndTest : Step::Idle;
    board_->getNode(false);
    announceRound();
}

void MergeScreen::pauseGame() {
    // The saved text has no room for a merge in progress, so the merge is played out first.
    if (canPause()) hurryTurn();
    GameScreen::pauseGame();
}

void MergeScreen::resumeGame() {
    returnHeldBlock();
    GameScreen::resumeGame();
}

void MergeScreen::endGame() {
    graceLeft_.reset();
    returnHeldBlock();
    GameScreen::endGame();
}

void MergeScreen::revive() {
    emptySurroundings(kRevivedCell);
    board_->getNode(false);
}

void MergeScreen::saveGame() { storeSavedText(SavedBoard::textOf(*board_, piece_, score_)); }

// Checks the whole text before it changes anything, so a refusal leaves the board, the piece and
// the score as they were.
bool MergeScreen::restore(const std::string& text) {
    const auto saved = SavedBoard::parse(text);
    const auto isCell = [this](int value) { return value >= kEmptyCell && value <= rules_.topNumber; };
    if (!saved || !board_->accepts(saved->cells, isCell)) return false;
    if (!saved->hasNoPiece() && !hasPlayablePiece(*saved, rules_)) return false;

    board_->setValues(saved->cells);
    if (!saved->hasNoPiece()) {
        piece_ = makeBlock(saved->kind());
        piece_->setValues(saved->matrix());
        moveBlockToButton(*piece_);
    }
    score_ = saved->score;
    board_->getNode(false);
    return true;
}

}  // namespace quorrix
