/*
 * Tests the desktop parts one at a time: pointer events turned into touches, the host's methods,
 * the choice of language, sound and fonts. Where SDL opens a window or a sound device, the test
 * first names the driver in the environment, because SDL reads it when the device is set up.
 * Results come from return values, callbacks, captured stderr, or an Ear that measures what is
 * heard.
 */
#include "desktop/DesktopDevice.h"
#include "desktop/DesktopHost.h"
#include "desktop/Fonts.h"
#include "desktop/MixerAudio.h"
#include "desktop/Pointers.h"
#include "desktop/SdlDisplay.h"
#include "support/Ear.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <SDL.h>

/// fontconfig keeps a little of its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

namespace {

using namespace desktop;

std::string stderrOf(const std::function<void()>& work) {
    // googletest allows one stderr capture at a time, so calls to this must not be nested. It
    // captures the file descriptor, so what C libraries print counts too.
    internal::CaptureStderr();
    work();
    return internal::GetCapturedStderr();
}

TEST(Pointers, TheLeftButtonAndRealFingersBecomeTouchesInsideTheLetterbox) {
    // Half size, with bars of 100 to either side.
    const auto touch = [](const SDL_Event& event) {
        return touchOf(event, {640, 1136}, {520, 568});
    };
    const auto mouse = [](Uint32 type, int x, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.button = {type, 0, 0, which, button, 0, 1, 0, x, 68};
        return event;
    };
    SDL_Event finger{};
    finger.tfinger = {SDL_FINGERDOWN, 0, 1, 7, 0.5f, 0.25f, 0, 0, 1, 0};

    // Window x 110 is 10 pixels past the bar, and 10 / 0.5 = 20. The design counts y from below,
    // so 68 from the top becomes (568 - 68) / 0.5 = 1000.
    EXPECT_EQ(touch(mouse(SDL_MOUSEBUTTONDOWN, 110)).value().touch.location, (Vec2{20, 1000}));
    // A release counts even outside the window, or a touch that began inside would never end.
    EXPECT_EQ(touch(mouse(SDL_MOUSEBUTTONUP, -50)).value().phase, TouchPhase::Ended);
    // Fingers come as fractions of the window: 0.5 * 520 = 260 gives (260 - 100) * 2 = 320, and
    // 0.25 * 568 = 142 gives (568 - 142) * 2 = 852.
    EXPECT_EQ(touch(finger).value().touch.location, (Vec2{320, 852}));
    EXPECT_EQ(touch(finger).value().touch.id, 7);

    EXPECT_FALSE(touch(mouse(SDL_MOUSEBUTTONDOWN, 90)));
    EXPECT_FALSE(touch(mouse(SDL_MOUSEBUTTONDOWN, 110, SDL_BUTTON_RIGHT)));
    // SDL can make mouse events out of touches and touches out of the mouse. Both copies must be
    // dropped, or one press would arrive twice.
    EXPECT_FALSE(touch(mouse(SDL_MOUSEBUTTONDOWN, 110, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    finger.tfinger.touchId = SDL_MOUSE_TOUCHID;
    EXPECT_FALSE(touch(finger));
}

TEST(Pointers, AFingerLandsWhereItIsAfterALetterboxedFrame) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const headless::Files files;
    const Window window("Test", {520, 568});
    SdlDisplay display(window, files);
    display.setDesignSize({640, 1136});
    display.present({});

    SDL_Event finger{};
    finger.tfinger = {SDL_FINGERDOWN, 0, 1, 7, 0.25f, 0.25f, 0, 0, 1, 0};
    // Pushing sends the event through SDL's event watches, where a renderer may rewrite finger
    // positions. Handing the struct straight to touchOf would leave that out.
    SDL_PushEvent(&finger);
    ASSERT_EQ(SDL_PeepEvents(&finger, 1, SDL_GETEVENT, SDL_FINGERDOWN, SDL_FINGERDOWN), 1);
    EXPECT_EQ(touchOf(finger, {640, 1136}, window.size()).value().touch.location, (Vec2{60, 852}));
}

TEST(DesktopHostTest, OpensWebLinksOnlyAndRemembersTheLastTotal) {
    const TempFolder folder;
    std::vector<std::string> shown;
    const auto call = [&](std::string_view name, std::string_view signature,
                          const std::string& text) {
        // Each call gets a new host, so a total can only come back through the file. Its folder
        // does not exist at first.
        DesktopHost host(folder.path / "new" / "ranking.txt",
                         {[&](const std::string& link) { shown.push_back(link); },
                          [&](const auto&, const std::string& body) { shown.push_back(body); }});
        EXPECT_FALSE(host.findStaticMethod("NativeCodeAst", name, signature));
        EXPECT_FALSE(host.findStaticMethod("HostActivity", name, "(I)V"));
        host.findStaticMethod("HostActivity", name, signature)(text);
    };
    call("openCreditUrl", Host::takesText, "https://example.org");
    EXPECT_THAT(stderrOf([&] { call("openCreditUrl", Host::takesText, "file:///etc/passwd"); }),
                HasSubstr("not a web address"));
    call("showRanking", Host::takesNothing, "");
    call("postScore", Host::takesText, "4900");
    call("postScore", Host::takesText, "863");
    call("showRanking", Host::takesNothing, "");
    // The lower 863 replaces 4900, so the last total is kept and not the best. The refused link is
    // not among the entries.
    EXPECT_THAT(shown,
                ElementsAre("https://example.org", HasSubstr("No total"), HasSubstr(" 863 ")));
}

TEST(DesktopDeviceTest, TheFirstLocaleVariableThatIsSetDecidesTheLanguage) {
    // An empty variable counts as unset, so the first case goes on to LANG. "C" is set and ends
    // the search, and "jam" shows that two matching letters are not enough.
    const std::tuple<const char*, const char*, Language> cases[] = {
        {"", "ja_JP.UTF-8", Language::Japanese},
        {"C", "ja_JP.UTF-8", Language::Other},
        {"ja", "en_GB", Language::Japanese},
        {"", "jam_JM", Language::Other}};
    unsetenv("LC_MESSAGES");
    for (const auto& [all, lang, language] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(DesktopDevice().language(), language) << all << ' ' << lang;
    }
}

TEST(MixerAudioTest, PlaysEveryShippedSoundAndSurvivesAMissingOne) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const headless::Files files;
    MixerAudio mixer(files);
    const std::string complaints = stderrOf([&] {
        for (const auto& sound : std::filesystem::directory_iterator(BUDGE_ASSET_DIR "/sounds")) {
            mixer.playMusic(sound.path().filename(), Playback::Loop);
            EXPECT_TRUE(mixer.isMusicPlaying()) << sound;
        }
        mixer.playEffect("pon.mp3");
        mixer.playEffect("gone.wav");
        mixer.playEffect("gone.wav");
    });
    // The whole output is compared: one line for two requests of the missing effect, and none for
    // the shipped sounds.
    EXPECT_EQ(complaints, "budge-up: gone.wav: sound not found\n");
}

TEST(MixerAudioTest, EffectsAndMusicAreHeardAsLongAndAsLoudAsAsked) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const headless::Files files;
    MixerAudio mixer(files);
    // Short enough to be over after one listen.
    const std::string pop = "pon.mp3";
    mixer.preloadEffect(pop);
    Ear ear;
    const auto loop = [&] { mixer.playMusic(pop, Playback::Loop); };

    EXPECT_GT(ear.peakFrom([&] { mixer.playEffect(pop); }), Ear::audible);
    EXPECT_EQ(ear.peak(), 0);
    const int full = ear.peakFrom([&] { mixer.playMusic(pop, Playback::Once); });
    EXPECT_GT(full, Ear::audible);
    EXPECT_EQ(ear.peak(), 0);

    for (const float volume : {0.5f, 1.0f}) {
        mixer.setMusicVolume(volume);
        // This first peak is thrown away. The sound is over by the end of one listen, so what the
        // next one hears must come from the loop.
        ear.peakFrom(loop);
        EXPECT_NEAR(ear.peak(), full * volume, full * 0.05);
        mixer.stopMusic();
        EXPECT_EQ(ear.peak(), 0);
    }
}

TEST(MixerAudioTest, SaysOnceThatThereIsNoDevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const headless::Files files;
    MixerAudio mixer(files);
    const std::string complaints = stderrOf([&] {
        mixer.playMusic("1525.mp3", Playback::Loop);
        mixer.playEffect("pon.mp3");
        mixer.setPaused(true);
    });
    EXPECT_THAT(complaints, MatchesRegex("budge-up: no sound device[^\n]*\n"));
    EXPECT_FALSE(mixer.isMusicPlaying());
}

TEST(FontsTest, JapaneseIsDrawnWithRealGlyphs) {
    Fonts fonts;
    const auto pixels = [&](const char* text, const char* font) {
        const Surface surface = fonts.render(text, {font, 22});
        // The length is passed because pixel data may contain zero bytes, at which a plain C
        // string would end.
        return std::string(static_cast<const char*>(surface->pixels), surface->pitch * surface->h);
    };
    // Missing glyphs would be the same box.
    for (const char* font : {"Verdana-Bold", "Arial"})
        EXPECT_NE(pixels("鳥ペ", font), pixels("声ム", font)) << font;
}

} // namespace
