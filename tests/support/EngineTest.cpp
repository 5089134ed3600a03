/*
 * Turns a test's gestures into touches and waits into engine steps, and reads the screen back from
 * the last frame given to the headless display. Touching and looking take no game time; only
 * wait() and settle() do.
 */
#include "support/EngineTest.h"

#include "engine/FrameClock.h"

#include <cmath>

void EngineTest::wait(double seconds) {
    // Rounded, so that a product just under a whole number loses no frame: 0.05 seconds are 3
    // steps.
    for (long steps = std::lround(seconds * FrameClock::stepsPerSecond); steps > 0; --steps)
        run.step(FrameClock::stepSeconds);
}

void EngineTest::settle() {
    while (run.changingScene())
        run.step(FrameClock::stepSeconds);
}

void EngineTest::tap(Vec2 place) {
    press(place);
    lift(place);
}

void EngineTest::drag(Vec2 from, Vec2 to) {
    press(from);
    slide(to);
    lift(to);
}

std::vector<Seen> EngineTest::lookForAll(const std::string& name) {
    run.draw();
    std::vector<Seen> found;
    for (const Quad& quad : display.frame.quads) {
        const auto* texture = static_cast<const headless::Texture*>(quad.texture.get());
        if (!texture ||
            !(name.ends_with('*') ? texture->name.starts_with(name.substr(0, name.size() - 1))
                                  : texture->name == name))
            continue;
        const auto [first, second, opposite, last] = quad.corners;
        // A mirrored picture has its corners swapped left to right, so its lower left is the
        // second corner.
        const bool mirrored = second.x < first.x;
        const Size size{std::abs(second.x - first.x), std::abs(last.y - first.y)};
        found.push_back({texture->name, (first + opposite) * 0.5f, mirrored ? second : first, size,
                         mirrored, quad.opacity, texture->fontSize});
    }
    return found;
}

Seen EngineTest::look(const std::string& name) {
    const auto found = lookForAll(name);
    if (found.empty())
        throw std::runtime_error(name + " is not on the screen");
    return found.back();
}
