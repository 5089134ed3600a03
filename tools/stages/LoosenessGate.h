#pragma once

#include "stages/Position.h"

namespace budge {

/// Turns away layouts that are not worth a search. Most random layouts are so loose that a search
/// of them gives up, at great cost, and the number of moves open in the first few positions
/// foretells it well. The gate learns from the searches how many is too many.
class LoosenessGate {
public:
    /// About what one call of `admits` costs, in positions.
    static constexpr std::size_t effort = 150;

    bool admits(const Position& layout);

    /// Tells the gate how the search of an admitted layout went.
    void learn(bool searchGaveUp);

private:
    /// Looseness is counted in hundredths of a move per position.
    int mostLooseness = 1000;
    int refusals = 0;
};

} // namespace budge
