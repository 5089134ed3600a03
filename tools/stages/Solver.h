#pragma once

#include "rules/StageFile.h"

#include <optional>
#include <vector>

namespace budge {

/// One piece slid any distance along one axis.
struct Move {
    std::size_t piece; ///< An index into the stage's blocks.
    Cell to;           ///< The piece's new anchor.

    friend bool operator==(const Move&, const Move&) = default;
};

struct SearchResult {
    /// A shortest solution. None if the stage has none or the search gave up.
    std::optional<std::vector<Move>> solution;
    /// The positions met, with like pieces interchangeable.
    std::size_t positions = 0;
    bool gaveUp = false;
};

/// Searches breadth first, and gives up once it has met more than `positionLimit` positions.
SearchResult searchStage(const StageBlocks& blocks, std::size_t positionLimit);

/// A shortest solution, or none if the stage has none. There is no limit on the search.
std::optional<std::vector<Move>> solve(const StageBlocks& blocks);

} // namespace budge
