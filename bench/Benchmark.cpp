// Tours every screen of the real game in a real window, and prints what each one costs.

#include "Launches.h"
#include "MeteredDisplay.h"
#include "app/Design.h"
#include "app/GameApplication.h"
#include "app/SavedDataHandler.h"
#include "desktop/FrameLoop.h"
#include "desktop/Paths.h"
#include "desktop/Report.h"
#include "menus/Collection.h"
#include "menus/CreditScene.h"
#include "menus/GameSelectList.h"
#include "menus/GameSelectScene.h"
#include "menus/HelloWorld.h"
#include "menus/HelpScene.h"
#include "play/GameData.h"
#include "play/GamePlayScene.h"
#include "play/StageScreen.h"
#include "rules/BoardGeometry.h"
#include "stages/Solver.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace bench {
namespace {

using namespace budge;
using namespace engine;

// Only this stage is solved, when the tour is built. Both the measured clear and the drag test
// play that solution.
constexpr int crowdedStage = 50;
constexpr int memoryRounds = 8;

// Builds the whole game once, on a metered display and a chosen hour, and then drives it only by
// scenes, touches and frames. Each row of the table comes from measure(); visit() is the form of
// it that changes the screen. Later calls carry on with the same runtime, so memory that one round
// leaves behind shows in the next.
class Tour {
public:
    /// Plays on a save of its own, in `saveFolder`, with every stage cleared.
    explicit Tour(const std::filesystem::path& saveFolder)
        : parts(desktop::assetFolder(), saveFolder, designSize) {
        // Launching sets the design size and runs the splash screen, which the first visit
        // replaces.
        application->launch();
        for (int stage = 1; stage <= stageCount; ++stage)
            saved().changeStageCleared(1, stage);
    }

    /// Watches each screen for `seconds`. Prints a line for each, if asked to.
    void visitAll(double seconds, bool print) {
        watchSeconds = seconds;
        printing = print;
        visit("title", HelloWorld::createScene);
        visit("help", HelpScene::scene);
        // The tap falls at (500, 168), as the centre is (320, 568) and y grows upwards.
        measure("help, page turn", [&] { tap(fromCentre(180, -400)); });
        visit("credits", CreditScene::scene);
        // The title comes before the collection both times, so that both builds start from the
        // same screen.
        for (const int hour : {12, 17}) {
            device.hour = hour;
            visit("title again", HelloWorld::createScene);
            visit(hour == 12 ? "collection, day" : "collection, sunset", Collection::scene);
            measure(
                "  dragged",
                [&] {
                    // The press lies far to the right of the 640 wide screen. The first slide goes
                    // to an x below 100, and so drags by more than 3,500 at once.
                    press({3600, 500});
                },
                [&] {
                    wiggle({0, 500});
                });
            // measure() leaves the finger down, so the touch has to end here, before the next
            // visit.
            lift({0, 500});
        }

        visit("second select", GameSelectScene2::scene);
        visit("stage list", GameSelectList::scene);
        measure(
            "  dragged",
            [&] {
                press({600, 200});
            },
            [&] {
                wiggle({100, 800});
            });
        lift({100, 800});
        // The select screen opens on the last played stage, here 49.
        saved().saveLastPlayedStageNumber(crowdedStage - 1);
        visit("select", GameSelectScene::scene);
        measure("  page turn", [&] { tap(fromCentre(260, 70)); });

        // The constructor marked every stage as cleared. Taking this one back before each play
        // lets the solution below clear it anew, in later rounds too.
        saved().changeStageCleared(0, crowdedStage);
        visit("play", [] { return GamePlayScene::sceneWithGameModeTag(tagOfStage(crowdedStage)); });
        measure("  paused", [&] { tap(places::rightButton); });
        // The tap and the step stand between two measurements, so that their cost falls into
        // neither row.
        tap(fromCentre(100, -100));
        runtime.step(1);
        // The clear is watched for 5.1 seconds even in a round of 0.25, so the tap of the next row
        // comes after the same wait each time.
        watchSeconds = 5.1;
        measure("  the clear", [&] { playSolution(); });
        watchSeconds = seconds;
        measure("  new parrot", [&] { tap(centre); });
    }

