/*
 * Draws on a real X server through SDL's renderers and checks the pixels that end up in the
 * window. The Pixels tests run once for each renderer: they present hand-made frames, take a
 * screenshot and compare chosen spots with colours worked out by hand. The last test plays the
 * same tour of game screens on both renderers and compares the pictures patch by patch. A display
 * must exist before a runtime can be built on it, and the server before either.
 */
#include "desktop/SdlDisplay.h"
#include "engine/Label.h"
#include "menus/Collection.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"
#include "support/XServer.h"

namespace {

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};
constexpr Color grey{100, 100, 100};

/// The real display, on one of SDL's renderers.
struct Screen {
    Screen(const char* renderer, Size size, const desktop::AssetFiles& files)
        : window("Test", size) {
        // SDL reads this variable when a renderer is created. The display is therefore optional
        // and filled in afterwards, since a plain member would be built before this line.
        setenv("SDL_RENDER_DRIVER", renderer, 1);
        display.emplace(window, files);
        SDL_RendererInfo chosen{};
        SDL_GetRendererInfo(SDL_GetRenderer(window.handle()), &chosen);
        // SDL may fall back to another renderer when the named one cannot be made, and the tests
        // would then check the wrong one.
        EXPECT_STREQ(chosen.name, renderer);
    }

    Screenshot look() const { return XServer::look(window.handle()); }

    desktop::Window window;
    std::optional<desktop::SdlDisplay> display;
};

/// The engine on a real display, with stand-ins for everything else.
struct Rig {
    explicit Rig(Display& display) : run({display, speakers, store, files, host, device}) {}

    headless::Files files;
    headless::Audio speakers{files};
    headless::Store store;
    headless::Host host;
    headless::Device device;
    // It is built from the parts above, so it must be declared after them.
    Runtime run;
};

int distance(SDL_Color seen, Color wanted) {
    // The largest difference in any one channel; alpha is ignored.
    return std::max({std::abs(seen.r - wanted.red), std::abs(seen.g - wanted.green),
                     std::abs(seen.b - wanted.blue)});
}

/// A design of 100 x 200 at twice its size, between bars of 50 pixels.
class Pixels : public TestWithParam<const char*> {
protected:
    struct Spot {
        const char* what;
        Vec2 place;
        Color color;
    };

    Pixels() { display.setDesignSize({100, 200}); }

