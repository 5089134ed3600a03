/*
 * Gives the tests a second opinion on stages. `legalMoves` lists the slides open in a position,
 * `clears` replays a solution against that list, and `minimum` searches breadth first for the
 * shortest one, telling positions apart by `keyOf`. Moves name a piece by its index in the blocks,
 * so the order of the blocks must stay the same throughout. Listing moves needs a shape in every
 * block.
 */
#pragma once

#include "rules/SlideLimits.h"
#include "stages/Solver.h"

#include <algorithm>
#include <set>

// The rules as the game itself applies them. Slow and plain, and sharing no code with the solver.
namespace budge::referee {

inline std::vector<Move> legalMoves(const StageBlocks& blocks) {
    BoardGrid grid;
    for (const auto& [shape, anchor] : blocks)
        grid.mark(shape.value(), anchor);

    std::vector<Move> moves;
    for (std::size_t piece = 0; piece < blocks.size(); ++piece) {
        const auto& [shape, anchor] = blocks[piece];
        // Fixtures fill the grid but have no moves of their own.
        if (shape == BlockShape::Zero)
            continue;
        for (const DragAxis axis : {DragAxis::Horizontal, DragAxis::Vertical}) {
            const Cell step = axis == DragAxis::Horizontal ? Cell{1, 0} : Cell{0, 1};
            const SlideLimits limits = slideLimits(grid, *shape, anchor, axis);
            // Every cell within reach is a move of its own: backward 1 and forward 2 give -1, 1
            // and 2, while 0 would leave the piece in place.
            for (int cells = -limits.backward; cells <= limits.forward; ++cells) {
                if (cells != 0)
                    moves.push_back({piece, anchor + step * cells});
            }
        }
    }
    return moves;
}

inline bool cleared(const StageBlocks& blocks) {
    return std::ranges::count(blocks, StageBlock{BlockShape::Player, exitSpot}) > 0;
}

/// Whether every move is legal and the stage ends up cleared.
inline bool clears(StageBlocks blocks, const std::vector<Move>& moves) {
    for (const Move& move : moves) {
        // Each move is judged on the board that the earlier ones left. Checking first also keeps
        // `move.piece` in range below.
        if (std::ranges::count(legalMoves(blocks), move) == 0)
            return false;
        blocks[move.piece].anchor = move.to;
    }
    return cleared(blocks);
}

/// The same text for two boards that differ only by swapping like pieces.
inline std::string keyOf(const StageBlocks& blocks) {
    std::string key(fieldSize * fieldSize, ' ');
    for (const auto& [shape, anchor] : blocks) {
        // Two pieces can share an anchor, as a Cross leaves its own anchor cell free. A cell that
        // the shape covers belongs to one piece only.
        const Cell cell = anchor + cellsOf(*shape).front();
        // Cells count from 1: in a field of 7, column 3 of row 2 is index 9.
        key[(cell.row - 1) * fieldSize + cell.column - 1] = static_cast<char>(*shape);
    }
    return key;
}

inline std::optional<int> minimum(const StageBlocks& start) {
    std::set<std::string> seen{keyOf(start)};
    std::vector<StageBlocks> layer{start};
    // A layer holds the positions first reached after `moves` moves, so the first layer with a
    // cleared one gives the minimum. An empty layer means that all positions have been seen.
    for (int moves = 0; !layer.empty(); ++moves) {
        if (std::ranges::any_of(layer, cleared))
            return moves;
        std::vector<StageBlocks> nextLayer;
        for (const StageBlocks& blocks : layer) {
            for (const Move& move : legalMoves(blocks)) {
                StageBlocks next = blocks;
                next[move.piece].anchor = move.to;
                // Marking a position when it is found, not when it is expanded, also drops
                // duplicates within the layer.
                if (seen.insert(keyOf(next)).second)
                    nextLayer.push_back(std::move(next));
            }
        }
        layer = std::move(nextLayer);
    }
    return std::nullopt;
}

} // namespace budge::referee
