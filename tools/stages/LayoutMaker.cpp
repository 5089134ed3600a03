/*
 * Builds random layouts by lifting some pieces and packing others into the gap. The constructor
 * lists the spots where each shape fits on an empty field, together with its twin, so that placing
 * a piece means choosing from that list by bit tests. A fresh layout and most variations come from
 * the same two steps, clearing a patch and refilling it. All choices draw on the shared dice, so
 * their order decides what a seed gives.
 */
#include "stages/LayoutMaker.h"

#include <algorithm>
#include <stdexcept>

namespace budge {
namespace {

constexpr int packingTries = 1'000'000;
constexpr int extraTries = 12;
constexpr int longestPatch = 5;
constexpr int playerLiftOdds = 6;
constexpr int shuffleOdds = 4;
constexpr int longestShuffle = 3;
constexpr int piecesPerSquare = 3;

Bitboard cellsCovered(const StageBlock& block) {
    return bitsOf(*block.shape, block.anchor);
}

auto countOf(const StageBlocks& blocks, BlockShape shape) {
    return std::ranges::count(blocks, shape, &StageBlock::shape);
}

} // namespace

LayoutMaker::LayoutMaker(const Recipe& wanted, Dice& randomness)
    : recipe(wanted), dice(randomness) {
    for (int i = 0; i < blockShapeCount; ++i)
        listPlacements(static_cast<BlockShape>(i));
}

StageBlocks LayoutMaker::fresh() {
    StageBlocks blocks;
    // A failed refill leaves its pieces in place, and the next round lifts only a patch of them,
    // so the packing is worked on rather than begun again.
    for (int i = 0; i < packingTries; ++i) {
        clearPatch(blocks);
        if (refill(blocks))
            return blocks;
    }
    throw std::runtime_error("the recipe's pieces do not pack the field");
}

std::optional<StageBlocks> LayoutMaker::vary(StageBlocks blocks) {
    // Sliding would spoil a symmetry.
    if (recipe.symmetry == Symmetry::None && dice.below(shuffleOdds) == 0)
        return shuffled(Position(blocks));
    clearPatch(blocks);
    if (!refill(blocks))
        return std::nullopt;
    return blocks;
}

void LayoutMaker::listPlacements(BlockShape shape) {
    for (Bitboard rest = ~wallBits; rest != 0; rest &= rest - 1) {
        const Cell anchor = firstCell(rest);
        if (!inField(shape, anchor))
            continue;
        const Bitboard cells = bitsOf(shape, anchor);
        const Bitboard twin = twinOf(cells, recipe.symmetry);
        Placement placement{{{shape, anchor}}, cells | twin};
        // A piece that is its own twin needs no second piece, while one that overlaps its twin
        // only in part cannot stand here.
        if (twin != cells) {
            if ((twin & cells) != 0)
                continue;
            // The player's twin is an ordinary upright bar.
            const auto twinShape = shape == BlockShape::Zero ? shape : shapeOfBits(twin).value();
            placement.pieces.push_back({twinShape, anchorOf(twinShape, twin)});
        }
        placements[static_cast<std::size_t>(shape)].push_back(placement);
    }
}

StageBlocks LayoutMaker::shuffled(Position position) {
    for (int left = 1 + dice.below(longestShuffle); left > 0; --left) {
        std::vector<Position> choices;
        position.forEachMove(
            [&](const Position& next, Bitboard, Bitboard) { choices.push_back(next); });
        if (!choices.empty())
            position = dice.pick(choices);
    }
    return position.blocks();
}

/// Lifts the pieces under a short random walk. Now and then the player goes too, wherever it is,
/// which lets it change places with something far away.
void LayoutMaker::clearPatch(StageBlocks& blocks) {
    Bitboard patch = 0;
    Bitboard cell = bitOf({1 + dice.below(fieldSize), 1 + dice.below(fieldSize)});
    for (int left = 1 + dice.below(longestPatch); left > 0; --left) {
        patch |= cell & ~wallBits;
        // The walk may leave the field and come back: from bit 0 a step left goes to bit 63, a
        // wall cell, which the mask above drops.
        cell = std::rotl(cell, bitSteps[dice.below(bitSteps.size())]);
    }
    const auto player = std::ranges::find(blocks, BlockShape::Player, &StageBlock::shape);
    if (player != blocks.end() && dice.below(playerLiftOdds) == 0)
        patch |= cellsCovered(*player);

    // Lifting the twin cells as well takes both pieces of a pair, which keeps the rest symmetric.
    patch |= twinOf(patch, recipe.symmetry);
    std::erase_if(blocks, [&](const StageBlock& block) { return cellsCovered(block) & patch; });
}

/// Returns whether the layout now follows the recipe.
bool LayoutMaker::refill(StageBlocks& blocks) {
    Bitboard free = ~wallBits;
    for (const auto& block : blocks)
        free &= ~cellsCovered(block);

    // A star listed twice is placed in two passes, unless the first placement brought a twin of
    // the same shape and so met both.
    for (const BlockShape star : recipe.stars) {
        if (countOf(blocks, star) < std::ranges::count(recipe.stars, star) &&
            !place(star, blocks, free))
            return false;
    }
    if (countOf(blocks, BlockShape::Player) == 0 && !place(BlockShape::Player, blocks, free))
        return false;

    const int wantedFree = recipe.freeCells + dice.below(2);
    // A shape that does not fit uses up a try, which bounds the loop when the gaps suit no extra.
    for (int i = 0; i < extraTries && std::popcount(free) > wantedFree; ++i)
        place(dice.pick(recipe.extras), blocks, free);

    // Squares may be at most a third of the pieces, fixtures and player included: nine pieces
    // allow three.
    return std::popcount(free) <= recipe.freeCells + 1 &&
           countOf(blocks, BlockShape::Square) * piecesPerSquare <= std::ssize(blocks);
}

bool LayoutMaker::place(BlockShape shape, StageBlocks& blocks, Bitboard& free) {
    std::vector<const Placement*> fitting;
    for (const auto& placement : placements[static_cast<std::size_t>(shape)]) {
        if ((placement.cells & ~free) == 0 &&
            std::popcount(free & ~placement.cells) >= recipe.freeCells)
            fitting.push_back(&placement);
    }
    // `Dice::pick` takes a remainder by the number of choices, so it must not see an empty list.
    if (fitting.empty())
        return false;
    const Placement& chosen = *dice.pick(fitting);
    blocks.insert(blocks.end(), chosen.pieces.begin(), chosen.pieces.end());
    free &= ~chosen.cells;
    return true;
}

} // namespace budge
