/*
 * Builds small node trees in an open scene, sends touches and time through the engine, and checks
 * the drawn frame or a log of letters. Listener and some button callbacks append to the fixture's
 * one string, so it shows which of them took a touch and in what order. Where a case makes several
 * gestures, it may empty the string with std::exchange between them.
 */
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

#include <cmath>

namespace {

// Any pictures would do; these have known sizes.
const std::string square = "pic_bird_square_a01.png"; // 90 x 90
const std::string wide = "pic_bird_width_a01.png";    // 180 x 90

// Keeps a reference to the test's string, which has to outlive the node. It claims each touch
// offered to it, so a touch that something else takes leaves no letter.
struct Listener : Node {
    explicit Listener(std::string& log) : events(log) { setTouchEnabled(true); }

    bool touchBegan(const Touch&) override {
        events += 'b';
        return true;
    }
    void touchMoved(const Touch&) override { events += 'm'; }
    void touchEnded(const Touch&) override { events += 'e'; }
    void touchCancelled(const Touch&) override { events += 'c'; }

    std::string& events;
};

class Scenes : public EngineTest {
protected:
    Scenes() {
        auto scene = std::make_unique<Scene>();
        root = scene.get();
        open(std::move(scene));
    }

    Node* root;
    std::string events;
};

TEST_F(Scenes, ChildrenStartAtTheParentsCornerAndAreDrawnByZThenAge) {
    Sprite& parent = addSprite(*root, wide, {300, 300});
    for (const auto& [text, z] : {std::pair{"c", 1}, {"a", -1}, {"d", 1}, {"b", 0}})
        addLabel(parent, text, {{"Arial", 20}}, {-10, 500}, z);

    std::string order;
    for (const Seen& seen : lookForAll("*"))
        order += seen.fontSize > 0 ? seen.name : "P";
    EXPECT_EQ(order, "aPbcd");
    // The parent's centre is (300, 300) and its size 180 x 90, so its lower left corner is (210,
    // 255); adding (-10, 500) gives (200, 755).
    EXPECT_EQ(look("a").centre, (Vec2{200, 755}));
    EXPECT_EQ(parent.childByTag(0), nullptr);

    parent.rotation = 90;
    // Seen from the parent's centre the label lies at (-100, 455). A clockwise quarter turn maps
    // (x, y) to (y, -x), which is (455, 100).
    EXPECT_NEAR(look("a").centre.x, 300 + 455, 1);
    EXPECT_NEAR(look("a").centre.y, 300 + 100, 1);
}

TEST_F(Scenes, APictureSwapKeepsSizeAndMirroring) {
    Sprite& sprite = addSprite(*root, wide, {300, 300});
    sprite.mirrored = true;
    sprite.setPicture(square);
    EXPECT_EQ(look(square).size, (Size{180, 90}));
    EXPECT_TRUE(look(square).mirrored);
}

TEST_F(Scenes, OnlyAMenuPassesItsOpacityOn) {
    auto& layer = root->add<ColorLayer>(0, black, 0);
    addSprite(layer, wide, {});
    addButton(layer, unchanging(square), {}, 0, [] {}).opacity = 40;
    EXPECT_EQ(look(wide).opacity, 255);
    EXPECT_EQ(look(square).opacity, 40);
}

TEST_F(Scenes, AStillScreenIsPresentedOnceAndUnchangedTextRenderedOnce) {
    Label& label = addLabel(*root, "1", {{"Arial", 20}}, {});
    for (int frame = 0; frame < 5; ++frame) {
        label.setText("1");
        run.draw();
    }
    EXPECT_EQ(display.framesPresented, 1);
    EXPECT_EQ(display.textsRendered, 1);
    run.invalidate();
    run.draw();
    EXPECT_EQ(display.framesPresented, 2);
}

TEST_F(Scenes, AMenuTakesOnlyTouchesThatBeginOnItsButtonsEvenUnseen) {
    root->add<Listener>(-5, events);
    addButton(*root, unchanging(square), {100, 100}, 0, [this] { events += '!'; }).opacity = 0;
    root->add<ColorLayer>(9, black, 255);

    // The button spans 55 to 145 on both axes: a tap at 145 still counts, while a press at 146
    // goes to the listener. A press that has left the button when it lifts does nothing.
    tap(Vec2{145, 145});
    drag({100, 100}, {300, 300});
    EXPECT_EQ(std::exchange(events, ""), "!");
    drag({146, 100}, {100, 100});
    EXPECT_EQ(std::exchange(events, ""), "bme");

    press({100, 100}, 1);
    // Finger 1 still holds the button, so the tap of a second finger gives neither a click nor a
    // letter from the listener.
    tap(Vec2{100, 100});
    EXPECT_EQ(events, "");
    lift({100, 100}, 1);
    EXPECT_EQ(events, "!");
}

TEST_F(Scenes, AButtonLooksHeldAndMayRemoveItsOwnAncestor) {
    Node& window = root->add<Node>(0);
    addButton(window, {square, wide}, {100, 100}, 0, [&window] { window.remove(); });
    press({100, 100});
    EXPECT_TRUE(shows(wide));
    slide({400, 400});
    EXPECT_TRUE(shows(square));
    lift({100, 100});
    EXPECT_FALSE(shows("*"));
}

TEST_F(Scenes, ASwitchedOffOrRemovedNodeLosesItsTouches) {
    auto& listener = root->add<Listener>(0, events);
    press({});
    listener.setTouchEnabled(false);
    // Switching touches back on does not return the held one: the next lift adds no e, and the new
    // press adds the second b.
    listener.setTouchEnabled(true);
    lift({});
    press({});
    listener.remove();
    lift({});
    EXPECT_EQ(events, "bb");
}

TEST_F(Scenes, AChangeOfSceneCancelsHeldTouchesAndDeliversNoneUntilItEnds) {
    root->add<Listener>(-1, events);
    addButton(*root, unchanging(square), {100, 100}, 0,
              [this] { replaceScene(fade(1, white), makeScene<Listener>(events)); });
    press({400, 400}, 1);
    tap(Vec2{100, 100});
    EXPECT_EQ(events, "bc");

    wait(0.25);
    EXPECT_TRUE(shows(square));
    EXPECT_EQ(display.frame.quads.back().color, white);
    // A quarter of the way through the one-second fade the white cover is already half opaque, 255
    // x 0.25 / 0.5.
    EXPECT_NEAR(display.frame.quads.back().opacity, 127.5, 0.1);
    wait(0.7);
    EXPECT_FALSE(shows(square));
    press({400, 400});
    // The lift comes as the fade ends, but its press fell inside the fade, so the new listener
    // hears of neither.
    wait(0.05);
    lift({400, 400});
    EXPECT_EQ(events, "bc");
    tap(Vec2{400, 400});
    EXPECT_EQ(events, "bcbe");
}

TEST_F(Scenes, ParticlesKeepTheirRateStayFiniteAndCleanUp) {
    auto burst = ParticleSettings::fire();
    burst.count = 40;
    burst.duration = 0.3f;
    burst.life.value = 1;
    // With no spread the particles start on the emitter itself, where a radial push has no
    // direction and could turn into NaN. End sizes that vary by 100 around 0 could go negative,
    // which would show as mirroring.
    burst.spread = {};
    burst.radialAcceleration = {100, 0};
    burst.endSize = {0, 100};
    root->add<Particles>(0, square, burst, Vec2{}).tag = 1;

    wait(0.5);
    const auto particles = lookForAll(square);
    // About 25 in 0.3 s is over 80 a second. A rate taken from the new count and life, 40 a
    // second, would give only 12.
    EXPECT_NEAR(particles.size(), 25, 1);
    for (const Seen& particle : particles) {
        EXPECT_TRUE(std::isfinite(particle.centre.x));
        EXPECT_FALSE(particle.mirrored);
    }
    wait(1.1);
    EXPECT_EQ(root->childByTag(1), nullptr);
}

} // namespace
