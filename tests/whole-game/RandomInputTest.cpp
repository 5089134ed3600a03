/*
 * Sends random touches, pauses and switches to and from the background to one screen after
 * another, and checks the board after each event. The test opens the next screen of its list every
 * 500 events, `doSomething` makes one event, and `checkBoard` compares pieces, grid and sprites
 * with the resting places kept in `anchors`. Those belong to a single scene and must be cleared
 * when another is built. The fingers' choices come from one seeded generator, so the seed and the
 * order of the draws decide them.
 */
#include "app/GameApplication.h"
#include "menus/Collection.h"
#include "menus/CreditScene.h"
#include "menus/GameSelectList.h"
#include "menus/GameSelectScene.h"
#include "menus/HelloWorld.h"
#include "menus/HelpScene.h"
#include "support/GameTest.h"

#include <cstdlib>

namespace {

/// Three fingers do what they like, on every screen. For a longer or another run, set
/// BUDGE_RANDOM_EVENTS and BUDGE_RANDOM_SEED.
class RandomInput : public GameTest {
protected:
    // An unset variable gives the fallback; one that is set but holds no number gives 0.
    static long setting(const char* name, long fallback) {
        const char* value = std::getenv(name);
        return value ? std::atol(value) : fallback;
    }

    // From 0 to count - 1, so `count` must not be 0; below(8) == 0 is true about once in eight
    // times.
    int below(std::size_t count) { return static_cast<int>(dice() % count); }

    /// Mostly on something that is drawn, since that is where the buttons and pieces are.
    Vec2 somewhere() {
        // During play, three choices in four go to a piece, at a cell that it covers, as its
        // anchor cell may be free.
        if (const auto* scene = GamePlayScene::sharedScene(); scene && below(4) != 0) {
            const BirdClass& piece = *scene->pieces()[below(scene->pieces().size())];
            return middleOf(piece.anchorCell() + cellsOf(piece.shape()).front());
        }
        auto targets = lookForAll("*");
        // Drawn once for the whole list, unlike the home button's chance in the filter below.
        const bool buttonsOnly = below(2) == 0;
        // Without their first letters, the two endings match either case: "tton" finds
        // score_button.png, and "tn" finds both special_btn.png and gameStartBtn.png.
        std::erase_if(targets, [&](const Seen& seen) {
            const bool button = seen.name.find("tton") != std::string::npos ||
                                seen.name.find("tn") != std::string::npos;
            // Spare the home button half of the time, or no visit would last.
            return !Rect{{}, designSize}.contains(seen.centre) ||
                   (buttonsOnly && (!button || seen.centre == buttons::home));
        });
        if (!targets.empty() && below(10) != 0)
            return targets[below(targets.size())].centre;
        // Any point from 0 to 640 across and 0 to 1136 up, both edges included.
        return {static_cast<float>(below(641)), static_cast<float>(below(1137))};
    }

    void doSomething(Application& application) {
        // The first finger gets four events in five and a third of the rest, 13 in 15 altogether,
        // so that many drags go on undisturbed.
        const TouchId id = below(5) == 0 ? below(fingers.size()) : 0;
        auto& [place, down] = fingers[id];
        // Out of 1000: 2 go to the background, 48 to the foreground, 50 make one long step, 100 a
        // short wait, 20 a touch out of order, and 780 press, slide or lift in their proper order.
        const int choice = below(1000);
        if (choice < 2) {
            application.enterBackground();
        } else if (choice < 50) {
            application.enterForeground();
        } else if (choice < 100) {
            run.step(static_cast<float>(below(40)) / 10);
        } else if (choice < 200) {
            wait(0.05);
        } else if (choice < 220) {
            // Whatever the finger was doing, even if that makes no sense.
            run.touch(static_cast<TouchPhase>(below(4)), {id, place});
        } else if (!std::exchange(down, true)) {
            // The exchange above has already marked the finger as down. One press in eight repeats
            // the finger's last place.
            const bool doublePress = below(8) == 0;
            press(place = doublePress ? place : somewhere(), id);
        } else if (below(2) == 0) {
            (below(2) == 0 ? place.x : place.y) += static_cast<float>(below(800) - 400);
            // Only one coordinate has changed, by -400 to 399, so the finger may well be off the
            // screen.
            slide(place, id);
        } else {
            lift(place, id);
            down = false;
        }
    }

