/*
 * Plays through the pause menu and its sound menu as a player would: it taps fixed places, lets
 * frames pass, then checks the drawn pictures, the effects played and the saved settings. The
 * fixture's helpers bring a stage into one of the two menus, and the tests go on from there.
 * Asking for the effects empties their list, so such a check covers only what was played since the
 * one before.
 */
#include "play/PausedBool.h"
#include "support/GameTest.h"

namespace {

// The tests compare button centres found by marks() with these points exactly, so a point must be
// the very centre of its button and not merely lie on it.
constexpr Vec2 musicOff{264, 725};
constexpr Vec2 musicRandom{408, 725};
constexpr Vec2 effectsOn{265, 564};
constexpr Vec2 effectsOff{335, 564};
constexpr Vec2 gridOn{265, 426};
constexpr Vec2 gridOff{335, 426};
constexpr Vec2 exitButton{466, 428};

class Pause : public GameTest {
protected:
    void pause() {
        tap(buttons::option);
        wait(0.2);
    }

    void openSoundMenu(int stage = 1) {
        playAlone(stage);
        pause();
        tap(buttons::sound);
        wait(0.3);
        // Drops the sounds made on the way here, so that a test's first check hears only its own
        // taps.
        heard();
    }

    std::vector<Vec2> marks() {
        std::vector<Vec2> places;
        for (const Seen& seen : lookForAll("option_soundBtn_btn*")) {
            // The ending tells a chosen button from the others. The tests expect three such marks:
            // one each for music, effects and grid.
            if (seen.name.ends_with("_s.png"))
                places.push_back(seen.centre);
        }
        return places;
    }
};

TEST_F(Pause, StopsTheTimerAndTheBoardUntilThePopOutEnds) {
    play({{0, {1, 7}}});
    wait(2.5);
    pause();
    pause();
    // A second tap on the option button must not stack another menu, which would be counted here
    // as 2.
    EXPECT_EQ(lookForAll("option_Back.png").size(), 1u);
    EXPECT_TRUE(PausedBool::sharedScene().getBool());
    wait(10);
    dragCell({1, 7}, {2, 7});
    EXPECT_EQ(shownTime(), "00:02");

    tap(buttons::resume);
    wait(0.1);
    tap(buttons::resume);
    dragCell({1, 7}, {2, 7});
    EXPECT_EQ(shownMoves(), "0");
    // Four taps and two drags gave two sounds, so the repeated taps and the blocked drags were
    // silent.
    EXPECT_THAT(heard(), ElementsAre("pon.mp3", "kachi38.wav"));

    wait(0.5);
    EXPECT_FALSE(shows("option_*"));
    EXPECT_FALSE(PausedBool::sharedScene().getBool());
    dragCell({1, 7}, {2, 7});
    EXPECT_EQ(shownMoves(), "1");
    // At most 0.6 seconds have passed since the first tap on resume, so 3 is reached only if the
    // half second counted before the pause was kept.
    EXPECT_EQ(shownTime(), "00:03");

    pause();
    wait(10);
    EXPECT_TRUE(shows("option_Back.png"));
    EXPECT_EQ(shownTime(), "00:03");
}

TEST_F(Pause, TheSoundButtonDuringThePopOutLeavesTheTimerStopped) {
    playAlone();
    pause();
    tap(buttons::resume);
    wait(0.05);
    tap(buttons::sound);
    wait(10);
    EXPECT_EQ(shownTime(), "00:00");

    tap(exitButton);
    wait(0.2);
    tap(buttons::resume);
    wait(1);
    reachExit();
    // Only the second after resuming counts, not the ten spent in the menu.
    EXPECT_EQ(saved().getScoreTime(1), 1);
}

TEST_F(Pause, RetryPassesThroughAnEmptyScreenToTheSameParrots) {
    play({{4805, {1, 1}}}, 37);
    dragCell({1, 1}, {3, 1});
    wait(5);
    pause();
    heard();
    tap(buttons::retry);
    wait(0.85);
    EXPECT_FALSE(shows("*"));
    EXPECT_NE(speakers.music, "");
    EXPECT_THAT(heard(), IsEmpty());

    wait(0.45);
    EXPECT_FALSE(run.changingScene());
    EXPECT_TRUE(shows("label_number_37.png"));
    EXPECT_EQ(look("pic_bird_L_i*").lowerLeft, cornerOf({1, 1}));
    EXPECT_EQ(shownMoves(), "0");
    EXPECT_EQ(shownTime(), "00:00");
}

TEST_F(Pause, HomeAndSelectLeadToTheStagesOwnSet) {
    const std::tuple<int, Vec2, double, const char*> cases[] = {
        {50, buttons::select, 0.8, "clear_door_image.png"},
        {51, buttons::select, 0.8, "clear_door_image_sp.png"},
        {51, buttons::home, 1.0, "clear_door_image_sp.png"}};
    for (const auto& [stage, button, seconds, door] : cases) {
        playAlone(stage);
        pause();
        tap(button);
        wait(seconds - 0.05);
        // A tap during the change must neither prolong it nor lead elsewhere.
        tap(buttons::home);
        EXPECT_TRUE(run.changingScene());
        wait(0.05);
        EXPECT_FALSE(run.changingScene());
        EXPECT_TRUE(onSelect() && shows(door));
        EXPECT_EQ(speakers.music, "Small_World.mp3");
    }
}

TEST_F(Pause, EveryMusicButtonSavesMarksAndPlays) {
    markCleared(1, 50);
    openSoundMenu();
    EXPECT_TRUE(shows("option_Sound_Back_Text_new_2.png"));
    EXPECT_THAT(marks(), UnorderedElementsAre(musicRandom, effectsOn, gridOff));

    device.everyDraw = 12;
    const std::tuple<Vec2, int, const char*> cases[] = {
        {{192, 655}, 5, "1028.mp3"}, {{264, 655}, 1, "1525.mp3"}, {{336, 655}, 2, "1451.mp3"},
        {{408, 655}, 3, "1566.mp3"}, {{480, 655}, 4, "507.mp3"},  {musicOff, 0, ""},
        {musicRandom, 8, "1028.mp3"}};
    for (const auto& [button, setting, track] : cases) {
        tap(button);
        // No frame passes after the tap, so the setting must be flushed within the tap itself.
        EXPECT_EQ(store.flushed.at("music"), Store::Value(setting));
        EXPECT_EQ(speakers.music, track);
        EXPECT_THAT(marks(), UnorderedElementsAre(button, effectsOn, gridOff));
    }
}

TEST_F(Pause, TheFinaleIsOfferedOnlyForTheWholeFirstSet) {
    // These are 69 clears, but stage 1 is not among them.
    markCleared(2, 70);
    openSoundMenu();
    EXPECT_TRUE(shows("option_Sound_Back_Text_new.png"));
    EXPECT_EQ(pictureAt({192, 655}), "");
    tap(Vec2{264, 655});
    EXPECT_EQ(speakers.music, "1525.mp3");
}

TEST_F(Pause, EffectsAndGridSwitchAtOnceAndAreRemembered) {
    openSoundMenu(51);
    tap(effectsOff);
    EXPECT_THAT(heard(), ElementsAre("kachi38.wav"));
    tap(effectsOff);
    tap(gridOn);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_TRUE(shows("gamePlay_backGround_red.png"));

    tap(buttons::option);
    wait(0.2);
    EXPECT_FALSE(shows("option_Sound*"));
    tap(buttons::sound);
    wait(0.3);
    EXPECT_THAT(marks(), UnorderedElementsAre(musicRandom, effectsOff, gridOn));

    tap(effectsOn);
    EXPECT_THAT(heard(), ElementsAre("kachi38.wav"));
    device.everyDraw = 3;
    tap(gridOff);
    EXPECT_TRUE(shows("gamePlay_backGround_06.png"));
    // The board that was drawn is not saved as the player's choice.
    EXPECT_EQ(saved().getStageBackGroundNumber(), 0);
    EXPECT_THAT(marks(), UnorderedElementsAre(musicRandom, effectsOn, gridOff));
}

} // namespace
