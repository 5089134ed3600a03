/*
 * Plays stages to their end and checks what a clear sets off: saved records, calls to the host,
 * medals, and windows that follow one another on a fixed timeline. The fixture sets the move
 * target to 3, so that a few drags are enough to meet or miss it. Waits after the last drop are
 * measured from the moment the player reaches the exit.
 */
#include "app/LocalizedString.h"
#include "play/GameData.h"
#include "support/GameTest.h"

namespace {

constexpr Vec2 clearMedal{273, 275};
constexpr Vec2 moveMedal{367, 275};

class Clear : public GameTest {
protected:
    Clear() { files.replaced["StageClearMoveCount.plist"] = moveTargetsPlist(3); }

    /// Takes an odd number of moves.
    void clearIn(int moves, float seconds) {
        run.step(seconds);
        // A round goes one cell out and back, two moves, and reachExit adds the last one: 7 takes
        // three rounds plus one. An even number would come out one too high, 4 as 5.
        for (; moves > 1; moves -= 2) {
            dragCell({1, 1}, {2, 1});
            dragCell({2, 1}, {1, 1});
        }
        reachExit();
    }

    bool showsMedalAt(Vec2 place) {
        return std::ranges::any_of(lookForAll("medal.png"), [place](const Seen& medal) {
            // The picture can exist before it is visible, so its opacity must have reached 1. Its
            // centre may be off by one point either way.
            return medal.opacity >= 1 && Rect{place - Vec2{1, 1}, {2, 2}}.contains(medal.centre);
        });
    }
};

TEST_F(Clear, OnlyThePlayerOnTheExitClears) {
    play({{playerBirdCode, {7, 5}}, {28, {1, 1}}});
    // Takes the other piece to the exit at (7, 1), and the next drag takes it out of the player's
    // way. Neither drop clears the stage, but both count, which makes the player's last drag the
    // fourth move.
    reachExit();
    dragCell({7, 1}, {1, 1});
    dragCell({7, 5}, {7, 2});
    EXPECT_EQ(saved().getStageCleaed(1), 0);
    dragCell({7, 2}, {7, 1});
    EXPECT_EQ(saved().getStageCleaed(1), 1);
    EXPECT_EQ(saved().getScoreMove(1), 4);
}

TEST_F(Clear, AFirstClearRunsItsTimeline) {
    device.spoken = Language::Japanese;
    playAlone(11);
    clearIn(3, 59.9f);
    // Stages without a record count as 99 moves, so the total is 49 x 99 + 3 = 4854.
    EXPECT_THAT(host.calls, ElementsAre("postScore 4854"));
    EXPECT_EQ(store.flushed.at("stageTimeScore_11"), Store::Value(59));

    double now = 0;
    const auto appearsAt = [&](double time, const std::function<bool()>& seen) {
        // Times count from the clear, so only the difference to the last one is waited. Looking
        // one step early and again on time pins an event to a sixtieth of a second.
        wait(time - now - 1.0 / 60);
        EXPECT_FALSE(seen()) << "before " << time;
        wait(1.0 / 60);
        EXPECT_TRUE(seen()) << "at " << time;
        now = time;
    };
    appearsAt(0.7, [&] { return shows("clear_fruit_11.png") && shows("clear_plate_10_20.png"); });
    EXPECT_EQ(speakers.music, "gameclear_cute.mp3");
    EXPECT_FALSE(speakers.looping);
    appearsAt(1.0, [&] { return shows("gameMoveLabelNew.png") && shows("gameTimeLabelNew.png"); });
    EXPECT_EQ(look("clear_door_image.png").centre, (Vec2{680, 410}));
    appearsAt(1.2, [&] { return shows("label_move_button_s.png"); });
    appearsAt(1.7, [&] { return shows("clear_score_finish_text.png"); });
    appearsAt(2.4 + 1.0 / 60, [&] { return showsMedalAt(moveMedal); });
    EXPECT_TRUE(showsMedalAt(clearMedal));
    appearsAt(3.2, [&] { return host.calls.back() == "showAstJni"; });
    appearsAt(5.0, [&] {
        // The check runs twice, and both times these taps and the drag must do nothing; below, the
        // option window is still shut.
        tap(buttons::home);
        tap(buttons::option);
        dragCell(exitSpot, {1, 1});
        // The window starts unseen, but has its sound ready.
        return speakers.loaded.contains("enter6.mp3");
    });
    EXPECT_EQ(look("clear_score_time_move_text.png").centre, centre);
    EXPECT_EQ(lookForAll("00:59").size(), 2u);
    EXPECT_EQ(lookForAll("3").size(), 2u);
    EXPECT_FALSE(shows("option_*"));

    appearsAt(7.2, [&] {
        // The tap of the early check is ignored, and the one at 7.2 s leaves.
        tap(centre);
        return run.changingScene();
    });
    EXPECT_EQ(heard().back(), "enter6.mp3");
    settle();
    EXPECT_TRUE(onSelect());
    EXPECT_EQ(speakers.music, "Small_World.mp3");
    EXPECT_EQ(host.calls.back(), "hideAstJni");
}

TEST_F(Clear, OnlyStrictlyBetterResultsAreRecordsAndAMedalIsWonOnce) {
    // The rows build on each other, as records stay saved between them. 99 moves in 600 s only
    // equal the starting values, so the first clear sets no record but earns its medal. 30.9 s
    // counts as 30 and is no improvement. 3 moves meet the target and earn the second medal; 1
    // move is a record but earns nothing more.
    const struct {
        int moves;
        float seconds;
        int bestMoves, bestTime;
        bool moveRecord, timeRecord;
        std::size_t medalsWon;
    } attempts[] = {
        {99, 600, 99, 600, false, false, 1}, {7, 30, 7, 30, true, true, 0},
        {7, 30.9f, 7, 30, false, false, 0},  {9, 29, 7, 29, false, true, 0},
        {3, 40, 3, 29, true, false, 1},      {1, 40, 1, 29, true, false, 0},
    };
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.moves);
        host.calls.clear();
        playAlone(51);
        const std::size_t medalsBefore = lookForAll("medal.png").size();
        clearIn(attempt.moves, attempt.seconds);
        wait(5);
        EXPECT_EQ(saved().getScoreMove(51), attempt.bestMoves);
        EXPECT_EQ(saved().getScoreTime(51), attempt.bestTime);
        EXPECT_EQ(shows("gameMoveLabelNew.png"), attempt.moveRecord);
        EXPECT_EQ(shows("gameTimeLabelNew.png"), attempt.timeRecord);
        EXPECT_EQ(lookForAll("medal.png").size() - medalsBefore, attempt.medalsWon);
        // The bool serves as the vector's length: one call for a move record, none otherwise.
        // Stage 51 is not part of the total, which stays at 50 x 99 = 4950.
        EXPECT_EQ(host.calls, std::vector<std::string>(attempt.moveRecord, "postScore 4950"));
    }
}

