#pragma once

#include "desktop/Desktop.h"
#include "engine/Application.h"
#include "engine/FrameClock.h"
#include "engine/Runtime.h"

namespace desktop {

/// Feeds the window's events and real time to the engine, sixty times a second.
class FrameLoop {
public:
    FrameLoop(Desktop& parts, engine::Runtime& engineRuntime, engine::Application& game);

    /// Waits for the next step to come due, takes the events and steps up to then, and draws. While
    /// the window is minimised it waits for an event instead. Returns false once it is closed.
    bool runFrame();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setMinimised(bool minimised);
    /// Whether a screen was built since the last call. That took time which must not count.
    bool restartClockAfterBuilding();

    Desktop& desktop;
    engine::Runtime& runtime;
    engine::Application& application;
    engine::FrameClock clock;
    int scenesSeen = 0;
    bool closed = false;
};

} // namespace desktop
