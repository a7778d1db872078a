#pragma once

#include "engine/base/Color.h"
#include "engine/nodes/Node.h"
#include "games/arcade/tapmerge/SLTMap.h"

namespace quorrix {

/// A single: the one cell that the next tap places. Its root node is a child of the board's for as long as it lives.
class SLTBLOCK final : public Ref {
public:
    static Ptr<SLTBLOCK> create(int level, SLTMap& board);
    SLTBLOCK(int level, SLTMap& board);
    ~SLTBLOCK() override;

    /// White, and -1, for what is not a level.
    static Color3B colorByType(int level);
    static int colorIndexByType(int level);

    int type() const { return level_; }
    void setType(int level);

    /// The root node, showing the current level.
    Node* getNode();
    /// The cell is centred on the root node's origin, which is all that placing it needs.
    Rect getBoundBox() const { return {}; }

private:
    int level_;
    bool dirty_ = true;
    Ptr<Node> root_ = make<Node>();
    Ptr<JXANIM::JXAnimNode> player_;
};

}  // namespace quorrix