TEST_F(Clear, AReplayInTheSecondSetHasNoPlateAndLeavesAtTheFirstTap) {
    markCleared(51, 51);
    saved().changeMusicOnOff(Music::Off);
    playAlone(51);
    reachExit();
    // The finger goes down before the end screen is ready; its lift 5 s later completes the tap
    // that leaves.
    press(centre);
    wait(5);
    EXPECT_TRUE(shows("trofy.png"));
    EXPECT_FALSE(shows("clear_plate_0_10.png"));
    EXPECT_EQ(speakers.music, "");
    lift(centre);
    settle();
    EXPECT_TRUE(onSelect());
    EXPECT_TRUE(shows("clear_door_image_sp.png"));
}

TEST_F(Clear, TheClearedCountPicksTheNewParrot) {
    const struct {
        int count, parrot;
        const char* card;
    } cases[] = {{1, 1, "C_10.png"}, {50, 50, "C_59.png"}, {51, 0, ""}, {52, 60, ""}, {70, 69, ""}};
    for (const auto& [count, parrot, card] : cases) {
        SCOPED_TRACE(count);
        // Clears the stages before this one, so that reaching the exit brings the total to count.
        // A card's number is the parrot's plus 9, as in C_59.png for parrot 50, and the 51st clear
        // brings no parrot.
        markCleared(1, count - 1);
        playAlone(count);
        reachExit();
        wait(5);
        tap(centre);
        wait(2.2);
        EXPECT_EQ(pictureAt({508, 544}), card);
        EXPECT_EQ(shows("new_parrots_window_01.png"), parrot != 0);
        if (parrot != 0) {
            EXPECT_TRUE(shows(parrotOf(parrot).picture));
            EXPECT_TRUE(shows(LocalizedString(parrotOf(parrot).nameKey, "")));
        }
        tap(centre);
        settle();
        EXPECT_TRUE(onSelect());
    }
}

TEST_F(Clear, AParrotWithoutANameIsCalledParrots) {
    files.replaced["Localizable.strings"] = "\"other\" = \"text\";";
    playAlone();
    reachExit();
    wait(5);
    tap(centre);
    wait(1);
    EXPECT_EQ(look("parrots").fontSize, 22);
}

} // namespace