    /// Red and green above; half-clear blue and nothing below.
    TexturePtr quarters(int width, int height) {
        const desktop::Surface picture(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        // The colours are written as alpha, red, green, blue. The clear quarter is stored as
        // white, so it would stand out if its alpha were ignored.
        const Uint32 colors[] = {0xffff0000, 0xff00ff00, 0x800000ff, 0x00ffffff};
        for (int i = 0; i < 4; ++i) {
            const SDL_Rect quarter{i % 2 * width / 2, i / 2 * height / 2, width / 2, height / 2};
            SDL_FillRect(picture.get(), &quarter, colors[i]);
        }
        std::filesystem::create_directory(folder.path / "pictures");
        IMG_SavePNG(picture.get(), (folder.path / "pictures/quarters.png").c_str());
        return display.loadPicture("quarters.png");
    }

    void expectToSee(const Frame& frame, const std::vector<Spot>& spots) {
        display.present(frame);
        const Screenshot shot = screen.look();
        for (const auto& [what, place, color] : spots) {
            // Design to window: the scale is 2, the left bar takes 50 pixels and y is turned over.
            // The spot (4, 196) is looked up at pixel (58, 8).
            const SDL_Color seen = shot.at(int(50 + 2 * place.x), int(400 - 2 * place.y));
            EXPECT_LE(distance(seen, color), 4)
                << what << ": " << +seen.r << ' ' << +seen.g << ' ' << +seen.b;
        }
    }

    // The order matters: the window needs the server, the files need the folder, and the display
    // is a reference into the screen.
    XServer server;
    TempFolder folder;
    desktop::AssetFiles files{folder.path};
    Screen screen{GetParam(), {300, 400}, files};
    desktop::SdlDisplay& display = *screen.display;
    // It reaches 50 units past the design on each side, so the bars stay black only if drawing is
    // clipped to the letterbox.
    const Quad backdrop{nullptr, cornersOf({{-50, -50}, {200, 300}}), grey};
};

TEST_P(Pixels, PicturesArePlacedTurnedAndBlendedInsideTheLetterbox) {
    const TexturePtr picture = quarters(400, 400);
    const auto square = [](float x, float y) { return cornersOf({{x, y}, {40, 40}}); };
    // The expected colours follow from the grey of 100 beneath. Alpha 102 is 0.4, so faded red is
    // 0.4 * 255 + 0.6 * 100 = 162, with 0.6 * 100 = 60 in the other channels. Additive red stops
    // at 255, and half-clear blue adds 128 to make 228. Plain blue at 51, or 0.2, gives 80 + 51 =
    // 131. The spot beside the turned picture lies within its bounding box but outside its
    // diamond.
    expectToSee({{backdrop,
                  {picture, square(0, 160)},
                  {picture, cornersOf({{100, 160}, {-40, 40}})},
                  {picture, square(0, 110), white, 102},
                  {picture, square(60, 110), white, opaque, Blend::Additive},
                  {picture, square(0, 60), {128, 0, 255}},
                  {picture, {{{80, 60}, {100, 80}, {80, 100}, {60, 80}}}},
                  {nullptr, square(0, 0), blue, 51}},
                 {},
                 0},
                {{"left bar", {-1, 50}, black},
                 {"right bar", {101, 50}, black},
                 {"backdrop", {99, 1}, grey},
                 {"upper left", {4, 196}, red},
                 {"upper right", {36, 196}, green},
                 {"half clear", {4, 164}, {50, 50, 178}},
                 {"clear", {36, 164}, grey},
                 {"mirrored", {96, 196}, red},
                 {"faded", {4, 146}, {162, 60, 60}},
                 {"added", {64, 146}, {255, 100, 100}},
                 {"added, half clear", {64, 114}, {100, 100, 228}},
                 {"tinted", {4, 96}, {128, 0, 0}},
                 {"turned", {80, 94}, green},
                 {"beside the turned", {64, 96}, grey},
                 {"plain colour", {20, 20}, {80, 80, 131}}});
}

TEST_P(Pixels, APictureTooLargeForATextureShowsAtItsSize) {
    const TexturePtr picture = quarters(40'000, 20);
    EXPECT_EQ(picture->size(), (Size{40'000, 20}));
    // The picture's middle, 20,000, lands at -19,950 + 20,000 = 50. The colours must therefore
    // change there, between the spots at 40 and 60.
    expectToSee({{backdrop, {picture, cornersOf({{-19'950, 0}, picture->size()})}}, {}, 0},
                {{"left", {40, 15}, red}, {"right", {60, 15}, green}, {"clear", {60, 5}, grey}});
}

TEST_P(Pixels, ACrossFadeLaysOneWholeSceneOverTheOther) {
    const Quad hidden{nullptr, cornersOf({{}, {100, 200}}), green};
    const Quad lowerHalf{nullptr, cornersOf({{}, {100, 100}}), red};
    // The second scene is laid over as a whole: red at 0.4 on grey gives (162, 60, 60). Were each
    // quad faded by itself, the hidden green would shine through and the spot would be about (138,
    // 97, 36).
    expectToSee({{backdrop}, {hidden, lowerHalf}, 102}, {{"below", {2, 98}, {162, 60, 60}},
                                                         {"above", {98, 102}, {60, 162, 60}},
                                                         {"bar", {-1, 50}, black}});
    // Nothing may remain of the fade: where this frame draws nothing, the window is black again.
    expectToSee({{lowerHalf}, {}, 0}, {{"next frame", {2, 98}, red}, {"empty", {2, 102}, black}});
}

TEST_P(Pixels, TextHasItsSizeAndItsColour) {
    Rig rig(display);
    const auto ink = [&](int size) {
        auto scene = std::make_unique<Scene>();
        addLabel(*scene, "H", {{"Verdana-Bold", size}, green}, {50, 100});
        rig.run.runScene(std::move(scene));
        rig.run.draw();
        return std::ranges::count_if(screen.look().pixels,
                                     [](SDL_Color pixel) { return distance(pixel, green) < 80; });
    };
    // A bold H covers about a third of its em square.
    EXPECT_NEAR(ink(30), 60 * 60 / 3, 450);
    // Size 60 is 120 pixels at this scale, so twice the size must give four times the ink. The
    // tolerance grows with it.
    EXPECT_NEAR(ink(60), 120 * 120 / 3, 1800);
}

INSTANTIATE_TEST_SUITE_P(OnScreen, Pixels, Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

/// The screens with the largest pictures, and with those that turn and grow.
std::map<std::string, Screenshot> tour(const char* renderer, Size windowSize) {
    const headless::Files pictures;
    Screen screen(renderer, windowSize, pictures);
    Rig rig(*screen.display);
    Runtime& run = rig.run;
    run.setDesignSize(designSize);

    std::map<std::string, Screenshot> shots;
    const auto shoot = [&](const std::string& name, double seconds) {
        // Time moves in fixed steps, not by the clock, so both renderers are caught at the same
        // moment of an animation. Zero seconds draws without a step.
        for (int step = 0; step < seconds * 60; ++step)
            run.step(1.0f / 60);
        run.draw();
        shots[name] = screen.look();
    };
    const auto drag = [&](Vec2 from, Vec2 to) {
        run.touch(TouchPhase::Began, {0, from});
        run.touch(TouchPhase::Moved, {0, to});
        run.touch(TouchPhase::Ended, {0, to});
    };

    rig.device.hour = 17;
    run.runScene(Collection::scene());
    for (const char* place : {"rooms", "open sky", "far end"}) {
        drag(centre, centre - Vec2{1830, 0});
        shoot(place, 0);
    }
    // The stage is replaced before its scene is made. It holds the player's block alone, so one
    // drag to the exit clears it.
    rig.files.replaced["Stage_1.plist"] = stagePlist({{BlockShape::Player, {1, 1}}});
    run.runScene(GamePlayScene::sceneWithGameModeTag(tagOfStage(1)));
    shoot("stage", 0);
    drag(middleOf({1, 1}), middleOf(exitSpot));
    shoot("clear", 6);
    // From a point to itself, this drag is a tap.
    drag(centre, centre);
    shoot("falling medal", 0.7);
    return shots;
}

/// The largest difference in the mean colour of any patch. The renderers round differently, so
/// single pixels at an edge may differ by much.
int worstDifference(const Screenshot& first, const Screenshot& second) {
    // Differences are summed with their signs, so rounding up and down cancels out. One pixel that
    // is off by 255 adds 255 / 576, which is 0 in whole numbers, while a patch that is 21 too
    // bright throughout gives 21. Strips narrower than a patch at the right and bottom are not
    // compared.
    constexpr int patch = 24;
    int worst = 0;
    for (int top = 0; top + patch <= first.height; top += patch) {
        for (int left = 0; left + patch <= first.width; left += patch) {
            for (const auto channel : {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b}) {
                int sum = 0;
                for (int y = top; y < top + patch; ++y) {
                    for (int x = left; x < left + patch; ++x)
                        sum += first.at(x, y).*channel - second.at(x, y).*channel;
                }
                worst = std::max(worst, std::abs(sum) / (patch * patch));
            }
        }
    }
    return worst;
}

TEST(OnScreen, TheGameLooksTheSameOnBothRenderers) {
    const XServer server;
    for (const Size size : {Size{500, 700}, {1000, 1850}}) {
        const auto wanted = tour("opengl", size);
        for (const auto& [name, shot] : tour("software", size))
            EXPECT_LE(worstDifference(shot, wanted.at(name)), 20) << name << ", " << size.width;
    }
}

} // namespace
