/*
 * Relates points to the cells of the board and of a piece. One function snaps a corner to the
 * field; the other divides a picture's box into the shape's cells, whatever size it is drawn at.
 * Neither keeps any state.
 */
#include "rules/BoardGeometry.h"

#include <algorithm>
#include <cmath>

namespace budge {

using namespace engine;

std::optional<Cell> nearestCell(Vec2 corner) {
    // Cell (0, 0) has its corner at x = -85, so a corner at x = 100 gives 185 / 90, about 2.06,
    // and column 2.
    const float column = std::round((corner.x - cornerOf({0, 0}).x) / cellSize);
    const float row = std::round((corner.y - cornerOf({0, 0}).y) / cellSize);
    // Tested while still a float, since converting a NaN or a huge number to int is undefined.
    if (!Rect{{1, 1}, {fieldSize - 1, fieldSize - 1}}.contains({column, row}))
        return std::nullopt;
    return Cell{static_cast<int>(column), static_cast<int>(row)};
}

bool hitsPiece(BlockShape shape, Rect box, Vec2 point) {
    if (!box.contains(point))
        return false;
    const auto [columns, rows] = boxOf(shape);
    const Size part{box.size.width / columns, box.size.height / rows};
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Rect area{box.origin + Vec2{part.width * column, part.height * row}, part};
            if (area.contains(point) && std::ranges::count(cellsOf(shape), Cell{column, row}) == 0)
                return false;
        }
    }
    return true;
}

} // namespace budge
