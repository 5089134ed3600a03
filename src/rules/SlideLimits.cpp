/*
 * Scans the grid both ways from a piece and counts the free cells before the first obstacle. The
 * cell with the least room decides for the whole piece. The wall ends a scan before it can leave
 * the grid, provided that the piece lies in the field.
 */
#include "rules/SlideLimits.h"

#include <algorithm>

namespace budge {
namespace {

constexpr int dragScanDepth = 7;

int freeCells(const BoardGrid& grid, BlockShape shape, Cell anchor, Cell direction) {
    const auto cells = cellsOf(shape);
    int free = dragScanDepth;
    for (const Cell cell : cells) {
        // A cell with another of its own shape just ahead is skipped, or the piece's own marks
        // would stop it.
        const bool leadingEdge = std::ranges::find(cells, cell + direction) == cells.end();
        for (int ahead = 0; leadingEdge && ahead < free; ++ahead) {
            if (grid.blocked(anchor + cell + direction * (ahead + 1)))
                free = ahead;
        }
    }
    return free;
}

} // namespace

SlideLimits slideLimits(const BoardGrid& grid, BlockShape shape, Cell anchor, DragAxis axis) {
    const Cell forward = axis == DragAxis::Horizontal ? Cell{1, 0} : Cell{0, 1};
    return {freeCells(grid, shape, anchor, forward * -1), freeCells(grid, shape, anchor, forward)};
}

} // namespace budge
