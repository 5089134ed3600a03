/*
 * Fills the select screen with the details of the current stage: records, medals, trophy, number
 * and a preview of its pieces. `readPlist` runs the other methods and needs `currentStage` set
 * first. The look drawn for a piece is saved as well as shown.
 */
#include "app/SavedDataHandler.h"
#include "app/Text.h"
#include "menus/GameSelectScene.h"
#include "menus/ParrotChoice.h"
#include "play/BirdClass.h"
#include "play/GameData.h"
#include "play/Progress.h"
#include "play/StageScreen.h"

namespace budge {

void StageSelect::readPlist() {
    stageBlocks = readStage(currentStage);
    // The records come first: they read the move targets, and a damaged file must end the game
    // before any look is saved.
    scoreLabelSet();
    initBirdBlock();
    cakeDeskSet();
    stageNumberLabel->setPicture(stageNumberPicture(currentStage));
}

void StageSelect::initBirdBlock() {
    for (int index = 0; const StageBlock& block : stageBlocks) {
        const int code = chooseBirdCode(block.shape, currentStage, clearedStageCount);
        // The code is saved under the block's place in `stageBlocks`, counted from 0, so the order
        // of the blocks is part of what is saved.
        saved().saveSelectBird(code, index++);
        add<BirdClass>(previewZ, block.anchor, code).tag = previewTag;
    }
}

void StageSelect::cakeDeskSet() {
    deskTrophy->setPicture(deskTrophyPicture(currentStage));
}

void StageSelect::scoreLabelSet() {
    clearMedal->opacity = isStageCleared(currentStage) ? engine::opaque : 0;
    moveMedal->opacity = holdsMoveMedal(currentStage) ? engine::opaque : 0;
    bestMovesLabel->setText(std::to_string(saved().getScoreMove(currentStage)));
    bestTimeLabel->setText(clockText(saved().getScoreTime(currentStage)));
}

} // namespace budge
