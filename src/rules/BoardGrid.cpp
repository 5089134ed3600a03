/*
 * Keeps one flag for each cell of a 9 by 9 array. Marking and freeing write the flags under a
 * shape, and the tests read them. Those accesses are bounds-checked, so a cell outside the array
 * throws std::out_of_range.
 */
#include "rules/BoardGrid.h"

#include <algorithm>

namespace budge {

BoardGrid::BoardGrid() {
    for (int i = 1; i <= fieldSize; ++i)
        cells[0][i] = cells[side - 1][i] = cells[i][0] = cells[i][side - 1] = true;
}

bool BoardGrid::blocked(Cell cell) const {
    return cells.at(cell.column).at(cell.row);
}

bool BoardGrid::fits(BlockShape shape, Cell anchor) const {
    // The field test comes first, so `blocked` is not asked about cells beyond the array.
    return inField(shape, anchor) && std::ranges::none_of(cellsOf(shape), [&](Cell offset) {
               return blocked(anchor + offset);
           });
}

void BoardGrid::fill(BlockShape shape, Cell anchor, bool value) {
    for (const Cell offset : cellsOf(shape))
        cells.at(anchor.column + offset.column).at(anchor.row + offset.row) = value;
}

} // namespace budge
