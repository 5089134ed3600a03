/*
 * Runs the game in fixed steps against a steady clock: a frame waits, hands over the queued
 * events, takes the steps that are due and draws. While the engine's frames are stopped, it sleeps
 * until an event arrives. After a screen is built or the window changes between minimised and
 * shown, the clock is restarted, so that the time lost is not made up in a burst of steps.
 */
#include "desktop/FrameLoop.h"

#include "desktop/Pointers.h"

#include <malloc.h>

#include <thread>
#include <utility>

namespace desktop {

using engine::FrameClock;

namespace {

FrameClock::Time now() {
    return std::chrono::steady_clock::now();
}

/// Pictures come and go in large blocks, and glibc would keep the holes that they leave for good.
void releaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

FrameLoop::FrameLoop(Desktop& parts, engine::Runtime& engineRuntime, engine::Application& game)
    : desktop(parts), runtime(engineRuntime), application(game), clock(now()) {
    runtime.draw();
}

bool FrameLoop::runFrame() {
    if (runtime.framesRunning())
        std::this_thread::sleep_until(clock.nextStep());
    else
        SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        handle(event);

    // Handling an event can build a screen too, so this comes before the due steps are counted.
    restartClockAfterBuilding();
    for (int steps = clock.takeSteps(now()); steps > 0; --steps) {
        runtime.step(FrameClock::stepSeconds);
        // The steps still left were counted before the build and are dropped with the time it
        // took.
        if (restartClockAfterBuilding())
            break;
    }
    runtime.draw();
    return !closed;
}

bool FrameLoop::restartClockAfterBuilding() {
    // The exchange stores the present count and yields the old one: with 2 stored and 3 built this
    // is true, and on the next call false.
    const bool built = std::exchange(scenesSeen, runtime.scenesBuilt()) != runtime.scenesBuilt();
    if (built) {
        releaseFreeMemory();
        clock.restart(now());
    }
    return built;
}

void FrameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        closed = true;
    else if (event.type == SDL_WINDOWEVENT)
        handleWindow(event.window);
    else if (const auto found = touchOf(event, runtime.designSize(), desktop.window.size()))
        runtime.touch(found->phase, found->touch);
}

void FrameLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        setMinimised(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setMinimised(false);
        runtime.invalidate();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        runtime.invalidate();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A release may not reach the window once another has the focus, so touches under way are
        // cancelled.
        runtime.cancelTouches();
        break;
    default:
        break;
    }
}

void FrameLoop::setMinimised(bool minimised) {
    // Frames run while the window is not minimised, so unequal values mean that the state already
    // fits. Without this, MINIMIZED followed by HIDDEN would enter the background twice.
    if (minimised != runtime.framesRunning())
        return;
    desktop.audio.setPaused(minimised);
    if (minimised)
        application.enterBackground();
    else
        application.enterForeground();
    clock.restart(now());
}

} // namespace desktop
