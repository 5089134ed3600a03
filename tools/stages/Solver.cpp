/*
 * Finds a shortest solution breadth first, then turns it into moves of actual blocks.
 * `searchStage` records from where each position was first met. `movesTo` follows these links back
 * from the goal and replays the path on its own copy of the blocks.
 */
#include "stages/Solver.h"

#include "stages/PositionList.h"

#include <algorithm>
#include <limits>

namespace budge {
namespace {

using Index = PositionList::Index;

/// Positions do not tell like pieces apart, so the move is matched to the blocks by its cells.
Move moveTowards(const StageBlocks& blocks, const Position& wanted) {
    // `wanted` must be one move away from `blocks`.
    Move move{};
    Position(blocks).forEachMove([&](const Position& next, Bitboard from, Bitboard to) {
        if (next != wanted)
            return;
        const auto piece = std::ranges::find_if(blocks, [&](const StageBlock& block) {
            return block.shape && bitsOf(*block.shape, block.anchor) == from;
        });
        move = {static_cast<std::size_t>(piece - blocks.begin()), anchorOf(*piece->shape, to)};
    });
    return move;
}

std::vector<Move> movesTo(Index goal, StageBlocks blocks, const PositionList& met,
                          const std::vector<Index>& parents) {
    std::vector<Index> path;
    // Number 0 is the start, so a stage that opens solved yields no moves.
    for (Index index = goal; index != 0; index = parents[index])
        path.push_back(index);
    std::ranges::reverse(path);

    std::vector<Move> moves;
    for (const Index index : path) {
        const Move move = moveTowards(blocks, met[index]);
        blocks[move.piece].anchor = move.to;
        moves.push_back(move);
    }
    return moves;
}

} // namespace

SearchResult searchStage(const StageBlocks& blocks, std::size_t positionLimit) {
    PositionList met{Position(blocks)};
    // Runs parallel to `met`: a position is new exactly when its number equals `parents.size()`.
    std::vector<Index> parents{0};
    std::optional<Index> goal;
    if (met[0].solved())
        goal = 0;

    for (Index current = 0; !goal && current < met.size(); ++current) {
        // Checked once per position expanded, so the count may overshoot the limit by one
        // position's moves.
        if (met.size() > positionLimit)
            return {std::nullopt, met.size(), true};
        met[current].forEachMove([&](const Position& next, Bitboard, Bitboard) {
            if (const Index index = met.add(next); index == parents.size()) {
                parents.push_back(current);
                // A later solved neighbour may replace the goal, but it is equally far from the
                // start.
                if (next.solved())
                    goal = index;
            }
        });
    }
    if (!goal)
        return {std::nullopt, met.size(), false};
    return {movesTo(*goal, blocks, met, parents), met.size(), false};
}

std::optional<std::vector<Move>> solve(const StageBlocks& blocks) {
    return searchStage(blocks, std::numeric_limits<std::size_t>::max()).solution;
}

} // namespace budge
