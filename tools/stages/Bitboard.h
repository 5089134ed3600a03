#pragma once

#include "rules/BlockShape.h"

#include <array>
#include <bit>
#include <cstdint>

namespace budge {

/// A set of cells, one bit each, eight to a row from the lower left. The eighth column and row are
/// wall, and a rotation of the word wraps round to them, so they bound all four sides.
using Bitboard = std::uint64_t;

constexpr int bitsPerRow = 8;
static_assert(fieldSize == bitsPerRow - 1);

constexpr Bitboard wallBits = 0xFF80'8080'8080'8080;

/// The rotations that move a set one cell right, down, left and up.
constexpr std::array<int, 4> bitSteps{1, -bitsPerRow, -1, bitsPerRow};

constexpr Bitboard bitOf(Cell cell) {
    return Bitboard{1} << ((cell.row - 1) * bitsPerRow + cell.column - 1);
}

/// The leftmost cell of the set's lowest row.
constexpr Bitboard firstBit(Bitboard cells) {
    return cells & (~cells + 1);
}

constexpr Cell firstCell(Bitboard cells) {
    const int index = std::countr_zero(cells);
    return {index % bitsPerRow + 1, index / bitsPerRow + 1};
}

/// The cells of a piece that lies inside the field.
inline Bitboard bitsOf(BlockShape shape, Cell anchor) {
    Bitboard cells = 0;
    for (const Cell offset : cellsOf(shape))
        cells |= bitOf(anchor + offset);
    return cells;
}

/// The inverse of `bitsOf`.
inline Cell anchorOf(BlockShape shape, Bitboard cells) {
    const Cell first = firstCell(cells);
    return {first.column - std::countr_zero(bitsOf(shape, {1, 1})), first.row};
}

/// The shape that covers exactly these cells. It is never a fixture or the player: their outlines
/// are those of the big square and the short upright bar.
inline std::optional<BlockShape> shapeOfBits(Bitboard cells) {
    const auto outline = [](Bitboard bits) { return bits >> std::countr_zero(bits); };
    for (int i = 0; i < blockShapeCount; ++i) {
        const auto shape = static_cast<BlockShape>(i);
        if (outline(bitsOf(shape, {1, 1})) == outline(cells))
            return shape;
    }
    return std::nullopt;
}

} // namespace budge
