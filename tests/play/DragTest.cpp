/*
 * Drags pieces over the board with exact finger positions and checks where they are drawn, which
 * drops count as moves and which picture a piece shows. A call to play lays out a fresh board from
 * codes and cells, with the move count back at 0. Cells are 90 points wide, so 45 is half a cell.
 * Where two fingers matter, presses, slides and lifts carry a finger number.
 */
#include "play/DragPose.h"
#include "support/GameTest.h"

#include <limits>

namespace {

constexpr int square = 0;
constexpr int macaw = 35;
constexpr int cross = 70;
constexpr int fixture = 95;

class Drag : public GameTest {
protected:
    /// How far the piece has come from `cell`.
    Vec2 travelOf(const std::string& picture, Cell cell) {
        return look(picture).lowerLeft - cornerOf(cell);
    }
};

TEST(DragPoseTest, FiftyTwoBirdsPoseSidewaysAndThirtyEightUpAndDown) {
    int sideways = 0;
    int upAndDown = 0;
    for (int code = 0; code <= 10000; ++code) {
        // Adding the bools counts the codes that have a pose. The range also takes in numbers that
        // belong to no bird, so a stray answer for one of those would change the totals.
        sideways += showsDragPose(code, DragAxis::Horizontal);
        upAndDown += showsDragPose(code, DragAxis::Vertical);
    }
    EXPECT_EQ(sideways, 52);
    EXPECT_EQ(upAndDown, 38);
}

TEST_F(Drag, TheAxisIsChosenOnceBeyond24PointsVerticalFirst) {
    // Exactly 24 points start nothing. Beyond that the vertical distance is tested first, so (100,
    // 25) moves the piece 25 up although the finger went farther sideways. Travel across the
    // chosen axis is ignored.
    const std::pair<Vec2, Vec2> cases[] = {
        {{24, -24}, {0, 0}}, {{30, 24}, {30, 0}}, {{-25, 0}, {-25, 0}}, {{100, 25}, {0, 25}}};
    for (const auto& [finger, piece] : cases) {
        play({{square, {4, 4}}});
        press(middleOf({4, 4}));
        slide(middleOf({4, 4}) + finger);
        EXPECT_EQ(travelOf("pic_bird_square*", {4, 4}), piece);
    }
    // The last piece is still held and keeps its axis: 200 points sideways are ignored, and 3 up
    // are followed although they are less than the starting distance.
    slide(middleOf({4, 4}) + Vec2{200, 3});
    EXPECT_EQ(travelOf("pic_bird_square*", {4, 4}), (Vec2{0, 3}));
}

TEST_F(Drag, APieceFollowsUpToItsLimitAndRestsTwoPointsBeyondIt) {
    // The cross fills columns 3 to 5 and the square column 1, which leaves one free cell on the
    // left, 90 points, and two on the right, 180. Past a limit the cross rests at -92 or 182, and
    // it follows again once the finger returns.
    play({{cross, {3, 3}}, {square, {1, 4}}});
    const Vec2 grip = middleOf({4, 4});
    press(grip);
    for (const auto& [finger, piece] :
         {std::pair{-90.f, -90.f}, {-90.5f, -92.f}, {180.f, 180.f}, {900.f, 182.f}, {7.f, 7.f}}) {
        slide(grip + Vec2{finger, 0});
        EXPECT_EQ(travelOf("pic_bird_cross*", {3, 3}), (Vec2{piece, 0}));
    }
}

TEST_F(Drag, ADropSnapsToTheNearestCellAndCountsOnlyAChange) {
    const struct {
        Vec2 finger;
        // Half a cell rounds toward the larger coordinate: 45 reaches the next cell, while -45
        // stays and counts no move. The last row is stopped by the board's edge at row 1.
        Cell lands;
    } cases[] = {{{44, 0}, {4, 4}}, {{45, 0}, {5, 4}},  {{-45, 0}, {4, 4}},
                 {{0, 45}, {4, 5}}, {{0, -45}, {4, 4}}, {{0, -999}, {4, 1}}};
    for (const auto& [finger, lands] : cases) {
        play({{square, {4, 4}}});
        drag(middleOf({4, 4}), middleOf({4, 4}) + finger);
        EXPECT_EQ(look("pic_bird_square*").lowerLeft, cornerOf(lands));
        EXPECT_EQ(shownMoves(), (lands == Cell{4, 4} ? "0" : "1"));
        BoardGrid expected;
        expected.mark(BlockShape::Square, lands);
        EXPECT_EQ(GamePlayScene::sharedScene()->grid(), expected);
    }
}

TEST_F(Drag, TheDragPoseLastsUntilTheDropAndHoldsOffIdling) {
    device.everyDraw = 1;
    play({{macaw, {1, 1}}, {4001, {7, 1}}});
    press(middleOf({1, 1}));
    slide(middleOf({1, 2}));
    // Once dropped, the piece idles within 1.1 s, so 3 s without a change of picture show that the
    // drag holds idling off.
    wait(3);
    EXPECT_TRUE(shows("pic_bird_height_L_a03.png"));
    lift(middleOf({1, 2}));
    EXPECT_TRUE(shows("pic_bird_height_L_a01.png"));
    wait(1.1);
    EXPECT_TRUE(shows("pic_bird_height_L_a02.png"));

    press(middleOf({7, 1}));
    slide(middleOf({7, 2}));
    EXPECT_TRUE(shows("pic_bird_height_L_h01.png"));
}

TEST_F(Drag, ADragThatLosesItsEndPutsThePieceBack) {
    const Vec2 away = middleOf({5, 1});
    const std::map<std::string, std::function<void()>> interruptions{
        {"cancel",
         [&] {
             run.touch(TouchPhase::Cancelled, {1, away});
         }},
        {"lost window", [&] { run.cancelTouches(); }},
        {"second finger",
         [&] {
             press(middleOf({3, 7}), 2);
         }},
        {"pause", [&] { tap(buttons::option); }},
        {"not a number",
         [&] {
             // Comparing NaN with < or > is false, so it can slip past range checks. Here it has
             // to end the drag like the other interruptions.
             slide({std::numeric_limits<float>::quiet_NaN(), away.y}, 1);
             lift(away, 1);
         }},
    };
    device.everyDraw = 1;
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        play({{macaw, {1, 1}}});
        press(middleOf({1, 1}), 1);
        slide(away, 1);
        interrupt();
        // The same finger carries on as if nothing had happened, and its slide and lift must no
        // longer reach the piece. The idle picture at the end shows that the piece is no longer
        // held.
        slide(away, 1);
        lift(away, 1);
        EXPECT_EQ(look("pic_bird_height_L_a01.png").lowerLeft, cornerOf({1, 1}));
        EXPECT_EQ(shownMoves(), "0");
        wait(1.1);
        EXPECT_TRUE(shows("pic_bird_height_L_a02.png"));
    }
}