    /// The grid is the wall and the pieces; and each sprite, like each drop, is on a free straight
    /// way from where the piece last rested.
    void checkBoard(const GamePlayScene& scene) {
        const auto& pieces = scene.pieces();
        BoardGrid grid;
        for (const BirdClass* piece : pieces) {
            // Tested before the piece is marked, so an overlap with any earlier piece shows up
            // here.
            ASSERT_TRUE(grid.fits(piece->shape(), piece->anchorCell()));
            grid.mark(piece->shape(), piece->anchorCell());
        }
        ASSERT_EQ(scene.grid(), grid);

        int displaced = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const BirdClass& piece = *pieces[i];
            // On the first look at a scene, the present place becomes the resting place, so
            // nothing counts as moved.
            if (anchors.size() == i)
                anchors.push_back(piece.anchorCell());
            const auto shown = nearestCell(piece.birdSprite->position);
            ASSERT_TRUE(shown);
            // Stores the new resting place and keeps the old one, from which the way is checked
            // even if the piece was dropped during this event.
            const Cell from = std::exchange(anchors[i], piece.anchorCell());
            moves += from != piece.anchorCell();
            displaced += piece.birdSprite->position != cornerOf(piece.anchorCell());

            // The piece's own cells are freed, or it would stand in its own way.
            BoardGrid others = grid;
            others.free(piece.shape(), piece.anchorCell());
            ASSERT_TRUE(from.column == shown->column || from.row == shown->row);
            // One cell towards the sprite: from column 2 to column 5 in the same row it is {1, 0},
            // and columns 3, 4 and 5 are tried. The loop reaches its end only because the way was
            // found to be straight just before.
            const Cell direction{std::clamp(shown->column - from.column, -1, 1),
                                 std::clamp(shown->row - from.row, -1, 1)};
            for (Cell cell = from; cell != *shown; cell = cell + direction)
                ASSERT_TRUE(others.fits(piece.shape(), cell + direction));
        }
        // Three fingers may be down, but only one piece at a time may be off its resting place.
        ASSERT_LE(displaced, 1);
    }

    std::mt19937 dice{static_cast<unsigned>(setting("BUDGE_RANDOM_SEED", 1))};
    struct Finger {
        Vec2 place;
        bool down = false;
    };
    std::array<Finger, 3> fingers;
    // Indexed like the scene's pieces; empty until a new scene is first checked.
    std::vector<Cell> anchors;
    long moves = 0;
};

TEST_F(RandomInput, NeverBreaksTheBoard) {
    // Stages that random drags can clear, so that the celebration gets its share.
    for (const int stage : {1, 50, 51})
        files.replaced[stageFileName(stage)] = stagePlist(
            {{BlockShape::Player, {6, 1}}, {BlockShape::Cross, {2, 2}}, {BlockShape::L, {5, 4}}});
    markCleared(2, 53);
    const auto application = nativeAppInit();
    application->launch();

    const auto stage = [] { return GamePlayScene::sceneWithGameModeTag(tagOfStage(1)); };
    const auto tapAndWait = [this](auto target) {
        tap(target);
        wait(0.5);
    };
    // Left to chance, the fingers might never find a screen, so they are set down on each in turn.
    const struct {
        const char* picture;
        std::function<ScenePtr()> scene;
        std::function<void()> wayThere = [] {};
    } starts[] = {
        {"TitlePicture*", HelloWorld::createScene},
        {"help_0*", HelpScene::scene},
        {"credit.png", CreditScene::scene},
        {"collection_home*", Collection::scene},
        {"new_parrots_window_02.png", Collection::scene,
         [&] { tapAndWait("pic_bird_width_L_a01m.png"); }},
        {"gameSelectBtn*", GameSelectScene::scene},
        {"clear_door_image_sp.png", GameSelectScene2::scene},
        {"stageListLabel.png", GameSelectList::scene},
        {"totalScore_Window.png", GameSelectList::scene, [&] { tapAndWait("score_button.png"); }},
        {"gameTimeLabel.png", stage},
        {"option_Back.png", stage, [&] { tapAndWait(buttons::option); }},
        {"option_Sound*", stage,
         [&] {
             tapAndWait(buttons::option);
             tapAndWait(buttons::sound);
         }},
        {"gameClear_*", stage,
         [&] {
             // The replaced stage has the player one cell from the exit, so a single drag clears
             // it.
             dragCell({6, 1}, exitSpot);
             wait(3);
         }},
    };
    constexpr long eventsPerStart = 500;
    const long events = setting("BUDGE_RANDOM_EVENTS", 100'000);
    int scenesSeen = 0;
    for (long event = 0; event < events; ++event) {
        if (event % eventsPerStart == 0) {
            // With 13 starts, event 6500 is back at the first, and 100,000 events open each at
            // least 15 times.
            const auto& start = starts[event / eventsPerStart % std::size(starts)];
            // The events before may have left the application in the background.
            application->enterForeground();
            settle();
            open(start.scene());
            wait(0.1);
            start.wayThere();
            ASSERT_TRUE(shows(start.picture)) << start.picture << " at event " << event;
        }
        doSomething(*application);
        // Has to come before the check, or the new scene's pieces would be compared with the
        // places of the old one.
        if (std::exchange(scenesSeen, run.scenesBuilt()) != run.scenesBuilt())
            anchors.clear();
        if (const auto* scene = GamePlayScene::sharedScene())
            checkBoard(*scene);
        // The ASSERTs in `checkBoard` only leave that function; this one ends the run and names
        // the event.
        ASSERT_FALSE(HasFailure()) << "at event " << event;
    }
    // A run in which no piece ever moved would have proved nothing about the board.
    EXPECT_GT(moves, 0);
    std::cout << events << " events, " << scenesSeen << " screens, " << moves << " moves\n";
}

} // namespace
