/*
 * Answers questions about shapes from one table of type names and cell offsets. The enum's value
 * is the index into it, so a new shape needs its row at the same position. Boxes, field tests and
 * name searches are worked out from the rows at each call, so nothing else has to follow when a
 * row changes.
 */
#include "rules/BlockShape.h"

#include <algorithm>
#include <array>
#include <vector>

namespace budge {
namespace {

struct ShapeRow {
    std::string_view typeName;
    std::vector<Cell> cells;
};

const ShapeRow& rowOf(BlockShape shape) {
    // In the order of BlockShape.
    static const std::array<ShapeRow, blockShapeCount> rows{{
        {"BLOCK_SQUARE", {{0, 0}}},
        {"BLOCK_SQUARE_BIG", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"BLOCK_RECTANGLE_WIDTH", {{0, 0}, {1, 0}}},
        {"BLOCK_RECTANGLE_WIDTH_LONG", {{0, 0}, {1, 0}, {2, 0}}},
        {"BLOCK_RECTANGLE_HEIGHT", {{0, 0}, {0, 1}}},
        {"BLOCK_RECTANGLE_HEIGHT_LONG", {{0, 0}, {0, 1}, {0, 2}}},
        {"BLOCK_L", {{0, 0}, {1, 0}, {0, 1}}},
        {"BLOCK_L_REVERSE", {{0, 0}, {1, 0}, {1, 1}}},
        {"BLOCK_L_UPSIDE_DOWN", {{0, 0}, {0, 1}, {1, 1}}},
        {"BLOCK_L_UPSIDE_DOWN_REVERSE", {{1, 0}, {0, 1}, {1, 1}}},
        {"BLOCK_CROSS", {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}},
        {"BLOCK_ZERO", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"BLOCK_PLAYER", {{0, 0}, {0, 1}}},
    }};
    return rows.at(static_cast<std::size_t>(shape));
}

} // namespace

std::span<const Cell> cellsOf(BlockShape shape) {
    return rowOf(shape).cells;
}

// Offsets count from 0, so the size is the largest offset plus one: the cross reaches column 2 and
// row 2 and measures 3 by 3.
Cell boxOf(BlockShape shape) {
    Cell box;
    for (const Cell cell : cellsOf(shape))
        box = {std::max(box.column, cell.column + 1), std::max(box.row, cell.row + 1)};
    return box;
}

bool inField(BlockShape shape, Cell anchor) {
    // Two opposite corners settle it for the whole box. WidthLong at column 5 ends at 5 + 3 - 1 =
    // 7 and fits; at column 6 it would end at 8.
    return inField(anchor) && inField(anchor + boxOf(shape) + Cell{-1, -1});
}

std::string_view typeNameOf(BlockShape shape) {
    return rowOf(shape).typeName;
}

std::optional<BlockShape> shapeOfTypeName(std::string_view name) {
    for (int i = 0; i < blockShapeCount; ++i) {
        if (const auto shape = static_cast<BlockShape>(i); typeNameOf(shape) == name)
            return shape;
    }
    return std::nullopt;
}

} // namespace budge