    /// Frames from the pointer event to the one that shows the piece there.
    int dragLatency() {
        runtime.runScene(GamePlayScene::sceneWithGameModeTag(tagOfStage(crowdedStage)));
        loop.runFrame();
        const auto [piece, to] = solution.front();
        // The press goes straight to the runtime, but the move goes through SDL's queue, so that
        // the count takes in the handling of events.
        press(gripOf(piece, blocks[piece].anchor));
        const Vec2 target = gripOf(piece, to);
        SDL_Event event{};
        // SDL gives a finger's place as fractions from the top left, while the design's y grows
        // upwards. The point (320, 284) becomes 0.5 and 1 - 0.25 = 0.75. The finger is number 0,
        // the same as in press().
        event.tfinger = {SDL_FINGERMOTION,
                         0,
                         1,
                         0,
                         target.x / designSize.width,
                         1 - target.y / designSize.height,
                         0,
                         0,
                         1,
                         0};
        SDL_PushEvent(&event);
        const Node& sprite = *GamePlayScene::sharedScene()->pieces()[piece]->birdSprite;
        int frames = 0;
        // The sprite must be at the target cell and also among the corners of the frame presented
        // last; a position that is set but not yet drawn does not count.
        do {
            loop.runFrame();
            ++frames;
        } while (frames < FrameClock::stepsPerSecond &&
                 !(nearestCell(sprite.position) == to && isDrawn(sprite)));
        // A piece that does not arrive gives the cap, stepsPerSecond, and not an error.
        return frames;
    }

    /// In percent of one core.
    double loadWhileMinimised() {
        // Only the event is pushed, which tells the loop that the window is minimised without
        // changing the window itself.
        SDL_Event event{};
        event.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_MINIMIZED, 0, 0, 0, 0, 0};
        SDL_PushEvent(&event);
        // SDL calls this on a thread of its own, where pushing an event is allowed. Returning 0
        // keeps the timer from firing again.
        const auto quit = [](Uint32, void*) -> Uint32 {
            SDL_Event last{SDL_QUIT};
            SDL_PushEvent(&last);
            return 0;
        };
        SDL_AddTimer(3000, quit, nullptr);
        const auto start = Clock::now();
        const double cpuBefore = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        // Runs until the quit event arrives after about three seconds. At that length, 60 ms of
        // processor time make 2 percent.
        while (loop.runFrame()) {
        }
        return 100 * (cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) /
               millisecondsSince(start);
    }

    // The highest reading so far, taken right after each action in measure(), over all rounds.
    double peakMegabytes = 0;

private:
    // Replaces the clock's hour, so that the look of the collection does not depend on when the
    // benchmark runs.
    struct FixedHour : desktop::DesktopDevice {
        int localHour() const override { return hour; }
        int hour = 12;
    };

    void press(Vec2 place) { runtime.touch(TouchPhase::Began, {0, place}); }
    void slide(Vec2 place) { runtime.touch(TouchPhase::Moved, {0, place}); }
    void lift(Vec2 place) { runtime.touch(TouchPhase::Ended, {0, place}); }
    // The offset runs from 1 to 99 and then back to 0, so that each call moves the finger and no
    // frame finds it at rest.
    void wiggle(Vec2 place) { slide(place + Vec2{static_cast<float>(++wiggles % 100), 0}); }

    void tap(Vec2 place) {
        press(place);
        lift(place);
    }

    // A shape need not cover its anchor, so the grip is taken inside the first cell that it does
    // cover.
    Vec2 gripOf(std::size_t piece, Cell anchor) const {
        return cornerOf(anchor + cellsOf(*blocks[piece].shape).front()) + Vec2{45, 45};
    }

    // The display keeps one corner of each quad, which may be at either end of the sprite's width.
    // A sprite at (100, 200) that is 90 wide matches (100, 200) or (190, 200), without any
    // tolerance.
    bool isDrawn(const Node& sprite) const {
        return std::ranges::any_of(display.corners, [&](Vec2 corner) {
            return corner == sprite.position ||
                   corner == sprite.position + Vec2{sprite.size().width, 0};
        });
    }

    void playSolution() {
        StageBlocks board = blocks;
        // A piece may move more than once. The exchange gives the anchor to grip it by now and
        // records the new one for its next move.
        for (const auto& [piece, to] : solution) {
            press(gripOf(piece, std::exchange(board[piece].anchor, to)));
            slide(gripOf(piece, to));
            lift(gripOf(piece, to));
        }
    }

