#pragma once

#include "stages/Dice.h"
#include "stages/Position.h"
#include "stages/Recipe.h"

namespace budge {

/// Packs pieces on the field at random, with the shapes, the room and the symmetry that a recipe
/// asks for. Whether a layout can be solved is not its concern.
class LayoutMaker {
public:
    /// Both must outlive the maker.
    LayoutMaker(const Recipe& wanted, Dice& randomness);

    /// Throws std::runtime_error if the recipe's pieces cannot be packed.
    StageBlocks fresh();

    /// The layout with a few pieces slid or replaced, or none if this try broke the recipe.
    std::optional<StageBlocks> vary(StageBlocks blocks);

private:
    /// A piece, and its twin if the symmetry calls for one.
    struct Placement {
        StageBlocks pieces;
        Bitboard cells = 0;
    };

    void listPlacements(BlockShape shape);
    StageBlocks shuffled(Position position);
    void clearPatch(StageBlocks& blocks);
    bool refill(StageBlocks& blocks);
    bool place(BlockShape shape, StageBlocks& blocks, Bitboard& free);

    const Recipe& recipe;
    Dice& dice;
    std::array<std::vector<Placement>, blockShapeCount> placements;
};

} // namespace budge
