#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/Color.h"
#include "games/common/WeightedTable.h"
#include "games/common/board/Cell.h"

namespace quorrix {

/// Which cells of a piece's 4 x 4 matrix are occupied.
class Shape {
public:
    static constexpr int kSide = 4;

    constexpr Shape() = default;
    /// Drawn as four rows from the top with a space between them, 'X' for an occupied cell: ".... X... X... XXX.".
    consteval Shape(const char (&drawing)[kSide * (kSide + 1)]) {
        for (int bit = 0; bit < kSide * kSide; ++bit) bits_ |= (drawing[bit + bit / kSide] == 'X') << bit;
    }

    constexpr bool has(Cell cell) const { return bits_ >> (cell.row * kSide + cell.column) & 1; }

private:
    uint16_t bits_ = 0;
};

/// A type of piece that has one shape and one colour.
struct PieceType {
    int type;
    Shape shape;
    int colorIndex;
    Color3B color;
};

/// A family of piece types, and how often each is drawn.
struct PieceTypes {
    std::span<const PieceType> types;
    WeightedTable draws;

    /// For a type that is not in the family: no cells, the colour index -1 and white.
    PieceType operator[](int type) const;
    bool has(int type) const { return (*this)[type].colorIndex >= 0; }
};

/// Types 2 to 18.
extern const PieceTypes kSquarePieces;
/// Types 2 to 26.
extern const PieceTypes kHexPieces;

/// The kinds of piece whose every cell carries a value of its own. The kinds between these are never drawn.
enum PieceKind : int { kPairKind = 4, kLineKind = 5, kSingleKind = 6, kCornerKind = 9 };

/// The shape of a kind after some quarter turns; no cells for an unknown kind.
Shape shapeOfKind(int kind, int turns);

/// The colour of the numbers 1 to 8, else white; and its index, else -1.
Color3B colorOfNumber(int number);
int colorIndexOfNumber(int number);

}  // namespace quorrix
