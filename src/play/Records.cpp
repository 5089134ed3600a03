/*
 * Saves the records that a finished attempt has beaten and announces them on the displays a second
 * later. Moves and time are judged apart, so one clear can set both, one or neither. Lower is
 * better, and a tie is no record: against a saved 20, 19 is stored and 20 is not.
 */
#include "app/NativeManager.h"
#include "play/GamePlayScene.h"
#include "play/Progress.h"

namespace budge {
namespace {

constexpr float effectDelay = 1.0f;

/// How a display announces a new record: another caption, on a blinking plate.
struct RecordEffect {
    const char* caption;
    const char* plate;
    const char* litPlate;

    void start(engine::Sprite& captionSprite, engine::Sprite& plateSprite) const {
        captionSprite.setPicture(caption);
        plateSprite.alternate(plate, litPlate, 0.2f);
    }
};

constexpr RecordEffect moveEffect{"gameMoveLabelNew.png", "label_move_button.png",
                                  "label_move_button_s.png"};
constexpr RecordEffect timeEffect{"gameTimeLabelNew.png", "label_time_button.png",
                                  "label_time_button_s.png"};

} // namespace

void GamePlayScene::preloadRecordEffects() {
    for (const RecordEffect& effect : {moveEffect, timeEffect}) {
        preload(effect.caption);
        preload(effect.litPlate);
    }
}

void GamePlayScene::clearScoreSaved() {
    if (moveCount < saved().getScoreMove(currentStage)) {
        saved().changeScoreMove(moveCount, currentStage);
        // The total is summed after the save, so a new record in the first set is already in it.
        NativeManager::sendScore(std::to_string(moveScoreTotal()));
        // holdsMoveMedal reads the saved record, so this too must follow the save. AlreadyHeld is
        // left alone, and a better count then earns no second medal.
        if (moveMedalState == MoveMedalState::None && holdsMoveMedal(currentStage))
            moveMedalState = MoveMedalState::JustEarned;
        after(effectDelay, bound(&GamePlayScene::clearedHiScoreEffect_Move));
    }
    if (elapsedSeconds < saved().getScoreTime(currentStage)) {
        saved().changeScoreTime(elapsedSeconds, currentStage);
        after(effectDelay, bound(&GamePlayScene::clearedHiScoreEffect_Time));
    }
}

void GamePlayScene::clearedHiScoreEffect_Move() {
    moveEffect.start(*moveLabelSprite, *moveButtonSprite);
}

void GamePlayScene::clearedHiScoreEffect_Time() {
    timeEffect.start(*timeLabelSprite, *timeButtonSprite);
}

} // namespace budge
