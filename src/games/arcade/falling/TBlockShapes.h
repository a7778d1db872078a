/*
 * Gives each piece its type number and its four pictures, which TBlock steps through as the piece
 * turns. A picture is a square of four rows from the top down, with X for an occupied cell, and
 * each picture is the one before it turned clockwise. The empty margins matter, because they
 * decide where the cells land in the well after a turn.
 */
#pragma once

#include "games/arcade/falling/TBlock.h"

/// The seven shapes, each with its type and its four rotations.
namespace quorrix {

// clang-format off
struct TBlockL final : TBlock {
    explicit TBlockL(TMap& well) : TBlock(1, {".X.. .X.. .XX. ....", ".... .XXX .X.. ....",
                                              ".XX. ..X. ..X. ....", ".... ..X. XXX. ...."}, well) {}
};

struct TBlockInverseL final : TBlock {
    explicit TBlockInverseL(TMap& well) : TBlock(2, {"..X. ..X. .XX. ....", ".... .X.. .XXX ....",
                                                     ".... .XX. .X.. .X..", ".... XXX. ..X. ...."}, well) {}
};

struct TBlockI final : TBlock {
    // Two pictures repeat, since turnTo wraps at four whatever the shape.
    explicit TBlockI(TMap& well) : TBlock(3, {"..X. ..X. ..X. ..X.", ".... XXXX .... ....",
                                              "..X. ..X. ..X. ..X.", ".... XXXX .... ...."}, well) {}
};

struct TBlockT final : TBlock {
    // Pointing up, the bar is in row 1 of the square; pointing down, it is in row 0.
    explicit TBlockT(TMap& well) : TBlock(4, {".X.. XXX. .... ....", ".X.. .XX. .X.. ....",
                                              "XXX. .X.. .... ....", ".X.. XX.. .X.. ...."}, well) {}
};

struct TBlockSquare final : TBlock {
    // All four are alike, so turning a square never makes it collide.
    explicit TBlockSquare(TMap& well) : TBlock(5, {"XX.. XX.. .... ....", "XX.. XX.. .... ....",
                                                   "XX.. XX.. .... ....", "XX.. XX.. .... ...."}, well) {}
};

struct TBlockH final : TBlock {
    explicit TBlockH(TMap& well) : TBlock(6, {".X.. .XX. ..X. ....", "..XX .XX. .... ....",
                                              ".X.. .XX. ..X. ....", "..XX .XX. .... ...."}, well) {}
};

struct TBlockReverseH final : TBlock {
    explicit TBlockReverseH(TMap& well) : TBlock(7, {"..X. .XX. .X.. ....", ".XX. ..XX .... ....",
                                                     "..X. .XX. .X.. ....", ".XX. ..XX .... ...."}, well) {}
};
// clang-format on

}  // namespace quorrix
