/*
 * Holds the piece tables of the two families and answers lookups in them. A type number leads to a
 * shape and colour through `PieceTypes::operator[]`; a kind and a turn lead to a shape through
 * `shapeOfKind`, which borrows from the square family except for the corner. Unknown numbers give
 * an empty shape or white instead of an error.
 */
#include "games/common/board/Shapes.h"

#include <algorithm>

namespace quorrix {
namespace {

constexpr Color3B kBlue{32, 191, 236};
constexpr Color3B kGreen{37, 230, 117};
constexpr Color3B kYellow{242, 200, 45};
constexpr Color3B kRed{247, 43, 27};
constexpr Color3B kPurple{133, 35, 243};
constexpr Color3B kOrange{241, 112, 32};
constexpr Color3B kPink{233, 36, 229};
// The square types use these positions as their colour index. The hexagonal types number theirs
// differently: blue goes with 5 there.
constexpr Color3B kColors[] = {kBlue, kGreen, kYellow, kRed, kPurple, kOrange, kPink};

// clang-format off
constexpr PieceType kSquareTypes[] = {
    { 2, ".... X... X... XXX.", 0, kBlue},
    { 3, ".... XXX. X... X...", 0, kBlue},
    { 4, ".... XXX. ..X. ..X.", 0, kBlue},
    { 5, ".... ..X. ..X. XXX.", 0, kBlue},
    { 6, "X... X... X... XXXX", 1, kGreen},
    { 7, "XXXX X... X... X...", 1, kGreen},
    { 8, "XXXX ...X ...X ...X", 1, kGreen},
    { 9, "...X ...X ...X XXXX", 1, kGreen},
    {10, ".X.. .X.. .X.. .X..", 2, kYellow},
    {11, ".... .... .... XXXX", 2, kYellow},
    {12, ".... .... .... .XX.", 3, kRed},
    {13, ".... .... .X.. .X..", 3, kRed},
    {14, ".... .X.. .X.. .X..", 4, kPurple},
    {15, ".... .... .... XXX.", 4, kPurple},
    {16, ".... .... .... .X..", 5, kOrange},
    {17, ".... .... .XX. .XX.", 6, kPink},
    {18, ".... XXX. XXX. XXX.", 6, kPink},
};

// Type 16 has no draw here, but `shapeOfKind` still uses its shape for the single cell.
constexpr Weighted kSquareDraws[] = {
    { 2, 0.1f},  { 3, 0.1f},  { 4, 0.1f},  { 5, 0.1f},
    { 6, 0.05f}, { 7, 0.05f}, { 8, 0.05f}, { 9, 0.05f},
    {10, 0.1f},  {11, 0.1f},
    {12, 0.2f},  {13, 0.2f},  {14, 0.2f},  {15, 0.2f},
    {17, 0.5f},  {18, 0.2f},
};

// On screen each row lies half a cell left of the one above.
constexpr PieceType kHexTypes[] = {
    { 2, ".X.. .X.. .X.. .X..", 5, kBlue},
    { 3, "X... .X.. ..X. ...X", 5, kBlue},
    { 4, ".... .... .... XXXX", 5, kBlue},
    { 5, ".... .X.. .X.. .XX.", 6, kGreen},
    { 6, ".... .X.. ..X. ..XX", 6, kGreen},
    { 7, ".... .... XXX. ..X.", 6, kGreen},
    { 8, ".... .... XXX. .X..", 6, kGreen},
    { 9, ".... .... .XX. .XX.", 4, kYellow},
    {10, ".... .... .XX. ..XX", 4, kYellow},
    {11, ".... .X.. .XX. ..X.", 4, kYellow},
    {12, ".... .... .... .X..", 0, kRed},
    {13, ".... .XX. .X.. ..X.", 7, kPurple},
    {14, ".... .X.. ..X. .XX.", 7, kPurple},
    {15, ".... .... .XX. .X.X", 7, kPurple},
    {16, ".... .... X.X. .XX.", 7, kPurple},
    {17, ".... .... .X.. .X..", 1, kWhite},
    {18, ".... .... X... .X..", 1, kWhite},
    {19, ".... .... XX.. ....", 1, kWhite},
    {20, ".... .... XXX. ....", 2, kWhite},
    {21, ".... .X.. .X.. .X..", 2, kWhite},
    {22, ".... X... .X.. ..X.", 2, kWhite},
    {23, ".... X... XX.. ....", 3, kWhite},
    {24, ".... .... XX.. ..X.", 3, kWhite},
    {25, ".... .... XX.. .X..", 3, kWhite},
    {26, ".... .X.. XX.. ....", 3, kWhite},
};

// Similar pieces split a share evenly: three times 13.3 gives about 40, three times 6.7 about 20,
// and four times 5 gives 20.
constexpr Weighted kHexDraws[] = {
    {12, 0},
    {17, 13.3f}, {18, 13.3f}, {19, 13.3f},
    {20, 6.7f},  {21, 6.7f},  {22, 6.7f},
    {23, 5},     {24, 5},     {25, 5},     {26, 5},
    { 2, 3.33f}, { 3, 3.33f}, { 4, 3.33f},
    { 5, 2.5f},  { 6, 2.5f},  { 7, 2.5f},  { 8, 2.5f},
    { 9, 3.33f}, {10, 3.33f}, {11, 3.33f},
    {13, 2.5f},  {14, 2.5f},  {15, 2.5f},  {16, 2.5f},
};

/// For each kind below the corner, the square type that it looks like in each of its four turns.
constexpr int kTypeOfKind[][4] = {
    { 0,  0,  0,  0},
    { 2,  3,  4,  5},
    { 6,  7,  8,  9},
    {10, 11, 10, 11},
    {12, 13, 12, 13},
    {14, 15, 14, 15},
    {16, 16, 16, 16},
    {17, 17, 17, 17},
    {18, 18, 18, 18},
};

// Three-cell corners that the square types lack, each a quarter turn clockwise from the one
// before.
constexpr Shape kCornerTurns[] = {
    ".... .... X... XX..",
    ".... XX.. X... ....",
    ".... .XX. ..X. ....",
    ".... .... ..X. .XX.",
};
// clang-format on

}  // namespace

// `constinit` has the tables ready before any dynamic initialisation, so other static objects may
// use them.
constinit const PieceTypes kSquarePieces{kSquareTypes, WeightedTable(kSquareDraws)};
constinit const PieceTypes kHexPieces{kHexTypes, WeightedTable(kHexDraws)};

PieceType PieceTypes::operator[](int type) const {
    // Types are searched by number because positions differ: type 2 is at position 0. The index -1
    // of the fallback is what makes `has` answer false.
    const auto found = std::ranges::find(types, type, &PieceType::type);
    return found != types.end() ? *found : PieceType{type, {}, -1, kWhite};
}

Shape shapeOfKind(int kind, int turns) {
    // Keeps the two lowest bits, so 5 turns count as 1 and -1 as 3.
    const int turn = turns & 3;
    if (kind == kCornerKind) return kCornerTurns[turn];
    // Kind 5 after 3 turns gives type 15. Kind 0 leads to type 0, which no table entry has, and so
    // to an empty shape.
    return kind >= 0 && kind < kCornerKind ? kSquarePieces[kTypeOfKind[kind][turn]].shape : Shape();
}

int colorIndexOfNumber(int number) {
    constexpr int kLastColored = 8;
    // There are seven colours for eight numbers, so 7 and 8 both get index 6.
    return number >= 1 && number <= kLastColored ? std::min<int>(number, std::size(kColors)) - 1 : -1;
}

Color3B colorOfNumber(int number) {
    const int index = colorIndexOfNumber(number);
    return index >= 0 ? kColors[index] : kWhite;
}

}  // namespace quorrix
