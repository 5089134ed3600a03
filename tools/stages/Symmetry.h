#pragma once

#include "stages/Bitboard.h"

namespace budge {

/// How the opening layout of a stage repeats itself.
enum class Symmetry {
    None,
    Mirror, ///< The left half mirrors the right.
    Lake,   ///< The lower half mirrors the upper.
    Turn,   ///< The board looks the same upside down.
};

/// The cells that correspond to `cells`; without symmetry, the same cells.
constexpr Bitboard twinOf(Bitboard cells, Symmetry symmetry) {
    const bool flipColumns = symmetry == Symmetry::Mirror || symmetry == Symmetry::Turn;
    const bool flipRows = symmetry == Symmetry::Lake || symmetry == Symmetry::Turn;
    Bitboard twin = 0;
    for (; cells != 0; cells &= cells - 1) {
        const auto [column, row] = firstCell(cells);
        twin |= bitOf(
            {flipColumns ? fieldSize + 1 - column : column, flipRows ? fieldSize + 1 - row : row});
    }
    return twin;
}

} // namespace budge
