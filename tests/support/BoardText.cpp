/*
 * Translates between board drawings and value arrays by walking the lattice's cells in order.
 * Cells outside the board have an entry in the array but no character in a drawing that is read.
 */
#include "support/BoardText.h"

#include <cctype>

namespace quorrix::test {

std::vector<int> valuesOfDrawing(const Lattice& lattice, std::string_view drawing, int valueOfX) {
    std::string marks(drawing);
    std::erase_if(marks, [](unsigned char c) { return std::isspace(c); });
    // Padding to the count of all cells, outside ones included, keeps `next` from running past the
    // end; surplus marks are cut off.
    marks.resize(lattice.cells().size(), '.');
    std::vector<int> values;
    auto next = marks.begin();
    for (const Cell cell : lattice.cells()) {
        const char mark = lattice.contains(cell) ? *next++ : '\0';
        values.push_back(mark == '\0' ? kOutside : mark == '.' ? kEmptyCell : mark == 'X' ? valueOfX : mark - '0');
    }
    return values;
}

std::string drawingOf(const Lattice& lattice, const std::vector<int>& values, Detail detail) {
    std::string drawing;
    auto next = values.begin();
    for (const Cell cell : lattice.cells()) {
        if (cell.column == 0) drawing += '\n';
        const int value = *next++;
        // Values above 9 have no single digit and show as 'X'.
        const bool isDigit = detail == Detail::Values && value > 0 && value <= 9;
        drawing += !lattice.contains(cell) ? ' ' : value == kEmptyCell ? '.' : isDigit ? char('0' + value) : 'X';
    }
    return drawing;
}

}  // namespace quorrix::test
