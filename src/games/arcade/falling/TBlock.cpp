/*
 * Moves and turns a piece by trying the change on the piece itself, asking the well whether it now
 * collides, and undoing it if so. The node is updated only once a change is accepted, so a failed
 * try never shows. Pieces come from a table that links each type to its class and colours.
 */
#include "games/arcade/falling/TBlock.h"

#include "engine/display/Sprite.h"
#include "games/arcade/falling/TBlockShapes.h"

namespace quorrix {
namespace {

template <class Block>
Ptr<TBlock> makeBlock(TMap& well) {
    return make<Block>(well);
}

// Row 0 of the table is type 1, and each row's class must pass that same type to its constructor.
struct BlockType {
    Ptr<TBlock> (*make)(TMap&);
    Color3B color;
    Color3B ghostTint;
};

// clang-format off
constexpr BlockType kBlockTypes[TMap::kTypes] = {
    {makeBlock<TBlockL>,        {243, 217,   0}, {170, 230, 245}},
    {makeBlock<TBlockInverseL>, {237,  78,  73}, {208, 234, 167}},
    {makeBlock<TBlockI>,        {164, 216,  64}, {253, 210, 185}},
    {makeBlock<TBlockT>,        { 65, 182, 211}, {251, 204, 245}},
    {makeBlock<TBlockSquare>,   {243, 118, 160}, {255, 189, 181}},
    {makeBlock<TBlockH>,        {252, 133,  81}, {247, 246, 162}},
    {makeBlock<TBlockReverseH>, {159,  57, 185}, {219, 168, 245}},
};
// clang-format on

const BlockType* findType(int type) { return type >= 1 && type <= TMap::kTypes ? &kBlockTypes[type - 1] : nullptr; }

}  // namespace

TBlock::TBlock(int type, const Rotations& rotations, TMap& well)
    : Piece(type, well, TMap::kCellScene), rotations_(rotations) {
    turnTo(0);
}

Ptr<TBlock> TBlock::create(int type, TMap& well, bool ghost) {
    const BlockType* found = findType(type);
    if (!found) return nullptr;
    Ptr<TBlock> block = found->make(well);
    // makeCellNode chooses between outline and brick by this flag, so it is set before the first
    // getNode.
    block->ghost_ = ghost;
    block->getNode();
    return block;
}

Color3B TBlock::colorByType(int type) {
    const BlockType* found = findType(type);
    return found ? found->color : kWhite;
}

bool TBlock::moveBy(Cell step) {
    const Cell from = place();
    setXY(from + step);
    if (board().isCollideWithBlock(*this)) {
        setXY(from);
        return false;
    }
    getNode();
    return true;
}

int TBlock::drop() {
    int rows = 0;
    while (moveDown()) ++rows;
    return rows;
}

bool TBlock::rotate() {
    const Cell from = place();
    turnTo(rotateIndex_ + 1);
    // Each pass shifts the piece one column inwards. An upright TBlockI at column -2 turns flat
    // over columns -2 to 1, and two shifts bring it to columns 0 to 3. If a pass meets more than a
    // wall, the starting place and rotation both come back.
    for (bool onlyWalls = false; board().isCollideWithBlock(*this, &onlyWalls);) {
        if (!onlyWalls) {
            setXY(from);
            turnTo(rotateIndex_ - 1);
            return false;
        }
        setXY(place() + Cell{x() < 0 ? 1 : -1, 0});
    }
    getNode();
    return true;
}

void TBlock::setRotateIndex(int index) {
    turnTo(index);
    getNode();
}

void TBlock::turnTo(int index) {
    // The index keeps counting and only the lookup wraps: 5 shows rotation 1.
    rotateIndex_ = index;
    setShape(rotations_[index % kRotations]);
}

Node* TBlock::getNode() {
    Node* root = Piece::getNode();
    root->setPosition(board().convertGridToPosition(place()));
    return root;
}

Ptr<Node> TBlock::makeCellNode(Cell cell) {
    return ghost_ ? getBorderBrickNode(cell, nullptr) : Piece::makeCellNode(cell);
}

Ptr<Node> TBlock::getBorderBrickNode(Cell cell, Ptr<Node> node) const {
    if (!node) {
        node = Sprite::create("virtualbox.png");
        if (!node) return nullptr;
        // The lookup cannot fail for the seven piece classes, whose types are 1 to 7.
        node->setColor(findType(type())->ghostTint);
    }
    node->setVisible(getBoxFlag(cell) > kEmptyCell);
    return node;
}

}  // namespace quorrix
