/*
 * Checks the selection screens of both stage sets: the page they open on, the records and medals
 * of a page, and the hand-over to play. It also checks the choice of parrot looks, for which the
 * fixture feeds fixed numbers to the device in place of chance and collects the codes that come
 * back. Saved progress, replaced files and queued draws have to be in place before a scene is
 * built.
 */
#include "menus/GameSelectScene.h"
#include "menus/ParrotChoice.h"
#include "play/GameData.h"
#include "support/GameTest.h"

namespace {

using enum BlockShape;

class Select : public GameTest {
protected:
    std::string shownNumber() { return look("label_number_*").name; }

    void page(const char* button) {
        tap(button);
        wait(0.2);
    }

    /// Every look that a draw can give.
    std::set<int> looksOf(BlockShape shape, int stage, int cleared) {
        std::set<int> codes;
        // Twenty rounds pair both flags, 0 and 1, with each second draw from 0 to 9; round 13, for
        // instance, gives {1, 6}.
        for (unsigned draw = 0; draw < 20; ++draw) {
            device.draws = {draw % 2, draw / 2};
            codes.insert(chooseBirdCode(shape, stage, cleared));
        }
        return codes;
    }
};

TEST_F(Select, OpensOnTheStoredStageOfItsSetAndPagesRound) {
    // The second set shows stages 51 to 70 as 1 to 20, so a stored 70 opens on 20. A stored stage
    // outside the screen's own set opens on 1.
    const struct {
        ScenePtr (*scene)();
        int stored, opens, left, twiceRight;
    } cases[] = {
        {GameSelectScene::scene, 1, 1, 50, 2},    {GameSelectScene::scene, 50, 50, 49, 1},
        {GameSelectScene::scene, 51, 1, 50, 2},   {GameSelectScene2::scene, 1, 1, 20, 2},
        {GameSelectScene2::scene, 70, 20, 19, 1}, {GameSelectScene2::scene, 71, 1, 20, 2},
    };
    const auto number = [](int n) { return "label_number_" + std::to_string(n) + ".png"; };
    for (const auto& [scene, stored, opens, left, twiceRight] : cases) {
        saved().saveLastPlayedStageNumber(stored);
        open(scene());
        EXPECT_EQ(shownNumber(), number(opens));
        page("gameSelectBtnLeft.png");
        EXPECT_EQ(shownNumber(), number(left));
        page("gameSelectBtnRight.png");
        tap("gameSelectBtnRight.png");
        // Follows at once, while the page is still turning, and is dropped: from 50 the first
        // press gives 1, the second 2, and this one leaves 2.
        tap("gameSelectBtnRight.png");
        EXPECT_EQ(shownNumber(), number(twiceRight));
    }
    tap(buttons::option);
    wait(0.2);
    tap(buttons::option);
    EXPECT_FALSE(run.changingScene() || shows("gameListBtn.png"));
    tap(buttons::home);
    settle();
    EXPECT_TRUE(onTitle());
}

TEST_F(Select, EachPageShowsItsOwnPiecesRecordsAndMedals) {
    markCleared(2, 3);
    saved().changeScoreMove(moveTargetOf(2), 2);
    saved().changeScoreTime(65, 2);
    // One move over the target, so stage 3 has the medal for its clear but misses the one for its
    // moves.
    saved().changeScoreMove(moveTargetOf(3) + 1, 3);
    open(GameSelectScene::scene());
    EXPECT_EQ(shownMoves() + ' ' + shownTime(), "99 10:00");
    EXPECT_FALSE(shows("medal.png"));

    page("gameSelectBtnRight.png");
    EXPECT_EQ(shownTime(), "01:05");
    EXPECT_EQ(lookForAll("medal.png").size(), 2u);
    EXPECT_EQ(lookForAll("pic_bird_*").size(), readStage(2).size());
    EXPECT_TRUE(shows("clear_fruit_desk_02.png"));

    page("gameSelectBtnRight.png");
    EXPECT_EQ(look("medal.png").centre, (Vec2{273, 275}));
}

TEST_F(Select, StartHandsTheSameBoardAndParrotsToPlayAfterItsEffect) {
    files.replaced["Stage_63.plist"] =
        stagePlist({{Player, {1, 1}}, {Zero, {2, 1}}, {Width, {4, 4}}, {LReverse, {1, 5}}});
    markCleared(1, 70);
    saved().saveLastPlayedStageNumber(63);
    // The board; then for each entry the flag, the look unless it is the player, and the idle wait.
    device.draws = {3, 1, 6, 1, 4, 6, 1, 7, 6, 1, 6, 6};
    // Answers the draws that come after the list above. If play chose its board again it would
    // draw 6 instead of the 3 used here.
    device.everyDraw = 6;
    open(GameSelectScene2::scene());
    const auto expectSameLook = [&] {
        for (const char* picture : {"pic_bird_zero_e1.png", "pic_bird_width_i01m.png",
                                    "pic_bird_L_h01.png", "gamePlay_backGround_06.png"})
            EXPECT_TRUE(shows(picture)) << picture;
        EXPECT_FALSE(shows("gamePlay_backGround_red.png"));
    };

    tap("gamePlayStartRectBtn.png");
    EXPECT_EQ(speakers.music, "soundlogo19.mp3");
    wait(1.85);
    tap(buttons::home);
    // At 1.85 s the play scene does not exist yet, but its board and parrots are already on show
    // and the home button no longer acts. The scene arrives within the next 0.05 s, without a
    // transition, and must look the same.
    EXPECT_EQ(GamePlayScene::sharedScene(), nullptr);
    EXPECT_FALSE(shows("gameSelect*") || shows("gamePlayStart*"));
    expectSameLook();

    wait(0.05);
    ASSERT_NE(GamePlayScene::sharedScene(), nullptr);
    EXPECT_FALSE(run.changingScene());
    expectSameLook();
}

TEST_F(Select, LooksOpenWithTheClearedCount) {
    EXPECT_THAT(looksOf(Square, 1, 0), ElementsAre(0, 10000));
    EXPECT_THAT(looksOf(Square, 1, 1), ElementsAre(0, 1, 100, 10000));
    EXPECT_THAT(looksOf(L, 1, 63), ElementsAre(42, 43, 44, 45, 46, 47, 4801));
    EXPECT_THAT(looksOf(Cross, 1, 69), Not(Contains(76)));
    EXPECT_THAT(looksOf(Width, 50, 70), SizeIs(14));

    std::set<int> all;
    // Pools the looks of each shape with all 70 stages cleared. Each code has to map back to the
    // shape it was drawn for, so no two shapes can share one and the set's size is the sum over
    // the shapes.
    for (int index = 0; index < blockShapeCount; ++index) {
        const auto shape = static_cast<BlockShape>(index);
        for (const int code : looksOf(shape, 51, 70)) {
            EXPECT_EQ(blockShapeOf(code), shape);
            all.insert(code);
        }
    }
    // All but the last look of L and of its mirror image.
    EXPECT_THAT(all, AllOf(SizeIs(146), Each(AllOf(Truly(isBirdCode), Ne(4802), Ne(4805)))));
}

TEST_F(Select, ADamagedFileEndsTheBuildBeforeAnythingIsSaved) {
    for (const char* file : {"Stage_1.plist", "StageClearMoveCount.plist"}) {
        files.replaced = {{file, plistOf("<dict/>")}};
        // The function itself is handed over, not its result, so that the matcher makes the call
        // and can catch the error. The message has to start with the name of the damaged file.
        EXPECT_THAT(GameSelectScene::scene, ThrowsMessage<AssetError>(StartsWith(file)));
        EXPECT_THAT(store.flushed, IsEmpty());
    }
}

} // namespace
