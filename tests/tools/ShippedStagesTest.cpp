/*
 * Reads the shipped stages with their move targets and checks them as a set: solvable in exactly
 * the target, rising gently, varied, and in step with the stage book. The solver finds the
 * solutions, and the referee checks it by replaying them, by comparing the moves that both see,
 * and by a search of its own on some stages. Each test reads the files anew through
 * `shippedStages`, so it may change what it gets.
 */
#include "Referee.h"
#include "rules/Stages.h"
#include "stages/BoardDrawing.h"
#include "stages/Position.h"
#include "stages/StageBook.h"
#include "stages/StageStorage.h"

#include <gtest/gtest.h>

#include <map>

namespace budge {
namespace {

constexpr int lessonCount = 5;
constexpr std::size_t positionLimit = 2'000'000;

struct ShippedStage {
    int number = 0;
    StageBlocks blocks;
    int target = 0;

    // An entry without a shape counts for none of the shapes, though `pieceCount` includes it.
    int count(BlockShape shape) const {
        return static_cast<int>(std::ranges::count(blocks, shape, &StageBlock::shape));
    }
    int pieceCount() const { return static_cast<int>(blocks.size()); }
};

/// Reading them checks that every piece lies in the field and on cells of its own.
std::vector<ShippedStage> shippedStages() {
    const auto folder = std::filesystem::path(BUDGE_ASSET_DIR) / "data";
    const auto targets = readMoveTargets(folder / moveTargetsFileName);
    std::vector<ShippedStage> stages;
    // Stages count from 1 and targets from 0, so stage 1 takes targets[0].
    for (int number = 1; number <= stageCount; ++number)
        stages.push_back({number, readStage(folder / stageFileName(number)), targets[number - 1]});
    return stages;
}

TEST(ShippedStages, EachIsSolvedInExactlyItsTargetAndMostPiecesTakePart) {
    for (const auto& stage : shippedStages()) {
        SCOPED_TRACE(stageFileName(stage.number));
        ASSERT_EQ(stage.count(BlockShape::Player), 1);
        // A search that hits the limit before it finds a solution fails the test just as an
        // unsolvable stage does.
        const auto solution = searchStage(stage.blocks, positionLimit).solution;
        ASSERT_TRUE(solution);
        EXPECT_EQ(std::ssize(*solution), stage.target);
        EXPECT_TRUE(referee::clears(stage.blocks, *solution));

        std::set<std::size_t> moved;
        for (const Move& move : *solution)
            moved.insert(move.piece);
        // At least two thirds of the pieces that can move have to: with 9 pieces, 3 of them
        // fixtures, 3 * moved must reach 12, so 4 of the other 6 take part.
        EXPECT_GE(3 * std::ssize(moved), 2 * (stage.pieceCount() - stage.count(BlockShape::Zero)));
    }
}

// A move that the solver overlooked would make targets too high, and no replay would show it.
TEST(ShippedStages, TheSolverSeesExactlyTheMovesThatTheGameAllows) {
    constexpr int walkLength = 60;
    // Bound by value, because the walk below moves the pieces.
    for (auto [number, blocks, target] : shippedStages()) {
        for (int step = 0; step < walkLength; ++step) {
            const auto moves = referee::legalMoves(blocks);
            // The walk also needs this, since it divides by the number of moves further down.
            ASSERT_FALSE(moves.empty());
            // Different moves can lead to the same key when like pieces trade roles. A multiset
            // makes both sides find such a key equally often, where a set would hide a missing
            // move.
            std::multiset<std::string> allowed;
            for (const Move& move : moves) {
                StageBlocks next = blocks;
                next[move.piece].anchor = move.to;
                allowed.insert(referee::keyOf(next));
            }
            std::multiset<std::string> seen;
            Position(blocks).forEachMove([&](const Position& next, Bitboard, Bitboard) {
                seen.insert(referee::keyOf(next.blocks()));
            });
            ASSERT_EQ(seen, allowed) << stageFileName(number) << '\n' << drawBoard(blocks);

            // Picks a different place in the list as the walk goes on, yet the same walk on every
            // run: step 7 with 5 moves takes moves[2].
            const Move& move = moves[static_cast<std::size_t>(step) % moves.size()];
            blocks[move.piece].anchor = move.to;
        }
    }
}

TEST(ShippedStages, APlainSearchByTheGamesRulesAgreesOnEveryTenthTarget) {
    for (const auto& stage : shippedStages()) {
        // The referee's search keeps whole boards as text and is slow, so it covers stages 10, 20,
        // 30 and so on.
        if (stage.number % 10 == 0) {
            EXPECT_EQ(referee::minimum(stage.blocks), stage.target) << stageFileName(stage.number);
        }
    }
}

TEST(ShippedStages, TargetsRiseGently) {
    constexpr int steepestRise = 4;
    const auto stages = shippedStages();
    for (int number = 2; number <= stageCount; ++number) {
        // The second set starts over, so its first stage may be easier than the one before it: the
        // milestones want 35 to 40 moves at stage 50 but 28 to 32 at stage 51.
        if (number == firstSetStageCount + 1)
            continue;
        // An equal target is fine, a lower one is not.
        const int rise = stages[number - 1].target - stages[number - 2].target;
        EXPECT_TRUE(rise >= 0 && rise <= steepestRise) << stageFileName(number);
    }

    const struct {
        int number, least, most;
    } milestones[] = {{1, 2, 6},    {5, 2, 6},    {10, 9, 11}, {28, 19, 21},
                      {50, 35, 40}, {51, 28, 32}, {70, 61, 75}};
    for (const auto& [number, least, most] : milestones) {
        EXPECT_GE(stages[number - 1].target, least) << stageFileName(number);
        EXPECT_LE(stages[number - 1].target, most) << stageFileName(number);
    }
}

TEST(ShippedStages, ShapesComeInGraduallyAndAllStayInUse) {
    std::map<BlockShape, int> stagesWith;
    for (const auto& stage : shippedStages()) {
        // Taken before this stage is added, so that the growth of the map is the number of shapes
        // seen for the first time.
        const auto known = stagesWith.size();
        // A set, so that a shape counts once per stage however many pieces have it.
        std::set<BlockShape> shapes;
        for (const auto& block : stage.blocks)
            shapes.insert(block.shape.value());
        for (const BlockShape shape : shapes)
            ++stagesWith[shape];

        // Two shapes in stage 1 and one in each of stages 2 to 15 make 16 at most. A further shape
        // would need these limits raised, as every shape has to appear.
        const std::size_t mostNewShapes = stage.number == 1 ? 2 : stage.number <= 15 ? 1 : 0;
        EXPECT_LE(stagesWith.size() - known, mostNewShapes) << stageFileName(stage.number);
    }
    EXPECT_EQ(std::ssize(stagesWith), blockShapeCount);
    for (const auto& [shape, count] : stagesWith)
        EXPECT_GE(count, 6) << typeNameOf(shape);
}

TEST(ShippedStages, AreUnlikeEachOther) {
    // Holds pieces without their places, so the same pieces in another arrangement still count as
    // a repeat.
    std::set<std::multiset<BlockShape>> collections;
    std::set<std::pair<int, int>> starts;
    std::set<std::size_t> coveredCellCounts;
    for (const auto& stage : shippedStages()) {
        SCOPED_TRACE(stageFileName(stage.number));
        std::multiset<BlockShape> collection;
        std::size_t coveredCells = 0;
        for (const auto& [shape, anchor] : stage.blocks) {
            collection.insert(shape.value());
            coveredCells += cellsOf(*shape).size();
            if (shape == BlockShape::Player)
                starts.insert({anchor.column, anchor.row});
        }
        EXPECT_TRUE(collections.insert(collection).second) << "an earlier stage has these pieces";
        if (stage.number > lessonCount) {
            // At most a third may be single squares: 4 of 12 pass, 5 of 12 do not.
            EXPECT_LE(3 * stage.count(BlockShape::Square), stage.pieceCount());
            coveredCellCounts.insert(coveredCells);
        } else {
            EXPECT_LE(stage.pieceCount(), 6);
        }
    }
    EXPECT_GE(starts.size(), 15u);
    EXPECT_GE(coveredCellCounts.size(), 10u);
}

// Generating them all again would take far too long for a test.
TEST(ShippedStages, AgreeWithTheStageBook) {
    for (const auto& stage : shippedStages()) {
        SCOPED_TRACE(stageFileName(stage.number));
        const StageSource& source = sourceOfStage(stage.number);
        // A drawn stage must match block for block, in the same order.
        if (const auto* drawing = std::get_if<std::string_view>(&source)) {
            EXPECT_EQ(stage.blocks, parseDrawing(*drawing));
        } else {
            const auto& recipe = std::get<Recipe>(source);
            EXPECT_EQ(stage.target, recipe.moves);
            // A shape listed twice among the stars has to occur at least twice.
            for (const BlockShape star : recipe.stars)
                EXPECT_GE(stage.count(star), std::ranges::count(recipe.stars, star));
        }
    }
}

} // namespace
} // namespace budge