TEST_F(Drag, ARestingFingerNeitherDragsNorDropsAnothersPiece) {
    play({{square, {1, 1}}});
    press(middleOf({7, 7}), 1);
    dragCell({1, 1}, {3, 1});
    // Finger 1 went down on an empty cell and holds no piece, so this slide, and its lift further
    // down, must leave the other finger's piece alone.
    slide(middleOf({3, 7}), 1);
    EXPECT_EQ(look("pic_bird_square*").lowerLeft, cornerOf({3, 1}));

    press(middleOf({3, 1}));
    slide(middleOf({5, 1}));
    lift(middleOf({3, 7}), 1);
    EXPECT_EQ(shownMoves(), "1");
    lift(middleOf({5, 1}));
    EXPECT_EQ(shownMoves(), "2");
}

TEST_F(Drag, FixturesStayAndOnAnEdgeTheLaterPieceWins) {
    play({{fixture, {1, 1}}, {square, {3, 1}}, {1, {4, 1}}});
    dragCell({1, 1}, {1, 5});
    EXPECT_EQ(look("pic_bird_zero*").lowerLeft, cornerOf({1, 1}));
    drag(cornerOf({3, 1}) + Vec2{0, 45}, middleOf({3, 5}));
    EXPECT_EQ(shownMoves(), "0");
    EXPECT_THAT(heard(), IsEmpty());

    // This x is the right edge of the piece in column 3 and the left edge of the one in column 4.
    // The one listed later is taken.
    drag(cornerOf({4, 1}) + Vec2{0, 45}, middleOf({4, 5}));
    EXPECT_EQ(look("pic_bird_square_b*").lowerLeft, cornerOf({4, 5}));
}

} // namespace
