/*
 * Checks that generated stages keep to their recipe, that the seed alone makes the difference
 * between two runs, and that an unreachable length yields no stage. All tests go through
 * `generate`, which fixes the effort. The length is measured by the referee's search, not taken
 * from the generator.
 */
#include "stages/Generator.h"
#include "Referee.h"

#include <gtest/gtest.h>

namespace budge {
namespace {

using enum BlockShape;

constexpr std::size_t smallEffort = 2'400'000;

/// Fixtures and large pieces keep the searches small.
Recipe smallRecipe(Symmetry symmetry, unsigned seed) {
    return {6, 20, {1, 6}, symmetry, {Zero, Zero, L}, {SquareBig, WidthLong, Height}, seed};
}

std::optional<StageBlocks> generate(const Recipe& recipe) {
    return generateStage(recipe, smallEffort, [](GeneratorProgress) {});
}

Bitboard cellsCovered(const StageBlocks& blocks) {
    Bitboard cells = 0;
    // Needs a known shape in every block, as the shape is read without a check.
    for (const auto& [shape, anchor] : blocks)
        cells |= bitsOf(*shape, anchor);
    return cells;
}

TEST(Generator, FollowsTheRecipe) {
    for (const Symmetry symmetry : {Symmetry::None, Symmetry::Turn}) {
        const Recipe recipe = smallRecipe(symmetry, 1);
        const auto blocks = generate(recipe);
        ASSERT_TRUE(blocks);
        EXPECT_EQ(referee::minimum(*blocks), recipe.moves);
        EXPECT_EQ(std::ranges::count(*blocks, Zero, &StageBlock::shape), 2);
        EXPECT_EQ(std::ranges::count(*blocks, L, &StageBlock::shape), 1);

        const Bitboard covered = cellsCovered(*blocks);
        // What is neither piece nor wall is free; the bits outside the field must be in wallBits,
        // or they would be counted too.
        const int freeCells = std::popcount(~(covered | wallBits));
        EXPECT_TRUE(freeCells == recipe.freeCells || freeCells == recipe.freeCells + 1);
        // Compares the covered area only, not which pieces make it up.
        EXPECT_EQ(twinOf(covered, symmetry), covered);
    }
}

TEST(Generator, TheSeedDecidesTheStage) {
    const auto first = generate(smallRecipe(Symmetry::None, 1));
    EXPECT_EQ(generate(smallRecipe(Symmetry::None, 1)), first);
    EXPECT_NE(generate(smallRecipe(Symmetry::None, 2)), first);
}

TEST(Generator, GivesNothingRatherThanAStageOfTheWrongLength) {
    Recipe recipe = smallRecipe(Symmetry::None, 1);
    // The rest of the recipe succeeds in FollowsTheRecipe, so only the length can make the result
    // empty.
    recipe.moves = 500;
    EXPECT_FALSE(generate(recipe));
}

} // namespace
} // namespace budge
