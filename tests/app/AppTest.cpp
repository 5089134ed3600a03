/*
 * Checks the app's outer layer: start-up, saved settings, text lookup and calls to the host. A
 * test drives the app with `wait`, `tap` or direct calls, then compares what the fixture's
 * `device`, `host`, `store` and `files` have recorded. Text tests swap in a strings file of their
 * own, except the parameterized one, which reads the shipped texts once for each language.
 */
#include "app/GameApplication.h"
#include "app/LocalizedString.h"
#include "app/LocalizedStringLines.h"
#include "app/NativeManager.h"
#include "menus/CreditScene.h"
#include "play/GameData.h"
#include "support/GameTest.h"

namespace {

using App = GameTest;

TEST_F(App, TheSplashShowsForTwoForegroundSecondsAndFadesThroughWhite) {
    const auto application = nativeAppInit();
    ASSERT_TRUE(application->launch());
    EXPECT_THAT(device.log, ElementsAre("main: nativeAppInit"));
    EXPECT_THAT(host.calls, ElementsAre("initAstJni"));

    // This stops 0.1 seconds short of the two. The tap must not cut the splash short, and the five
    // seconds in the background must not count.
    wait(1.9);
    tap(centre);
    application->enterBackground();
    wait(5);
    application->enterForeground();
    EXPECT_FALSE(run.changingScene());
    EXPECT_THAT(store.flushed, IsEmpty());

    // Foreground time is now 2.2 seconds: the splash picture is still drawn, and the white of the
    // fade is the last quad.
    wait(0.3);
    EXPECT_EQ(look("Default-568h@2x.png").centre, centre);
    EXPECT_EQ(display.frame.quads.back().color, white);
    wait(0.3);
    EXPECT_FALSE(run.changingScene());
    EXPECT_TRUE(onTitle());
}

TEST_F(App, SavedDataHasItsDefaultsAndFlushesEveryValueUnderItsKey) {
    auto& data = saved();
    EXPECT_THAT((std::array{data.getScoreMove(7), data.getScoreTime(7), data.getStageCleaed(7),
                            data.getSelectBird(0), data.getLastStageNumbered(),
                            data.getStageBackGroundNumber(), data.getGridSelectedBool()}),
                ElementsAre(99, 600, 0, 0, 1, 0, 0));
    EXPECT_EQ(data.getMusicOnOff(), Music::Random);
    EXPECT_TRUE(data.getSoundOnOff());
    EXPECT_THAT(store.flushed, IsEmpty());

    data.changeScoreMove(12, 7);
    data.changeScoreTime(34, 7);
    data.changeStageCleared(1, 70);
    data.saveSelectBird(4801, 0);
    // Takes no value but flips the setting, so the default true becomes the false expected below.
    data.changeSoundOnOff();
    data.changeMusicOnOff(Music::Track0E);
    data.saveLastPlayedStageNumber(51);
    data.saveSelectBackGroundNumber(4);
    data.saveGridSelectedBool(1);
    // The keys are spelled out so that a rename, which would leave values saved earlier unread,
    // fails here.
    const decltype(store.flushed) expected{
        {"stageMoveScore_7", 12},   {"stageTimeScore_7", 34}, {"stageClearedBool_70", 1},
        {"birdBlockArray_0", 4801}, {"sound", false},         {"music", 5},
        {"stageNumber", 51},        {"selectBackGround", 4},  {"selectedGrid", 1}};
    EXPECT_EQ(store.flushed, expected);
}

TEST_F(App, TheStatementReaderCutsAtEverySemicolonAndEqualsSign) {
    files.replaced["Localizable.strings"] = std::nullopt;
    // With no file the fallback comes back. That failure must not be remembered, since the text
    // put in next has to be found.
    EXPECT_EQ(LocalizedString("first", "none"), "none");

    files.replaced["Localizable.strings"] =
        "\"first\" = \"1\"; \"first\" = \"2\";; ;\n"
        "'single'\t=\r\n'quotes'; sum = \"x=y\"; cut = \"a;b\";"
        "\"empty\" = \"\"; /* note */ noted = 1; a=;a=real; c = ;"
        "last = it's";
    // A value ends at the first `=` or `;` even inside quotes, so "x=y" gives x. Of two full
    // entries the earlier wins, but an empty unquoted value is passed over: `a` takes its later
    // `real`.
    const std::pair<const char*, const char*> answers[] = {
        {"first", "1"},    {"single", "quotes"}, {"sum", "x"},     {"cut", "a"},  {"empty", ""},
        {"noted", "none"}, {"First", "none"},    {"last", "it's"}, {"a", "real"}, {"c", "none"}};
    const int reads = files.reads;
    for (const auto& [key, text] : answers)
        EXPECT_EQ(LocalizedString(key, "none"), text) << key;
    // The ten lookups together cost one read, so the result must be kept between calls.
    EXPECT_EQ(files.reads, reads + 1);
}

TEST_F(App, TheLineReaderKeepsWhatIsInsideALine) {
    using namespace std::string_literals;
    // The `s` suffix keeps the NUL inside the string, where a plain literal would be cut off. The
    // reader stops at it, so `past` is not found.
    files.replaced["Localizable.strings"] =
        "\"k\" = \"v\";\n\"k\" = \"later\";\n\"tight\"=\"v\";\n"
        "no sign\nab=bare\n\"both\" = \"a=b;c\";\n\"empty\" = \"\";\n"
        "\"dos\" = \"v\";\r\n\"end\" = \"v\"\0\n\"past\" = \"v\";"s;
    // Lines end at the newline alone, so the value of `dos` keeps its carriage return and the
    // quote and semicolon before it.
    const std::pair<const char*, const char*> answers[] = {
        {"k", "v"},    {"tight", "v"},    {"a", "bare"}, {"both", "a=b;c"},
        {"empty", ""}, {"dos", "v\";\r"}, {"end", "v"},  {"past", "none"}};
    LocalizedStringLines reader;
    for (const auto& [key, text] : answers)
        EXPECT_EQ(reader.lookUp(key, "none"), text) << key;
}

class ShippedStrings : public GameTest, public WithParamInterface<Language> {};

TEST_P(ShippedStrings, BothReadersFindEveryKeyAndAgree) {
    device.spoken = GetParam();
    EXPECT_EQ(languageProbe(), GetParam() == Language::Japanese);

    std::vector<std::string> keys{"pemu", "creditString01", "credit01", "credit02",
                                  "creditString02"};
    for (int parrot = 1; parrot <= parrotCount; ++parrot)
        keys.push_back(parrotOf(parrot).nameKey);
    std::set<std::string> texts;
    for (const std::string& key : keys) {
        // The two fallbacks differ, so a key that both readers miss fails here instead of passing
        // as agreement.
        EXPECT_EQ(LocalizedString(key, "missing"), CreditScene::LocalizedString(key, "absent"));
        texts.insert(LocalizedString(key, ""));
    }
    // A set drops duplicates, so equal sizes mean that no two keys share a text.
    EXPECT_EQ(texts.size(), keys.size());
}

INSTANTIATE_TEST_SUITE_P(App, ShippedStrings, Values(Language::Other, Language::Japanese),
                         [](const auto& test) { return test.index == 0 ? "English" : "Japanese"; });

TEST_F(App, HostMethodsAreLookedUpOnEveryCallAndMayBeMissing) {
    NativeManager::openUrl("https://example.org");
    NativeManager::sendScoreTime("1");
    host.hasMethods = false;
    NativeManager::sendScore("2");
    // The lookup that failed for "2" must not be remembered: "3" has to get through.
    host.hasMethods = true;
    NativeManager::sendScore("3");
    EXPECT_THAT(host.calls, ElementsAre("openUrl https://example.org", "postScore 3"));
}

} // namespace
