/*
 * Scores a stage by replaying its shortest solution and adding up weighted penalties. The replay
 * yields a summary of what moved, which cells were ever covered and how the player travelled.
 * Length, summary and search size are charged separately, and the pieces are gone through last,
 * for those that never move. Whether the stage can ship is decided apart from the sum.
 */
#include "stages/Critic.h"

#include "stages/Bitboard.h"

#include <algorithm>
#include <cstdlib>

namespace budge {
namespace {

// Our taste in stages, in faults.
constexpr int perPercentOffLength = 8;
constexpr int forAnyOtherLength = 30;
constexpr int perCellOffStart = 14;
constexpr int perIdlePiece = 35;
constexpr int perIdleStar = 90;
constexpr int perUnusedCell = 8;
constexpr int perCornerFixture = 40; // There it only makes the board smaller.
constexpr int perPiece = 4;          // A board that can be read at a glance invites planning.
constexpr int perPercentSquareMoves = 2;
constexpr int perPercentOneCellMoves = 1;
constexpr int perMissingLeg = 20;
constexpr int forNoDetour = 25;
constexpr int perDoublingOffBreadth = 20;

/// The player should get on every few moves, not wait until the whole way is clear.
constexpr int movesPerLeg = 6;
constexpr int fewestLegs = 2;
constexpr int mostLegs = 8;

/// Searches of about this many positions per move are neither a corridor, where every
/// move is forced, nor a haystack.
constexpr int leastBreadth = 60;
constexpr int mostBreadth = 1000;

int distance(Cell a, Cell b) {
    return std::abs(a.column - b.column) + std::abs(a.row - b.row);
}

/// What happens in a solution.
struct Story {
    std::vector<bool> moved;
    Bitboard visited = 0;
    int squareMoves = 0;
    int oneCellMoves = 0;
    int legs = 0;        ///< Unbroken runs of the player's moves.
    bool detour = false; ///< The player steps away from the exit.
};

// Moves the pieces on its own copy of the blocks, as the solution does. Each block must have a
// shape, and each move must be a straight slide of the piece at that index.
Story storyOf(StageBlocks blocks, const std::vector<Move>& solution) {
    Story story{std::vector<bool>(blocks.size())};
    for (const auto& [shape, anchor] : blocks)
        story.visited |= bitsOf(*shape, anchor);

    bool playerMovedLast = false;
    for (const auto& [piece, to] : solution) {
        auto& [shape, anchor] = blocks[piece];
        const bool isPlayer = shape == BlockShape::Player;
        story.moved[piece] = true;
        story.squareMoves += shape == BlockShape::Square;
        story.oneCellMoves += distance(anchor, to) == 1;
        story.legs += isPlayer && !playerMovedLast;
        story.detour |= isPlayer && distance(to, exitSpot) > distance(anchor, exitSpot);
        playerMovedLast = isPlayer;

        const Cell step{std::clamp(to.column - anchor.column, -1, 1),
                        std::clamp(to.row - anchor.row, -1, 1)};
        // Going one cell at a time also marks the cells that a piece only passes over: from column
        // 2 to 5 takes three steps of {1, 0}.
        while (anchor != to) {
            anchor = anchor + step;
            story.visited |= bitsOf(*shape, anchor);
        }
    }
    return story;
}

// With 50 moves wanted and 45 found, this is 30 + 100 * 8 * 5 / 50 = 110. The recipe must not ask
// for zero moves, as it is the divisor.
int lengthFaults(const Recipe& recipe, int moves) {
    if (moves == recipe.moves)
        return 0;
    return forAnyOtherLength +
           100 * perPercentOffLength * std::abs(moves - recipe.moves) / recipe.moves;
}

int storyFaults(const Story& story, int moves) {
    const int wantedLegs = std::clamp(1 + moves / movesPerLeg, fewestLegs, mostLegs);
    // Percentages are cut to whole numbers before they are weighted: 3 square moves out of 40 are
    // 7%, so 14 faults.
    return std::popcount(~(story.visited | wallBits)) * perUnusedCell +
           100 * story.squareMoves / moves * perPercentSquareMoves +
           100 * story.oneCellMoves / moves * perPercentOneCellMoves +
           std::max(0, wantedLegs - story.legs) * perMissingLeg + (story.detour ? 0 : forNoDetour);
}

int breadthFaults(std::size_t positions, int moves) {
    // The added 1 keeps the breadth above zero, or the first loop would never end. 1000 positions
    // over 50 moves give 21, which doubles twice to reach 84: 40 faults.
    const std::size_t breadth = positions / static_cast<std::size_t>(moves) + 1;
    int doublings = 0;
    for (auto count = breadth; count < leastBreadth; count *= 2)
        ++doublings;
    for (auto count = breadth; count > mostBreadth; count /= 2)
        ++doublings;
    return doublings * perDoublingOffBreadth;
}

bool inCorner(BlockShape shape, Cell anchor) {
    constexpr Bitboard corners = bitOf({1, 1}) | bitOf({1, fieldSize}) | bitOf({fieldSize, 1}) |
                                 bitOf({fieldSize, fieldSize});
    return (bitsOf(shape, anchor) & corners) != 0;
}

} // namespace

Verdict judge(const Recipe& recipe, const StageBlocks& blocks, const SearchResult& search) {
    // `value()` throws if the search holds no solution. A stage that is solved from the start
    // counts as one move, since the shares below divide by this number.
    const int moves = std::max(1, static_cast<int>(search.solution.value().size()));
    const Story story = storyOf(blocks, *search.solution);
    int faults = lengthFaults(recipe, moves) + storyFaults(story, moves) +
                 breadthFaults(search.positions, moves);

    // Fixtures never move, so those among the stars are not held against the stage. Each moving
    // piece strikes off one star of its shape, so a shape listed twice needs two pieces that move.
    Shapes idleStars = recipe.stars;
    std::erase(idleStars, BlockShape::Zero);
    int moving = 0;
    int idle = 0;
    for (std::size_t piece = 0; piece < blocks.size(); ++piece) {
        const auto& [shape, anchor] = blocks[piece];
        if (shape == BlockShape::Player)
            faults += distance(anchor, recipe.start) * perCellOffStart;
        if (shape == BlockShape::Zero) {
            faults += inCorner(*shape, anchor) ? perCornerFixture : 0;
        } else if (story.moved[piece]) {
            ++moving;
            if (const auto star = std::ranges::find(idleStars, shape); star != idleStars.end())
                idleStars.erase(star);
        } else {
            ++idle;
        }
    }
    faults += (moving + idle) * perPiece + idle * perIdlePiece +
              static_cast<int>(idleStars.size()) * perIdleStar;
    // This compares the true length, not the one raised to 1. Seven moving pieces may carry three
    // idle ones, but not four.
    return {faults, std::ssize(*search.solution) == recipe.moves && idleStars.empty() &&
                        moving >= 2 * idle};
}

} // namespace budge
