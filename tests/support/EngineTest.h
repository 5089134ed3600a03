#pragma once

#include "engine/Runtime.h"
#include "support/Headless.h"

#include <gmock/gmock.h>

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

} // namespace engine

using namespace engine;
using namespace testing;

/// A picture or a text as the player sees it.
struct Seen {
    std::string name;
    Vec2 centre;
    Vec2 lowerLeft;
    Size size;
    bool mirrored;
    float opacity;
    int fontSize;
};

/// Runs the engine on the headless platform, and gives the test a player's hands, eyes and ears.
class EngineTest : public Test {
protected:
    EngineTest() { run.setDesignSize({640, 1136}); }

    /// Shows the scene at once.
    void open(ScenePtr scene) { run.runScene(std::move(scene)); }
    /// In frames of a sixtieth of a second.
    void wait(double seconds);
    /// Until a change of scene is over.
    void settle();

    void press(Vec2 place, TouchId finger = 0) { run.touch(TouchPhase::Began, {finger, place}); }
    void slide(Vec2 place, TouchId finger = 0) { run.touch(TouchPhase::Moved, {finger, place}); }
    void lift(Vec2 place, TouchId finger = 0) { run.touch(TouchPhase::Ended, {finger, place}); }
    void tap(Vec2 place);
    void tap(const std::string& picture) { tap(look(picture).centre); }
    void drag(Vec2 from, Vec2 to);

    /// Back to front. A name that ends in "*" matches all that start with the rest.
    std::vector<Seen> lookForAll(const std::string& name);
    /// The frontmost match. Throws if there is none.
    Seen look(const std::string& name);
    bool shows(const std::string& name) { return !lookForAll(name).empty(); }
    /// The effects played since the last call.
    std::vector<std::string> heard() { return std::exchange(speakers.effects, {}); }

    headless::Files files;
    headless::Display display{files};
    headless::Audio speakers{files};
    headless::Store store;
    headless::Host host;
    headless::Device device;
    Runtime run{{display, speakers, store, files, host, device}};
};
