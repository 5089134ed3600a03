/*
 * Drives the list of 50 stages: entering and leaving it, dragging its sheet, tapping cells and
 * reading the totals. Records are saved before the list opens, and a case that changes them opens
 * it again. How far the sheet has moved is read off the picture of stage 1, so a drag is judged by
 * what is drawn.
 */
#include "menus/GameSelectList.h"
#include "menus/GameSelectScene.h"
#include "play/GameData.h"
#include "support/GameTest.h"

namespace {

class StageList : public GameTest {
protected:
    // On an unmoved sheet L_1.png lies at (5, 702), which makes the result zero. Dragging left
    // makes x negative, and dragging up makes y positive.
    Vec2 sheetTravel() { return look("L_1.png").lowerLeft - Vec2{5, 702}; }
};

TEST_F(StageList, CrossFadesFromAndToTheSelectScreenUnderTheSameMusic) {
    saved().saveLastPlayedStageNumber(7);
    open(GameSelectScene::scene());
    tap(buttons::option);
    wait(0.15);
    EXPECT_TRUE(onSelect());
    // Half of the 0.3 s cross-fade has passed, hence 255 / 2.
    EXPECT_NEAR(display.frame.overlayOpacity, 127.5, 0.1);
    wait(0.15);
    tap("list_button_peke.png");
    wait(0.3);
    EXPECT_TRUE(shows("label_number_7.png"));
    EXPECT_EQ(speakers.music, "Small_World.mp3");

    open(GameSelectList::scene());
    tap(buttons::home);
    EXPECT_EQ(speakers.music, "");
    settle();
    EXPECT_TRUE(onTitle());
}

TEST_F(StageList, EveryCellOpensItsOwnStage) {
    for (int stage = 1; stage <= 50; ++stage) {
        open(GameSelectList::scene());
        const std::string cell = "L_" + std::to_string(stage) + ".png";
        // Pulls the cell toward the middle. The sheet's bounds can hold it short, so the cell must
        // be found between y = 127 and 950 before it is tapped.
        drag(centre, centre + centre - look(cell).centre);
        ASSERT_TRUE((Rect{{0, 127}, {640, 823}}.contains(look(cell).centre))) << cell;
        tap(cell);
        EXPECT_EQ(look(cell).opacity, 100);
        settle();
        EXPECT_TRUE(shows("label_number_" + std::to_string(stage) + ".png"));
    }
}

TEST_F(StageList, ACellShowsItsRecordsAndMedals) {
    markCleared(12, 12);
    saved().changeScoreMove(moveTargetOf(12), 12);
    saved().changeScoreTime(75, 12);
    open(GameSelectList::scene());
    const Seen cell = look("list_Image_12.png");
    const Rect area{cell.lowerLeft, cell.size};
    EXPECT_EQ(area.origin, (Vec2{384, 497}));
    EXPECT_EQ(textIn(area), "01:15");
    EXPECT_THAT(lookForAll("medal.png"),
                AllOf(SizeIs(2),
                      Each(Truly([&](const Seen& medal) { return area.contains(medal.centre); }))));

    saved().changeScoreMove(moveTargetOf(12) + 1, 12);
    open(GameSelectList::scene());
    EXPECT_THAT(lookForAll("medal.png"), SizeIs(1));
}

TEST_F(StageList, TheLatestFingerDragsTheSheetWithinItsBounds) {
    open(GameSelectList::scene());
    drag({200, 800}, {193, 800});
    tap(Vec2{370, 800});
    EXPECT_FALSE(run.changingScene());
    EXPECT_EQ(sheetTravel(), (Vec2{-7, 0}));

    press({200, 300}, 1);
    press({500, 500}, 2);
    // Finger 2 came down last and owns the sheet, so finger 1 neither moves it nor opens a cell
    // when it lifts.
    slide({0, 900}, 1);
    lift({500, 500}, 1);
    EXPECT_FALSE(run.changingScene());
    EXPECT_EQ(sheetTravel(), (Vec2{-7, 0}));
    slide({-9000, 9000}, 2);
    EXPECT_EQ(sheetTravel(), (Vec2{-1250, 1270}));
    slide({9000, -9000}, 2);
    EXPECT_EQ(sheetTravel(), (Vec2{0, 0}));

    tap("move_button.png");
    wait(0.7);
    EXPECT_EQ(sheetTravel(), (Vec2{-1250, 1270}));
}

TEST_F(StageList, TheTotalsWindowShieldsTheListUntilItIsTapped) {
    saved().changeScoreMove(12, 3);
    saved().changeScoreTime(599, 50);
    saved().changeScoreMove(1, 51);
    open(GameSelectList::scene());
    press({200, 800}, 1);
    tap("score_button.png");
    // This finger went down on the list before the window opened, and its lift must not open a
    // stage behind the window.
    lift({200, 800}, 1);
    tap(fromCentre(-80, -100));
    EXPECT_THAT(host.calls, ElementsAre("showRanking"));
    wait(0.3);
    // Stages without a record count as 99 moves and 600 s: 49 x 99 + 12 = 4863, and 49 x 600 + 599
    // = 29999 s, which is 8:19:59. The record of stage 51 adds nothing.
    EXPECT_TRUE(shows("4863") && shows("8:19:59"));

    tap(buttons::home);
    EXPECT_FALSE(shows("totalScore_Window.png") || run.changingScene());
    tap("L_1.png");
    EXPECT_TRUE(run.changingScene());
}

} // namespace
