/*
 * Plays all stages from the first screen on by taps and drags alone, then checks the scores,
 * medals and collected pictures. `clearSet` opens a set and walks through it, and `clear` plays
 * one stage with the solver's moves. Each stage has to end on the select screen, because the next
 * one is reached from there.
 */
#include "app/GameApplication.h"
#include "app/Text.h"
#include "play/GameData.h"
#include "stages/Solver.h"
#include "support/GameTest.h"

namespace {

class Playthrough : public GameTest {
protected:
    void follow(const std::string& button) {
        tap(button);
        settle();
    }

    /// From the select screen, showing `stage`, back to it.
    void clear(int stage) {
        tap("gamePlayStartRectBtn.png");
        // Waits a second longer with each stage, so each has a time of its own to be checked at
        // the end: stage 7 must show seven seconds.
        wait(1.9 + stage + 0.5);
        StageBlocks blocks = readStage(stage);
        const auto solution = solve(blocks);
        ASSERT_TRUE(solution);
        for (const auto& [piece, to] : *solution) {
            // A piece need not cover its anchor, so the drag takes hold of a cell that it does
            // cover.
            const Cell grip = cellsOf(*blocks[piece].shape).front();
            // The exchange hands back the old anchor for the start of the drag and stores the new
            // one, which keeps `blocks` in step when a piece moves again.
            dragCell(std::exchange(blocks[piece].anchor, to) + grip, to + grip);
        }
        wait(5);
        tap(centre);
        wait(2.2);
        EXPECT_EQ(shows("new_parrots_window_01.png"), stage <= 50 || stage % 2 == 0);
        tap(centre);
        settle();
        ASSERT_TRUE(onSelect());
        EXPECT_EQ(lookForAll("medal.png").size(), 2u);
        EXPECT_EQ(shownTime(), clockText(stage));
    }

    void clearSet(const std::string& titleButton, int first, int last) {
        follow(titleButton);
        // A failed ASSERT only leaves `clear`, so the loop itself has to stop.
        for (int stage = first; stage <= last && !HasFailure(); ++stage) {
            SCOPED_TRACE(stage);
            clear(stage);
            tap("gameSelectBtnRight.png");
            wait(0.2);
        }
    }
};

TEST_F(Playthrough, FromTheSplashToEveryMedalAndParrotByTouchesAlone) {
    nativeAppInit()->launch();
    wait(2.5);
    clearSet("gameStartBtn.png", 1, 50);

    int moves = 0;
    for (int stage = 1; stage <= 50; ++stage)
        moves += moveTargetOf(stage);
    // The solver uses the fewest moves, which are the targets, so their sum is the score.
    EXPECT_THAT(host.calls, Contains("postScore " + std::to_string(moves)));
    follow("gameListBtn.png");
    EXPECT_EQ(lookForAll("list_Image_*").size(), 50u);
    EXPECT_EQ(lookForAll("medal.png").size(), 100u);
    tap("score_button.png");
    wait(0.3);
    // The window shows both totals: the moves, and 1 + 2 + ... + 50 = 1275 seconds, which is 21
    // minutes and 15 seconds.
    EXPECT_TRUE(shows(std::to_string(moves)));
    // Stage N took N seconds.
    EXPECT_TRUE(shows("0:21:15"));
    tap(centre);
    follow("gameHomeBtn.png");

    clearSet("special_btn.png", 51, 70);
    follow("gameHomeBtn.png");
    follow("collectionBtn.png");
    EXPECT_EQ(lookForAll("pic_bird_*").size(), 70u);
    for (const char* prize :
         {"collection_all_clear_medal.png", "collection_all_move_clear_medal.png", "trofy_mini.png",
          "collection_backGround_cloud_03_player.png"})
        EXPECT_TRUE(shows(prize)) << prize;
}

} // namespace
