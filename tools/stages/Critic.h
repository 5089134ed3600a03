#pragma once

#include "stages/Recipe.h"
#include "stages/Solver.h"

namespace budge {

struct Verdict {
    /// Points against the stage: the fewer, the more pleasant it should be to play.
    int faults = 0;
    /// The minimum is the recipe's, the stars move, and the board is not padded.
    bool shippable = false;
};

/// Judges a stage by its shortest solution, which `search` must hold.
Verdict judge(const Recipe& recipe, const StageBlocks& blocks, const SearchResult& search);

} // namespace budge
