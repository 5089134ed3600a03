#include "play/GameData.h"
#include "play/GamePlayScene.h"
#include "play/Progress.h"
#include "play/StageScreen.h"

namespace budge {
namespace {

/// The look that the select screen chose, unless the saved code does not suit the entry: a piece
/// must never move as one shape over a grid that is marked for another.
int suitableCode(int storedCode, const StageBlock& block) {
    const bool suits =
        isBirdCode(storedCode) && (block.shape ? blockShapeOf(storedCode) == block.shape
                                               : inField(*blockShapeOf(storedCode), block.anchor));
    return suits ? storedCode : firstBirdCodeOf(block.shape.value_or(BlockShape::Square));
}

} // namespace

void GamePlayScene::readPlist() {
    stageBlocks = readStage(currentStage);
    initBirdBlock();

    addSprite(*this, deskTrophyPicture(currentStage), places::deskTrophy, deskZ);
    if (isStageCleared(currentStage))
        addSprite(*this, "medal.png", places::clearMedal, deskZ);
    if (holdsMoveMedal(currentStage)) {
        moveMedalState = MoveMedalState::AlreadyHeld;
        addSprite(*this, "medal.png", places::moveMedal, deskZ);
    }
}

void GamePlayScene::initBirdBlock() {
    initCollisionArray();
    for (int index = 0; const StageBlock& block : stageBlocks) {
        if (block.shape)
            collisionArray.mark(*block.shape, block.anchor);
        const int code = suitableCode(saved().getSelectBird(index++), block);
        birds.push_back(&add<BirdClass>(0, block.anchor, code));
    }
}

} // namespace budge
