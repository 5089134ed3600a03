#pragma once

#include "rules/BlockShape.h"

#include <array>

namespace budge {

/// Which cells are blocked: the field, and a ring of wall around it that ends every slide.
class BoardGrid {
public:
    /// An empty field.
    BoardGrid();

    /// `cell` lies in the field or its wall.
    bool blocked(Cell cell) const;

    /// Whether every cell of the shape would be a free cell of the field. Any anchor may be asked.
    bool fits(BlockShape shape, Cell anchor) const;

    void mark(BlockShape shape, Cell anchor) { fill(shape, anchor, true); }
    void free(BlockShape shape, Cell anchor) { fill(shape, anchor, false); }

    friend bool operator==(const BoardGrid&, const BoardGrid&) = default;

private:
    static constexpr int side = fieldSize + 2;

    void fill(BlockShape shape, Cell anchor, bool value);

    std::array<std::array<bool, side>, side> cells{};
};

} // namespace budge
