/*
 * Opens the collection screen with a chosen number of clears or hour of the day and checks what it
 * draws and plays: parrots and medals, the card behind each parrot, the sky and the music.
 * Progress and the hour are set before the screen opens, so the cases that vary them reopen it for
 * each row. The fixture adds scrolling by a drag that ends away from its start.
 */
#include "menus/Collection.h"
#include "app/LocalizedString.h"
#include "play/GameData.h"
#include "support/GameTest.h"

namespace {

class Aviary : public GameTest {
protected:
    void scrollBy(Vec2 distance) {
        // Far enough not to be a tap.
        press(centre);
        slide(centre + distance);
        lift(centre + Vec2{50, 50});
    }
};

TEST_F(Aviary, TheClearedCountsDecideWhatIsOnShow) {
    const struct {
        int lastCleared;
        std::size_t parrots;
        bool allClear;
    } cases[] = {{1, 9, false},  {50, 58, false}, {51, 59, true},
                 {55, 61, true}, {56, 61, true},  {70, 68, true}};
    for (const auto& [lastCleared, parrots, allClear] : cases) {
        // Stage 1 stays uncleared, so the number of clears is one less than lastCleared: 1 clears
        // nothing and still shows 9 parrots, while 51 makes 50 clears and brings the medal.
        markCleared(2, lastCleared);
        open(Collection::scene());
        EXPECT_EQ(lookForAll("pic_bird_*").size(), parrots) << lastCleared;
        EXPECT_EQ(shows("collection_all_clear_medal.png"), allClear) << lastCleared;
        EXPECT_FALSE(shows("collection_backGround_cloud_03*") || shows("trofy_mini.png") ||
                     shows("collection_all_move_clear_medal.png"));
    }
}

TEST_F(Aviary, EveryParrotOpensItsOwnCardAndStandsOnItsLine) {
    markCleared(1, 70);
    open(Collection::scene());
    int longNames = 0;
    for (const Perch& perch : perches()) {
        SCOPED_TRACE(perch.picture);
        // Brings the parrot toward the middle of the screen. The scroll can stop short at its
        // bounds, so the next check makes sure that the tap can still reach the parrot.
        scrollBy(centre - look(perch.picture).centre);
        ASSERT_TRUE((Rect{{}, designSize}.contains(look(perch.picture).centre)));
        tap(perch.picture);
        wait(0.9);
        EXPECT_EQ(look("C_*").name, "C_" + std::to_string(perch.parrotIndex + 9) + ".png");

        const Parrot& parrot = parrotOf(perch.parrotIndex);
        // Cuts a file name at its first 0, so that pictures of one look compare equal whatever
        // their number: pic_bird_width_L_a01m.png becomes pic_bird_width_L_a.
        const auto lookOf = [](const std::string& name) { return name.substr(0, name.find('0')); };
        const Seen piece = look("pic_bird_*");
        EXPECT_EQ(lookOf(piece.name), lookOf(perch.picture));
        EXPECT_EQ(lookOf(parrot.picture), lookOf(perch.picture));
        const float footing[] = {686, 596, 634};
        EXPECT_EQ(piece.lowerLeft.y, footing[static_cast<int>(parrot.height)]);
        // The comparison adds 0 or 1, so the total counts the parrots whose name is drawn at size
        // 21.
        longNames += look(LocalizedString(parrot.nameKey, "")).fontSize == 21;

        tap("collection_home_btn.png");
        ASSERT_FALSE(shows("C_*") || run.changingScene());
    }
    EXPECT_EQ(longNames, 4);
}

TEST_F(Aviary, TwoFingersOpenOneWindowAndADragNone) {
    open(Collection::scene());
    const Vec2 parrot = look("pic_bird_width_L_a01m.png").centre;
    press(parrot);
    // Twenty points of travel already make this a drag, so the press opens no card and makes no
    // sound.
    lift(parrot + Vec2{20, 0});
    EXPECT_THAT(heard(), IsEmpty());

    press(parrot, 1);
    press(parrot, 2);
    lift(parrot, 2);
    lift(parrot, 1);
    wait(1);
    EXPECT_EQ(lookForAll("C_*").size(), 1u);
}

TEST_F(Aviary, TheSkyFollowsTheHour) {
    // The rows sit on both sides of each change: night up to 5, day from 6 to 15, sunset from 16
    // to 19, and night again from 20.
    const std::tuple<int, std::string, float> cases[] = {{5, "_night", 3},    {6, "", 6},
                                                         {15, "", 6},         {16, "_suncet", 12},
                                                         {19, "_suncet", 12}, {20, "_night", 3}};
    for (const auto& [hour, suffix, pointsASecond] : cases) {
        device.hour = hour;
        open(Collection::scene());
        wait(1);
        const auto clouds = lookForAll("collection_backGround_cloud_left" + suffix + ".png");
        ASSERT_EQ(clouds.size(), 2u) << hour;
        EXPECT_NEAR(clouds.front().lowerLeft.x, 1600 - pointsASecond, 0.01);
        EXPECT_EQ(shows("collection_backGround_cloud_suncet_foundation*"), suffix == "_suncet");
    }
}

TEST_F(Aviary, TheCloudsCoverTheOpenSkyForEver) {
    device.hour = 16;
    open(Collection::scene());
    scrollBy({-9000, 9000});
    const Seen landscape = look("collection_backGround_Foundation_left.png");
    ASSERT_EQ(landscape.lowerLeft, (Vec2{-5474, 100}));

    // Long enough for both pairs to wrap.
    for (int second = 0; second < 700; second += 5) {
        // At 12 points a second the whole loop lets the clouds drift 8400 points.
        wait(5);
        auto clouds = lookForAll("collection_backGround_cloud_*");
        std::ranges::sort(clouds, {}, [](const Seen& cloud) { return cloud.lowerLeft.x; });
        float covered = landscape.lowerLeft.x + 1800;
        for (const Seen& cloud : clouds) {
            // The clouds are sorted from left to right, and one extends the cover only if it
            // starts no farther right than the cover ends. A gap therefore leaves covered stuck,
            // and the check after the loop fails.
            if (cloud.name.ends_with("_suncet.png") && cloud.lowerLeft.x <= covered + 0.01f)
                covered = std::max(covered, cloud.lowerLeft.x + cloud.size.width);
        }
        ASSERT_GE(covered, landscape.lowerLeft.x + 5880) << "after " << second << " s";
    }
}

TEST_F(Aviary, LeavingAtOnceDropsThePendingMusic) {
    open(Collection::scene());
    wait(0.5);
    tap("collection_home_btn.png");
    wait(0.9);
    // Checked 1.4 s after the screen opened and 0.9 s after the tap, so music that still started
    // during the way out would be noticed.
    EXPECT_EQ(speakers.music, "");
    wait(0.1);
    EXPECT_TRUE(onTitle());
}

} // namespace
