/*
 * Opens stages with chosen pieces, settings and random draws, and checks what the play screen then
 * shows and plays: its pictures, timer, music and birds. Whatever a scene reads at its start, such
 * as saved codes, replaced stage files and the fixed draw, has to be set before the stage is
 * opened. Time moves only when a test steps the engine, so the moments checked are exact to a
 * frame.
 */
#include "support/GameTest.h"

namespace {

using PlayScreen = GameTest;

TEST_F(PlayScreen, ItsPicturesFollowTheStageAndTheSettings) {
    const struct {
        int stage, grid, board;
        std::vector<std::string> pictures;
    } cases[] = {
        {9, 0, 0, {"gamePlay_backGround_03.png", "clear_fruit_desk_09.png", "label_number_9.png"}},
        {50, 1, 0, {"gamePlay_backGround_02.png", "clear_door_image.png", "label_number_50.png"}},
        {51,
         1,
         0,
         {"gamePlay_backGround_red.png", "clear_door_image_sp.png", "label_number_1.png"}},
        {70, 2, 4, {"gamePlay_backGround_07.png", "trofy_mini.png", "label_number_20.png"}},
        {70, 0, 5, {"gamePlay_backGround_02.png"}},
    };
    // Stages 50 and 51 stand on either side of the border between the sets. In the second set the
    // number shown starts again, so stage 70 shows 70 - 50 = 20.
    for (const auto& [stage, grid, board, pictures] : cases) {
        saved().saveGridSelectedBool(grid);
        saved().saveSelectBackGroundNumber(board);
        playAlone(stage);
        for (const std::string& picture : pictures)
            EXPECT_TRUE(shows(picture)) << picture;
    }
}

TEST_F(PlayScreen, TheTimerCountsWholeSecondsAndTheCloudsWrap) {
    playAlone();
    const Seen cloud = lookForAll("gamePlay_backGround_Cloud.png").front();
    // The plate holds a bare 0 until the first frame has passed.
    EXPECT_EQ(shownTime(), "0");
    run.step(59.9f);
    EXPECT_EQ(shownTime(), "00:59");
    // The two steps add up to 59.9 + 6045.1 = 6105 seconds, which is 101 minutes and 45 seconds:
    // minutes run on past 99 and do not turn into hours.
    run.step(5940.1f + 105);
    EXPECT_EQ(shownTime(), "101:45");
    // Fifty-five and a half crossings.
    EXPECT_NEAR(look(cloud.name).centre.x, 320 + cloud.size.width / 2, 0.1);
}

TEST_F(PlayScreen, TheTimerKeepsTimeFrameByFrame) {
    playAlone();
    wait(60);
    EXPECT_EQ(shownTime(), "01:00");
    // With the first minute this makes 6000 seconds in 360,000 frames. If the rounding of so many
    // small steps left the sum just short, the plate would still say 99:59.
    wait(99 * 60);
    EXPECT_EQ(shownTime(), "100:00");
}

TEST_F(PlayScreen, TheMusicFollowsTheSettingTheDrawAndTheFiftiethClear) {
    const struct {
        int cleared, stage, setting;
        unsigned draw;
        const char* track;
    } cases[] = {
        {0, 1, 0, 0, ""},           {0, 1, 2, 0, "1451.mp3"},   {0, 1, 6, 0, "before"},
        {0, 1, 8, 8, "507.mp3"},    {0, 1, 8, 5, "1566.mp3"},   {0, 1, 8, 15, "1451.mp3"},
        {0, 1, 8, 11, "1525.mp3"},  {48, 1, 8, 12, "1525.mp3"}, {49, 1, 8, 12, "1028.mp3"},
        {49, 1, 1, 0, "1525.mp3"},  {49, 60, 1, 0, "1028.mp3"}, {49, 60, 0, 0, ""},
        {50, 60, 1, 0, "1525.mp3"},
    };
    // Clears are only added from case to case, so the cases must stand in order of rising count.
    // With 49 cleared, stage 60 plays 1028.mp3 in spite of setting 1; the fiftieth clear brings
    // back 1525.mp3.
    for (const auto& [cleared, stage, setting, draw, track] : cases) {
        markCleared(1, cleared);
        saved().changeMusicOnOff(static_cast<Music>(setting));
        device.everyDraw = draw;
        // Tells a track left alone, as with setting 6, from music that was stopped, as with
        // setting 0.
        speakers.music = "before";
        playAlone(stage);
        EXPECT_EQ(speakers.music, track) << cleared << " cleared, setting " << setting;
    }
    EXPECT_TRUE(speakers.looping);
    EXPECT_EQ(speakers.volume, 1);
}

TEST_F(PlayScreen, EveryBirdFillsItsBoxAndTwoShapesAreMirrored) {
    for (int code = 0; code <= 10000; ++code) {
        if (!isBirdCode(code))
            continue;
        play({{code, {4, 5}}});
        const Seen bird = look("pic_bird_*");
        const Cell box = boxOf(*blockShapeOf(code));
        EXPECT_EQ(bird.lowerLeft, (Vec2{275, 680})) << code;
        EXPECT_EQ(bird.size, (Size{box.column * 90.f, box.row * 90.f})) << code;
        // These are 14 + 4 = 18 codes, two shapes of nine codes each.
        EXPECT_EQ(bird.mirrored, (code >= 49 && code <= 62) || code == 4804 || code == 4805 ||
                                     code == 6001 || code == 6002)
            << code;
    }
}

TEST_F(PlayScreen, AStoredCodeThatDoesNotSuitItsEntryGivesWayToTheTypesFirst) {
    // play() takes each entry's shape from its code and so cannot make the two disagree; here the
    // file and the saved codes are set apart from each other.
    files.replaced["Stage_1.plist"] =
        stagePlist({{BlockShape::Cross, {1, 1}}, {BlockShape::L, {5, 5}}, {std::nullopt, {7, 7}}});
    saved().saveSelectBird(3, 0);
    saved().saveSelectBird(4803, 1);
    saved().saveSelectBird(70, 2);
    open(GamePlayScene::sceneWithGameModeTag(tagOfStage(1)));

    EXPECT_TRUE(shows("pic_bird_cross_a01.png"));
    EXPECT_TRUE(shows("pic_bird_L_a01.png"));
    EXPECT_EQ(look("pic_bird_square_a01.png").lowerLeft, cornerOf({7, 7}));
    // An entry without a known shape is drawn as a square but does not block its cell.
    EXPECT_FALSE(GamePlayScene::sharedScene()->grid().blocked({7, 7}));
}

TEST_F(PlayScreen, EachShapeHoldsItsIdlePoseForItsOwnTimeOrUntilTouched) {
    constexpr double untilTouched = 0;
    const std::pair<int, double> cases[] = {{99, 1.5},
                                            {95, 1},
                                            {0, 1},
                                            {28, 1},
                                            {14, 1},
                                            {42, 1},
                                            {49, 0.7},
                                            {70, 1.2},
                                            {7, untilTouched},
                                            {35, untilTouched},
                                            {21, untilTouched},
                                            {56, untilTouched},
                                            {63, untilTouched}};
    device.everyDraw = 2;
    // With a draw of 2 the pose starts at 2 seconds. Code 99 holds it for 1.5, until 3.5: it is
    // seen at 3.45, gone at 6.45, back at 6.6 after a wait of 3 seconds, and gone again at 8.1.
    for (const auto& [code, seconds] : cases) {
        SCOPED_TRACE(code);
        const auto posing = [&] {
            return shows(birdPictureName(code, BirdFrame::idlePosePicture));
        };
        play({{code, {1, 1}}});
        wait(1.95);
        EXPECT_FALSE(posing());
        wait((seconds == untilTouched ? 2 : seconds));
        EXPECT_TRUE(posing());
        if (seconds == untilTouched) {
            // Taps a cell the shape really covers, since the corner of its box may be empty.
            tap(middleOf(Cell{1, 1} + cellsOf(*blockShapeOf(code)).front()));
        } else {
            // The draw is 2 again, but later waits last at least 3 seconds.
            wait(3);
            EXPECT_FALSE(posing());
            wait(0.15);
            EXPECT_TRUE(posing());
            wait(seconds);
        }
        EXPECT_FALSE(posing());
    }
}

TEST_F(PlayScreen, ALongFrameDoesNotFreezeAParrot) {
    device.everyDraw = 3;
    playAlone();
    wait(2.9);
    // The frame leaps from 2.9 to 4.1 seconds, across the moment at 3 when the pose is due.
    run.step(1.2f);
    EXPECT_TRUE(shows("pic_bird_player_02.png"));
}

TEST_F(PlayScreen, ATouchedBirdSpeaksByItsShape) {
    device.everyDraw = 1;
    play({{21, {1, 1}}, {35, {7, 5}}, {70, {3, 3}}, {0, {1, 7}}});
    // The last tap falls on the empty corner of the cross's box, so five taps give four sounds.
    for (const Cell cell : {Cell{1, 1}, {7, 5}, {4, 4}, {1, 7}, {3, 3}})
        tap(middleOf(cell));
    EXPECT_THAT(heard(), ElementsAre("PageE@16.wav", "bard_voice_kibatan.wav", "habataki.wav",
                                     "bard_voice_05.wav"));
    saved().changeSoundOnOff();
    tap(middleOf({1, 1}));
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(PlayScreen, NoFileIsReadFromTheFirstFrameToTheEndOfTheClear) {
    play({{playerBirdCode, {1, 1}}, {70, {3, 4}}});
    // Counted once the stage is open, when loading must be over. The speakers ask for a file at
    // the first use of a name, so a sound that was not preloaded would raise the count.
    const int reads = files.reads;
    wait(10);
    dragCell({4, 5}, {5, 5});
    reachExit();
    wait(6);
    EXPECT_TRUE(shows("gameMoveLabelNew.png"));
    EXPECT_EQ(files.reads, reads);
}

} // namespace
