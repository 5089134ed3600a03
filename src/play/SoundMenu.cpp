/*
 * Puts the sound menu in place of the pause overlay and carries out its choices. A press saves the
 * choice at once and then changes the resting pictures to match. The table in musicButtons ties
 * each kind of music to its button, handler and look, and serves both to build the buttons and to
 * mark them. The choose methods use the button fields, so they must run only while the menu shows.
 * The exit button calls pressOptionBtn, which sees soundMenuOpen and brings the pause overlay
 * back.
 */
#include "app/Sound.h"
#include "engine/ColorLayer.h"
#include "play/GamePlayScene.h"
#include "play/Motions.h"
#include "play/Progress.h"
#include "play/StageMusic.h"
#include "play/StageScreen.h"

namespace budge {

using namespace engine;

namespace {

constexpr int captionsZ = 10;
constexpr float trackGap = 13;
constexpr float switchGap = 11;

/// The button of the current choice rests in its marked picture.
struct ChoiceLook {
    const char* plain;
    const char* marked;

    const char* atRest(bool current) const { return current ? marked : plain; }

    // The second picture is the pressed one. A button that is not the current choice goes from
    // plain to marked; the current one goes from marked to plain, or stays marked if
    // flipsWhenCurrent is false.
    ButtonPictures pictures(bool current, bool flipsWhenCurrent = true) const {
        return {atRest(current), current && flipsWhenCurrent ? plain : marked};
    }
};

constexpr ChoiceLook usualLook{"option_soundBtn_btn.png", "option_soundBtn_btn_s.png"};
constexpr ChoiceLook randomLook{"option_soundBtn_btn_random.png",
                                "option_soundBtn_btn_random_s.png"};

Menu& addPoppingMenu(Node& overlay, Vec2 place, Action entrance) {
    Menu& menu = addMenu(overlay, place);
    menu.run(std::move(entrance));
    return menu;
}

void markSwitch(Button& onButton, Button& offButton, bool on) {
    onButton.setNormalPicture(usualLook.atRest(on));
    offButton.setNormalPicture(usualLook.atRest(!on));
}

} // namespace

// Holds pointers to members, not to buttons, so one static table serves each new play screen;
// `this->*item` reaches the actual field.
struct GamePlayScene::MusicButton {
    Music music;
    Button* GamePlayScene::*item;
    void (GamePlayScene::*handler)();
    ChoiceLook look;
    /// Whether pressing it while it is the current choice shows the plain picture.
    bool flipsWhenCurrent;
};

/// The tracks stand in this order from left to right.
std::span<const GamePlayScene::MusicButton> GamePlayScene::musicButtons() {
    using Scene = GamePlayScene;
    // Off and Random go into menus of their own, so the order shows only among the five tracks.
    static constexpr MusicButton table[] = {
        {Music::Off, &Scene::musicOffItem, &Scene::pressed_music_off, usualLook, true},
        {Music::Random, &Scene::musicRandomItem, &Scene::pressed_music_random, randomLook, false},
        {Music::Track0E, &Scene::music0EItem, &Scene::pressed_music_0E, usualLook, false},
        {Music::Track00, &Scene::music00Item, &Scene::pressed_music_00, usualLook, false},
        {Music::Track01, &Scene::music01Item, &Scene::pressed_music_01, usualLook, true},
        {Music::Track02, &Scene::music02Item, &Scene::pressed_music_02, usualLook, true},
        {Music::Track03, &Scene::music03Item, &Scene::pressed_music_03, usualLook, false},
    };
    return table;
}

void GamePlayScene::onSoundPressed() {
    // From here on pauseMenu, overlayBack and pauseText are no longer valid, until addPauseOverlay
    // sets them again.
    removeChildrenByTag(overlayTag);
    // A resume that was still popping out has started the timer, and will now never finish.
    stopStepping();
    playSound(sounds::click);
    soundMenuOpen = true;

    auto& overlay = add<ColorLayer>(overlayZ, black, overlayShade);
    overlay.tag = soundMenuTag;
    // The finale needs the whole first set cleared. It brings other captions, one more track
    // button and a track row further left, at 16 instead of 52.
    const bool offerFinale = firstSetClearedCount() == firstSetStageCount;
    const char* captions =
        offerFinale ? "option_Sound_Back_Text_new_2.png" : "option_Sound_Back_Text_new.png";
    addSprite(overlay, "option_Sound_Back_new.png", centre).run(popIn(0.5f));
    addSprite(overlay, captions, centre, captionsZ).run(popIn(0.8f));

    addPoppingMenu(overlay, fromCentre(146, -140), popIn(0.5f))
        .addButton(unchanging("option_soundExitBtn_btn.png"),
                   bound(&GamePlayScene::pressOptionBtn));
    addMusicButtons(overlay, offerFinale);

    // Returns the button's address, which markSwitch needs later to move the mark.
    const auto addChoice = [this](Menu& row, bool current, void (GamePlayScene::*handler)()) {
        return &row.addButton(usualLook.pictures(current), bound(handler));
    };
    const bool soundOn = saved().getSoundOnOff();
    Menu& effects = addPoppingMenu(overlay, fromCentre(-20, -4), popIn(0.5f));
    soundOnItem = addChoice(effects, soundOn, &GamePlayScene::pressed_sound_on);
    soundOffItem = addChoice(effects, !soundOn, &GamePlayScene::pressed_sound_off);
    effects.alignInRow(switchGap);

    // A saved number other than 0 counts as on; chooseGrid writes 1 or 0.
    const bool gridOn = saved().getGridSelectedBool() != 0;
    Menu& gridRow = addPoppingMenu(overlay, fromCentre(-20, -142), popIn(0.8f));
    gridOnItem = addChoice(gridRow, gridOn, &GamePlayScene::pressed_grid_on);
    gridOffItem = addChoice(gridRow, !gridOn, &GamePlayScene::pressed_grid_off);
    gridRow.alignInRow(switchGap);
}

void GamePlayScene::addMusicButtons(Node& overlay, bool offerFinale) {
    Menu& off = addPoppingMenu(overlay, fromCentre(-56, 157), popIn(0.8f));
    Menu& random = addPoppingMenu(overlay, fromCentre(88, 157), popIn(0.8f));
    Menu& tracks =
        addPoppingMenu(overlay, fromCentre(offerFinale ? 16 : 52, 87), popIn(0.8f, 0.3f));

    const Music current = saved().getMusicOnOff();
    for (const auto& [music, item, handler, look, flipsWhenCurrent] : musicButtons()) {
        // music0EItem then stays null, which chooseMusic tests for.
        if (music == Music::Track0E && !offerFinale)
            continue;
        Menu& menu = music == Music::Off ? off : music == Music::Random ? random : tracks;
        this->*item =
            &menu.addButton(look.pictures(music == current, flipsWhenCurrent), bound(handler));
    }
    // Comes after the loop because the row may hold four buttons or five.
    tracks.alignInRow(trackGap);
}

void GamePlayScene::chooseMusic(Music music) {
    saved().changeMusicOnOff(music);
    playSound(sounds::click);
    // Sets the resting picture of each button there is, so the former choice loses its mark
    // without having to be remembered.
    for (const MusicButton& entry : musicButtons()) {
        if (Button* button = this->*entry.item)
            button->setNormalPicture(entry.look.atRest(entry.music == music));
    }
    playStageMusic(music, firstSetClearedCount());
}

void GamePlayScene::chooseSound(bool on) {
    // Read before the change, because the click depends on both values: pressing off while the
    // sound is on still clicks, and pressing it again is silent. The setting is changed only when
    // the choice differs from it.
    const bool wasOn = saved().getSoundOnOff();
    if (on != wasOn)
        saved().changeSoundOnOff();
    // Turning the effects off gets one last click.
    if (on || wasOn)
        audio().playEffect(sounds::click);
    markSwitch(*soundOnItem, *soundOffItem, on);
}

// Saves the choice and changes the board at once. Each press of the off button draws a plain board
// anew, so pressing it again can show another one.
void GamePlayScene::chooseGrid(bool on) {
    playSound(sounds::click);
    saved().saveGridSelectedBool(on ? 1 : 0);
    markSwitch(*gridOnItem, *gridOffItem, on);
    // The plain board picked here is for this attempt only.
    boardBackground->setPicture(on ? gridBoardPicture(currentStage)
                                   : plainBoardPicture(randomBelow(plainBoardCount)));
}

} // namespace budge
