/*
 * Drives the frame loop with injected SDL events and watches what reaches a node in the running
 * scene. Each helper pushes one event and runs one frame, so an event has been handled by the time
 * the helper returns. The tests then read the touches and steps that the node noted, or listen to
 * the sound. They cover a finger's life from press to lift or loss, and the pause while the window
 * is away.
 */
#include "desktop/FrameLoop.h"

#include "app/GameApplication.h"
#include "support/Ear.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

/// Notes the steps and the touches that reach it.
struct Witness : Node {
    Witness() {
        setTouchEnabled(true);
        startStepping();
    }

    void step(float) override { ++steps; }
    bool touchBegan(const Touch& touch) override {
        note("began", touch);
        return true;
    }
    void touchMoved(const Touch& touch) override { note("moved", touch); }
    void touchEnded(const Touch& touch) override { note("ended", touch); }
    void touchCancelled(const Touch&) override { touches.push_back("cancelled"); }

    void note(const std::string& phase, const Touch& touch) {
        touches.push_back(phase + ' ' + PrintToString(touch.location));
    }

    int steps = 0;
    std::vector<std::string> touches;
};

/// The real parts and the real loop, on devices that show and play nothing. The design is at half
/// size, with bars of 100 to either side.
class RealLoop : public Test {
protected:
    // This runs before the first fixture is built, whose members already need the drivers chosen.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    RealLoop() {
        // The launch comes first, so that the witness's scene is the one run last. The frame that
        // follows lets it take its place before a test sends anything.
        game.launch();
        ScenePtr scene = makeScene<Node>();
        witness = &scene->add<Witness>(0);
        run.runScene(std::move(scene));
        loop.runFrame();
    }

    /// Whether the loop goes on after the frame that takes this event.
    bool send(SDL_Event event) {
        SDL_PushEvent(&event);
        return loop.runFrame();
    }

    // Positions are fractions of the window. For (0.25, 0.25) that is pixel (130, 142), which the
    // letterbox turns into (2 * (130 - 100), 2 * (568 - 142)) = (60, 852).
    void finger(Uint32 type, float x, float y) {
        send({.tfinger = {type, 0, 1, 7, x, y, 0, 0, 1, 0}});
    }

    void window(SDL_WindowEventID what) {
        send({.window = {SDL_WINDOWEVENT, 0, 0, static_cast<Uint8>(what), 0, 0, 0, 0, 0}});
    }

    /// Lets real time pass. Each frame gets an event, or a minimised loop would wait for ever.
    bool timePasses() {
        const int before = witness->steps;
        for (int frame = 0; frame < 3; ++frame) {
            SDL_Delay(20);
            send({SDL_USEREVENT});
        }
        return witness->steps > before;
    }

    // Members are built in this order and destroyed in reverse. The loop refers to the three
    // before it, so it must stay below them.
    TempFolder folder;
    desktop::Desktop parts{BUDGE_ASSET_DIR, folder.path, {520, 568}};
    Runtime run{parts.platform()};
    budge::GameApplication game;
    desktop::FrameLoop loop{parts, run, game};
    Witness* witness;
};

TEST_F(RealLoop, AFingerLastsUntilItLiftsOrTheWindowIsLost) {
    finger(SDL_FINGERDOWN, 0.25f, 0.25f);
    finger(SDL_FINGERMOTION, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 0.75f, 0.5f);
    EXPECT_THAT(witness->touches,
                ElementsAre("began (60, 852)", "moved (320, 568)", "ended (580, 568)"));

    for (const auto loss : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        witness->touches.clear();
        finger(SDL_FINGERDOWN, 0.5f, 0.5f);
        window(loss);
        // The lift after the loss must add nothing, as the touch was already cancelled.
        finger(SDL_FINGERUP, 0.5f, 0.5f);
        EXPECT_THAT(witness->touches, ElementsAre("began (320, 568)", "cancelled"));
    }
    EXPECT_FALSE(send({SDL_QUIT}));
}

TEST_F(RealLoop, TimeAndSoundStandStillUntilTheWindowIsBack) {
    const std::string tune = "1525.mp3";
    parts.audio.preloadEffect(tune);
    Ear ear;
    const auto expectPause = [&](SDL_WindowEventID away, SDL_WindowEventID back) {
        window(away);
        EXPECT_FALSE(timePasses());
        EXPECT_EQ(ear.peak(), 0);
        window(back);
        EXPECT_TRUE(timePasses());
        EXPECT_GT(ear.peak(), Ear::audible);
    };

    parts.audio.playMusic(tune, Playback::Loop);
    expectPause(SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED);
    expectPause(SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED);
    parts.audio.stopMusic();
    // The last round plays an effect instead of music, to show that effects too are held and go on
    // afterwards.
    parts.audio.playEffect(tune);
    expectPause(SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN);
}

} // namespace
