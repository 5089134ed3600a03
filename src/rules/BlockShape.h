#pragma once

#include "rules/Cell.h"

#include <optional>
#include <span>
#include <string_view>

namespace budge {

enum class BlockShape {
    Square,
    SquareBig,
    Width,
    WidthLong,
    Height,
    HeightLong,
    L,
    LReverse,
    LUpsideDown,
    LUpsideDownReverse,
    Cross,
    Zero, ///< A fixture: it never moves.
    Player,
};

constexpr int blockShapeCount = 13;

/// The cells that a shape covers, as offsets from its anchor: the lower-left cell of its bounding
/// box, which need not belong to the shape.
std::span<const Cell> cellsOf(BlockShape shape);

/// The size of a shape's bounding box in columns and rows.
Cell boxOf(BlockShape shape);

/// Whether all of the shape lies in the field. Any anchor may be asked.
bool inField(BlockShape shape, Cell anchor);

/// The shape's "type" in a stage file.
std::string_view typeNameOf(BlockShape shape);
std::optional<BlockShape> shapeOfTypeName(std::string_view name);

} // namespace budge