    void visit(const char* name, ScenePtr (*makeScene)()) {
        // The scene is made inside the action, so that its construction counts as build time.
        measure(name, [&] { runtime.runScene(makeScene()); });
    }

    /// Times `action`, and then the frames that follow it.
    void measure(
        const char* name, const std::function<void()>& action,
        const std::function<void()>& everyFrame = [] {}) {
        auto start = Clock::now();
        action();
        const double building = millisecondsSince(start);
        peakMegabytes = std::max(peakMegabytes, residentMegabytes(getpid()));
        // The first frame after the action belongs to neither figure: the build time is already
        // taken, and the counts are cleared only afterwards.
        loop.runFrame();

        display.counts = {};
        start = Clock::now();
        const double processBefore = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double threadBefore = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        int frames = 0;
        for (; millisecondsSince(start) < watchSeconds * 1000; ++frames) {
            everyFrame();
            loop.runFrame();
        }
        const double elapsed = millisecondsSince(start);
        const auto& counts = display.counts;
        // Processor time of this thread without what it spent in `present`, which leaves the
        // game's logic and the loop.
        const double ownWork =
            cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore - counts.rasterMilliseconds;
        // Takes in all threads of the process, so it can pass 100 percent.
        const double load = (cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore) / elapsed;
        if (printing)
            std::printf("%-20s %8.1f %8.1f %8d %8.3f %8.1f %8d %8d\n", name, building,
                        frames * 1000 / elapsed, counts.frames, ownWork / frames, 100 * load,
                        counts.pictures, counts.texts);
    }

    // The order of these members matters. The display wraps one of the parts, the runtime refers
    // to the display and the device, and the loop takes the runtime and the application.
    desktop::Desktop parts;
    MeteredDisplay display{parts.display};
    FixedHour device;
    Runtime runtime{{display, parts.audio, parts.store, parts.files, parts.host, device}};
    std::unique_ptr<Application> application = nativeAppInit();
    desktop::FrameLoop loop{parts, runtime, *application};

    const StageBlocks blocks = readStage(crowdedStage);
    // A stage without a solution throws here and ends the benchmark through the handler in main().
    const std::vector<Move> solution = solve(blocks).value();
    double watchSeconds = 0;
    bool printing = false;
    int wiggles = 0;
};

void run(const std::filesystem::path& saveFolder) {
    const auto programs = desktop::assetFolder().parent_path();
    // Launches are timed before the tour exists, as they need a black screen and the tour's own
    // window would light it.
    const auto launches = timeLaunches({programs / "bare-window", programs / "budge-up"});
    const Launch bare = launches.front();
    const Launch game = launches.back();
    std::printf("first frame: %.0f ms, a bare window %.0f ms: %.2f x (goal 1.3)\n\n",
                game.milliseconds, bare.milliseconds, game.milliseconds / bare.milliseconds);

    std::printf("%-20s %8s %8s %8s %8s %8s %8s %8s\n", "", "build ms", "frames/s", "drawn",
                "own ms", "% core", "pictures", "texts");
    Tour tour(saveFolder);
    tour.visitAll(3, true);
    std::printf(
        "goals: build 100 (collection 300, page turn 50), 60 frames/s, own work 0.2, 2 %% of "
        "a core\nwhere nothing is drawn, no pictures read and no text but what changed\n\n");

    std::printf("MB above the bare window's %.0f after each further round:", bare.megabytes);
    for (int round = 0; round < memoryRounds; ++round) {
        tour.visitAll(0.25, false);
        std::printf(" %.0f", residentMegabytes(getpid()) - bare.megabytes);
    }
    std::printf("; peak %.0f (goal 200, flat)\n", tour.peakMegabytes - bare.megabytes);
    std::printf("a drag shows after %d frame(s) (goal 1)\n", tour.dragLatency());
    // This comes last because it ends by sending the loop a quit event.
    std::printf("minimised: %.1f %% of a core (goal 2)\n", tour.loadWhileMinimised());
}

} // namespace
} // namespace bench

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::invalid_argument("usage: budge-bench EMPTY_FOLDER (or run bench/run.sh)");
    bench::run(argv[1]);
} catch (const std::exception& error) {
    desktop::report(error.what());
    return EXIT_FAILURE;
}
