/*
 * Visits the screens behind the title's buttons and checks the picture, sounds and music found
 * there. A visit opens a new title, taps one button and lets the change of scene finish; the case
 * then waits for music that starts late, or goes on tapping in the screen it has reached. Calling
 * heard() also empties the list of effects, so each call starts a new stretch of listening.
 */
#include "menus/CreditSettings.h"
#include "menus/HelloWorld.h"
#include "support/GameTest.h"

namespace {

class Title : public GameTest {
protected:
    void visit(const std::string& button) {
        open(HelloWorld::createScene());
        tap(button);
        settle();
    }
};

TEST_F(Title, TheSpecialButtonNeedsFiftyClearsOfEitherSet) {
    markCleared(22, 70);
    // Stages 22 to 70 are 49 clears. The 2 stored for stage 1 must not count as the fiftieth;
    // stage 21, cleared further down, does.
    saved().changeStageCleared(2, 1);
    saved().saveLastPlayedStageNumber(30);
    open(HelloWorld::createScene());
    EXPECT_FALSE(shows("special_btn.png"));
    // The title itself has put the stored stage back from 30 to 1.
    EXPECT_EQ(saved().getLastStageNumbered(), 1);

    markCleared(21, 21);
    open(HelloWorld::createScene());
    EXPECT_EQ(look("special_btn.png").centre, (Vec2{320, 398}));
}

TEST_F(Title, EachButtonHasItsSoundAndItsWayWithTheMusic) {
    markCleared(1, 50);
    // Flips the sound setting, and the effects are still expected in the rows below. They fall
    // silent when the music is turned off at the end.
    saved().changeSoundOnOff();
    const struct {
        const char *button, *effect, *arrivesAt, *music;
    } cases[] = {
        {"gameStartBtn.png", "soundlogo26.wav", "clear_door_image.png", "Small_World.mp3"},
        {"special_btn.png", "soundlogo26.wav", "clear_door_image_sp.png", "Small_World.mp3"},
        {"collectionBtn.png", "soundlogo26.wav", "collection_home_btn.png", "1557.mp3"},
        {"help_button.png", "pon.mp3", "help_01_en.png", "sweet_sweet_cake.mp3"},
        {"credit_button.png", "pon.mp3", "credit.png", "sweet_sweet_cake.mp3"},
        {"rank_button.png", "pon.mp3", "TitlePictureen.png", "sweet_sweet_cake.mp3"},
    };
    for (const auto& [button, effect, arrivesAt, music] : cases) {
        SCOPED_TRACE(button);
        // Emptied so that a row shows what its own visit started, not what the row before left
        // playing.
        speakers.music.clear();
        visit(button);
        wait(1);
        EXPECT_THAT(heard(), ElementsAre(effect));
        EXPECT_TRUE(shows(arrivesAt));
        EXPECT_EQ(speakers.music, music);
    }
    EXPECT_EQ(host.calls.back(), "showRanking");

    saved().changeMusicOnOff(Music::Off);
    visit("special_btn.png");
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(speakers.music, "");
}

TEST_F(Title, WithTheMusicOffNoScreenStartsAny) {
    saved().changeMusicOnOff(Music::Off);
    for (const char* button : {"rank_button.png", "collectionBtn.png", "gameStartBtn.png"}) {
        visit(button);
        wait(2);
        EXPECT_EQ(speakers.music, "") << button;
    }
    tap("gamePlayStartRectBtn.png");
    EXPECT_EQ(speakers.music, "");
    // Long enough to get past the start effect, so that the play scene is checked for silence too.
    wait(3);
    ASSERT_TRUE(GamePlayScene::sharedScene());
    EXPECT_EQ(speakers.music, "");
}

TEST_F(Title, HelpPagesWrapInTheDevicesLanguageAndHomeActsOnce) {
    device.spoken = Language::Japanese;
    visit("help_button.png");
    // Drops the sound of the visit, so that the list at the end begins with the page buttons.
    heard();
    // Going back from page 1 wraps round to 3; two steps forward then pass 1 and reach 2.
    tap("btnprev.png");
    EXPECT_TRUE(shows("help_03.png"));
    tap("btnnext.png");
    tap("btnnext.png");
    EXPECT_TRUE(shows("help_02.png"));

    tap("helpHomeBtn.png");
    wait(0.2);
    // Falls while the first tap's change of scene is still running, so the list below holds a
    // single pon.mp3.
    tap("helpHomeBtn.png");
    wait(0.8);
    EXPECT_TRUE(shows("TitlePicture.png"));
    EXPECT_THAT(heard(), ElementsAre("button4.mp3", "button3.mp3", "button3.mp3", "pon.mp3"));
}

TEST_F(Title, CreditLinksOpenAndAnyOtherTapLeaves) {
    // With none of the screen's keys in the strings file, it shows its built-in texts, which the
    // checks and taps below look for.
    files.replaced["Localizable.strings"] = "\"other\" = \"text\";";
    visit("credit_button.png");
    EXPECT_TRUE(shows("Special Thanks") && shows(credits::source1) && shows("Voice"));
    for (const std::string link :
         {credits::link1, credits::link2, credits::link3, credits::link4}) {
        tap(link);
        EXPECT_EQ(host.calls.back(), "openCreditUrl " + link);
    }
    tap("Voice");
    settle();
    EXPECT_TRUE(onTitle());
}

} // namespace
