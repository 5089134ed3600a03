#pragma once

#include "engine/Geometry.h"
#include "rules/BlockShape.h"

namespace budge {

constexpr float cellSize = 90;
/// The lower-left corner of cell (1, 1).
constexpr engine::Vec2 boardOrigin{5, 320};

/// A cell's lower-left corner, where the sprite of a piece anchored on it stands.
constexpr engine::Vec2 cornerOf(Cell cell) {
    return boardOrigin +
           engine::Vec2{static_cast<float>(cell.column - 1), static_cast<float>(cell.row - 1)} *
               cellSize;
}

/// The cell of the field with the nearest corner, halves going right and up. None if that would be
/// outside the field, or `corner` is not a number.
std::optional<Cell> nearestCell(engine::Vec2 corner);

/// Whether `point` is on a piece whose picture fills `box`: in the box, but not in one of the
/// shape's empty cells. Edges belong to both.
bool hitsPiece(BlockShape shape, engine::Rect box, engine::Vec2 point);

} // namespace budge
