#pragma once

#include "stages/Symmetry.h"

#include <vector>

namespace budge {

using Shapes = std::vector<BlockShape>;

/// What a designer asks of the generator for one stage.
struct Recipe {
    /// The stage's exact minimum.
    int moves = 0;
    /// The board has this many free cells, or one more.
    int freeCells = 0;
    /// The player starts here or as near as a good stage allows.
    Cell start;
    Symmetry symmetry = Symmetry::None;
    /// The pieces that the stage is about. All are on the board, and all but fixtures must move.
    Shapes stars;
    /// The shapes that fill the rest. One that is listed twice is picked twice as often.
    Shapes extras;
    unsigned seed = 0;
};

} // namespace budge
