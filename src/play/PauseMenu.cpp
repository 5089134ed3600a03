/*
 * Opens the pause overlay, closes it and leaves the attempt from it. Opening stops the timer,
 * abandons the drag and turns the board's touches off. Resuming undoes this in two steps: the
 * timer starts at once, the rest follows when the overlay has popped out. Until then optionArmed
 * stays false, which keeps a second pause from starting.
 */
#include "app/Design.h"
#include "app/Sound.h"
#include "engine/ColorLayer.h"
#include "play/GamePlayScene.h"
#include "play/LoadingScene.h"
#include "play/Motions.h"
#include "play/PausedBool.h"

#include <utility>

namespace budge {

using namespace engine;

void GamePlayScene::pressBackBtn() {
    // isCleared is tested first, so a press after the clear does not set leavingScene.
    if (isCleared || std::exchange(leavingScene, true))
        return;
    playSound(sounds::pop);
    leaveForStageSelect(1.0f);
}

/// Pausing stops the timer and the board's touches, and nothing else: parrots and clouds go on.
void GamePlayScene::pressOptionBtn() {
    if (isCleared)
        return;
    pauseMenuOpen = true;
    // This is the way back from the sound menu. The timer and the touches are already off, so only
    // the overlay has to be built again.
    if (std::exchange(soundMenuOpen, false)) {
        removeChildrenByTag(soundMenuTag);
        playSound(sounds::click);
    } else if (std::exchange(optionArmed, false)) {
        stopStepping();
        abandonDrag();
        gameSceneLayer->setTouchEnabled(false);
        PausedBool::sharedScene().changeBool(true);
        playSound(sounds::pop);
    } else {
        return;
    }
    addPauseOverlay();
}

void GamePlayScene::addPauseOverlay() {
    auto& overlay = add<ColorLayer>(overlayZ, black, overlayShade);
    overlay.tag = overlayTag;

    overlayBack = &reveal(addSprite(overlay, "option_Back.png", centre), popIn(0.5f));
    // The captions lie over the buttons, which all look alike.
    pauseText =
        &reveal(addSprite(overlay, "option_Button_Text.png", fromCentre(0, -4), 1), popIn(0.5f));
    pauseMenu = &reveal(addMenu(overlay, centre), popIn(0));

    const auto pictures = pressable("option_Button_btn.png");
    pauseMenu->addButton(pictures, bound(&GamePlayScene::onResumePressed), {100, -100});
    pauseMenu->addButton(pictures, bound(&GamePlayScene::onSelectPressed), {100, 100});
    pauseMenu->addButton(pictures, bound(&GamePlayScene::onRetryPressed), {-100, 100});
    pauseMenu->addButton(pictures, bound(&GamePlayScene::onSoundPressed), {-100, -100});
}

void GamePlayScene::onResumePressed() {
    // The first press clears the flag, so a second one during the pop-out does nothing.
    if (!std::exchange(pauseMenuOpen, false))
        return;
    playSound(sounds::click);
    startStepping();
    pauseMenu->run(popOut());
    overlayBack->run(popOut());
    // The three pop-outs last equally long, so one callback serves them all.
    pauseText->run(sequence(popOut(), call(bound(&GamePlayScene::onResumePressed_02))));
}

void GamePlayScene::onResumePressed_02() {
    PausedBool::sharedScene().changeBool(false);
    optionArmed = true;
    gameSceneLayer->setTouchEnabled(true);
    removeChildrenByTag(overlayTag);
}

void GamePlayScene::onSelectPressed() {
    if (std::exchange(leavingScene, true))
        return;
    endAttempt();
    playSound(sounds::click);
    leaveForStageSelect(0.8f);
}

void GamePlayScene::onRetryPressed() {
    endAttempt();
    replaceScene(fade(0.4f), LoadingScene::sceneWithGameModeTag(currentGameModeTag));
}

void GamePlayScene::endAttempt() {
    PausedBool::sharedScene().changeBool(false);
    removeChildrenByTag(overlayTag);
    cancelScheduled();
    // The pointer is cleared as the layer goes, so whatever uses gameSceneLayer must run before
    // this.
    std::exchange(gameSceneLayer, nullptr)->remove();
}

} // namespace budge
