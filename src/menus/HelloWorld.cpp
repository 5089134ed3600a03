/*
 * Shows the title with its menus and sends the player on to the other screens. The buttons that
 * change the screen all end in leaveFor, which acts once, plays the effect, settles what becomes
 * of the music and then makes the next scene. The title music starts a second after the screen is
 * built, so leaveFor has to deal with a start that is still waiting as well as with music already
 * playing.
 */
#include "menus/HelloWorld.h"

#include "app/Design.h"
#include "app/LocalizedString.h"
#include "app/NativeManager.h"
#include "app/Sound.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "menus/Collection.h"
#include "menus/CreditScene.h"
#include "menus/GameSelectScene.h"
#include "menus/HelpScene.h"
#include "play/Progress.h"
#include "rules/Stages.h"

#include <utility>

namespace budge {

using namespace engine;

namespace {

constexpr const char* chime = "soundlogo26.wav";
constexpr const char* titleMusic = "sweet_sweet_cake.mp3";

} // namespace

HelloWorld::HelloWorld() {
    addSprite(*this, languageProbe() ? "TitlePicture.png" : "TitlePictureen.png", centre).tag = 1;

    Menu& column = addMenu(*this, fromCentre(-33, 89));
    column.addButton(pressable("gameStartBtn.png"), [this] { gameStartButtonPushed(); });
    column.addButton(pressable("collectionBtn.png"), [this] { collectionButtonPushed(); });
    column.alignInColumn(1.5f);

    Menu& row = addMenu(*this, fromCentre(0, -71));
    row.addButton(pressable("rank_button.png"), rankButtonPushed);
    row.addButton(pressable("help_button.png"), [this] { helpButtonPushed(); });
    row.addButton(pressable("credit_button.png"), [this] { creditButtonPushed(); });
    row.alignInRow(12);

    // Opens the second set, and is added only if enough stages are cleared when the title is
    // built.
    if (clearedStageCount() >= firstSetStageCount)
        addButton(*this, pressable("special_btn.png"), fromCentre(0, -170), 0,
                  [this] { specialBtnPushed(); });

    // Coming through the title thus resets the select screen to the first stage.
    saved().saveLastPlayedStageNumber(1);
    audio().preloadEffect(chime);
    // Help and credits let the music go on, so on the way back it may still be playing and is not
    // started again.
    if (musicIsOn() && !audio().isMusicPlaying()) {
        audio().preloadMusic(titleMusic);
        after(1.0f, musicStart);
    }
}

void HelloWorld::musicStart() {
    audio().playMusic(titleMusic, Playback::Loop);
}

void HelloWorld::gameStartButtonPushed() {
    leaveFor(GameSelectScene::scene, chime, TitleMusic::Stops);
}

void HelloWorld::collectionButtonPushed() {
    leaveFor(Collection::scene, chime, TitleMusic::Stops);
}

void HelloWorld::creditButtonPushed() {
    leaveFor(CreditScene::scene, sounds::pop, TitleMusic::GoesOn);
}

void HelloWorld::helpButtonPushed() {
    leaveFor(HelpScene::scene, sounds::pop, TitleMusic::GoesOn);
}

// With the music off, a null effect makes leaveFor skip the sound.
void HelloWorld::specialBtnPushed() {
    leaveFor(GameSelectScene2::scene, musicIsOn() ? chime : nullptr, TitleMusic::Stops);
}

// Does not change the scene, so it leaves buttonPressed alone and the other buttons go on working.
void HelloWorld::rankButtonPushed() {
    audio().playEffect(sounds::pop);
    NativeManager::showScore();
}

void HelloWorld::leaveFor(ScenePtr (*makeScene)(), const char* effect, TitleMusic music) {
    if (std::exchange(buttonPressed, true))
        return;
    if (effect)
        audio().playEffect(effect);
    if (music == TitleMusic::Stops) {
        // Drops a musicStart that is still waiting, which could otherwise start the title music
        // after it was meant to stop.
        cancelScheduled();
        audio().stopMusic();
    }
    // The scene is made only now, after the music has stopped: a select screen starts its own
    // music while being built, and only if none is playing.
    replaceScene(fade(1.0f), makeScene());
}

} // namespace budge
