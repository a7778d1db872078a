#include "games/grid/merge/MergeScreen.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "games/common/SavedText.h"

namespace quorrix {
namespace {

constexpr Cell kRevivedCell{3, 3};
/// In a saved game.
constexpr int kNoPiece = -1;
constexpr size_t kMatrixCells = Shape::kSide * Shape::kSide;
constexpr int kMostPieceCells = 3;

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
    piece_ = createRandomBlock();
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

// The saved game: the board's cells | the piece's kind, then its matrix | the score

void MergeScreen::saveGame() {
    std::vector<int> piece = piece_ ? piece_->values() : std::vector<int>();
    piece.insert(piece.begin(), piece_ ? piece_->type() : kNoPiece);
    storeSavedText(
        SavedText::ofGroups({SavedText::terminated(board_->values()), SavedText::terminated(piece), toText(score_)}));
}

bool MergeScreen::isSavedPiece(const std::vector<int>& values) const {
    if (values == std::vector{kNoPiece}) return true;
    if (values.size() != 1 + kMatrixCells || values.front() < 0 || values.front() > rules_.highestKind) return false;
    const auto matrix = std::span(values).subspan(1);
    const auto occupied = std::ranges::count_if(matrix, [](int value) { return value != kEmptyCell; });
    return occupied >= 1 && occupied <= kMostPieceCells &&
           std::ranges::all_of(matrix, [this](int value) { return value >= 0 && value <= rules_.topNumber; });
}

bool MergeScreen::loadGame() {
    const std::string saved = savedText();
    if (saved.empty()) return false;
    const SavedText text(saved);
    const auto cells = text.ints(0), piece = text.ints(1), score = text.ints(2);
    const auto isCell = [this](int value) { return value >= kEmptyCell && value <= rules_.topNumber; };
    const bool sound = text.groupCount() == 3 && cells && board_->accepts(*cells, isCell) && piece &&
                       isSavedPiece(*piece) && score && score->size() == 1 && score->front() >= 0;
    if (!sound) {
        log::warning("the saved game of ", info().name, " is damaged: starting a new one");
        return false;
    }

    board_->setValues(*cells);
    if (piece->front() != kNoPiece) {
        piece_ = makeBlock(piece->front());
        piece_->setValues({piece->begin() + 1, piece->end()});
        moveBlockToButton(*piece_);
    }
    score_ = score->front();
    board_->getNode(false);
    return true;
}

}  // namespace quorrix
