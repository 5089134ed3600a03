/*
 * Tests the solver on small boards with known answers, along with the text drawings in which they
 * are written. Drawings pass through `parseDrawing` into `solve`; the length of each solution is
 * compared and the referee replays it. The other tests cover like pieces, entries of unknown type,
 * and the way from blocks to text and back.
 */
#include "Referee.h"
#include "stages/BoardDrawing.h"

#include <gtest/gtest.h>

namespace budge {
namespace {

TEST(Solver, FindsTheMinimumOfBoardsWorkedOutByHand) {
    // Rows run from the top, with @ for the player, # for a fixture and one letter per piece. The
    // exit is in the lower right corner, so going round a fixture takes three moves: up, right,
    // down. No minimum means that the board cannot be cleared.
    const struct {
        const char* what;
        const char* drawing;
        std::optional<std::size_t> minimum;
    } cases[] = {
        {"already at the exit", "....... ....... ....... ....... ....... ......@ ......@", 0},
        {"a long slide is one move", "....... ....... ....... ....... ....... @...... @......", 1},
        {"a corner is two", "@...... @...... ....... ....... ....... ....... .......", 2},
        {"round a fixture", "....... ....... ....... ....... ....... @..##.. @..##..", 3},
        {"a big square gives way", "....... ....... ....... ....... ....... @..aa.. @..aa..", 2},
        {"a cross's arm is in the way", "......@ ......@ .....a. ....aaa .....a. ....... .......",
         2},
        {"one piece frees the next", "....... ....... ....... .....## .....## @...baa @...baa", 4},
        {"walled off", "....... ....... ....... .....## .....## @..##.. @..##..", std::nullopt},
        {"no player", "....... ....... ....... ...a... ....... ....... .......", std::nullopt},
    };
    for (const auto& [what, drawing, minimum] : cases) {
        SCOPED_TRACE(what);
        const StageBlocks blocks = parseDrawing(drawing);
        const auto solution = solve(blocks);
        // Has to hold before `minimum` is read below, which is empty for the hopeless boards.
        ASSERT_EQ(solution.has_value(), minimum.has_value());
        if (solution) {
            EXPECT_EQ(solution->size(), *minimum);
            EXPECT_TRUE(referee::clears(blocks, *solution));
        }
    }
}

TEST(Solver, CountsLikePiecesAsInterchangeable) {
    const StageBlocks twoSquares{{BlockShape::Square, {1, 1}}, {BlockShape::Square, {2, 1}}};
    const SearchResult search = searchStage(twoSquares, 10'000);
    EXPECT_FALSE(search.gaveUp);
    // Without a player there is no goal, so the search goes through every position. Two squares
    // have 49 * 48 ordered placements, and swapping them makes no new one, which leaves 1176.
    EXPECT_EQ(search.positions, 49u * 48 / 2);

    // 100 is below those 1176 positions, so the search cannot finish.
    EXPECT_TRUE(searchStage(twoSquares, 100).gaveUp);
}

TEST(Solver, PassesThroughAnEntryOfUnknownTypeButKeepsItsIndex) {
    // The unknown entry stands in the player's path along the bottom row, yet one slide reaches
    // the exit. The move names piece 1, so the entry still counts in the numbering.
    const StageBlocks blocks{{std::nullopt, {4, 1}}, {BlockShape::Player, {1, 1}}};
    EXPECT_EQ(solve(blocks), (std::vector<Move>{{1, exitSpot}}));
}

TEST(BoardDrawing, ReadsBackWhatItDraws) {
    // Letters follow the index in this list: the Square at 2 is c, the Cross at 3 is d and the
    // last piece at 5 is f, while fixtures and the player use up theirs unseen. Square and Cross
    // share an anchor, and the two fixtures touch, so reading back has to tell them apart.
    const StageBlocks blocks{
        {BlockShape::Zero, {1, 1}},   {BlockShape::Zero, {3, 1}},
        {BlockShape::Square, {5, 1}}, {BlockShape::Cross, {5, 1}},
        {BlockShape::Player, {1, 6}}, {BlockShape::LUpsideDownReverse, {6, 6}}};
    const std::string drawing = drawBoard(blocks);
    EXPECT_EQ(drawing, "@ . . . . f f\n"
                       "@ . . . . . f\n"
                       ". . . . . . .\n"
                       ". . . . . . .\n"
                       ". . . . . d .\n"
                       "# # # # d d d\n"
                       "# # # # c d .\n");
    EXPECT_EQ(parseDrawing(drawing), blocks);
}

TEST(BoardDrawing, RefusesWhatIsNoBoard) {
    // After the short one come a row of four that is no shape, one letter in two separate places,
    // a player lying on its side and half a fixture.
    for (const char* drawing : {"@...... @......", // Too short.
                                "aaaa... ....... ....... ....... ....... ....... .......",
                                "a.a.... ....... ....... ....... ....... ....... .......",
                                "@@..... ....... ....... ....... ....... ....... .......",
                                "......# ......# ....... ....... ....... ....... ......."})
        EXPECT_THROW(parseDrawing(drawing), std::invalid_argument) << drawing;
}

} // namespace
} // namespace budge
