#pragma once

#include "rules/BoardGrid.h"

namespace budge {

enum class DragAxis { None = 0, Horizontal = 1, Vertical = 2 };

/// How many whole cells a piece can slide along one axis.
struct SlideLimits {
    int backward = 0; ///< Left or down.
    int forward = 0;  ///< Right or up.

    friend bool operator==(SlideLimits, SlideLimits) = default;
};

/// The limits of the piece at `anchor`. Whether its own cells are marked in `grid` does not matter.
SlideLimits slideLimits(const BoardGrid& grid, BlockShape shape, Cell anchor, DragAxis axis);

} // namespace budge
