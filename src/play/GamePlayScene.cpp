/*
 * Sets up the play screen of one stage, runs its clock and leads back to the right select screen.
 * The constructor first turns the tag into `currentStage`, on which the later steps depend, then
 * builds board and displays, calls `readPlist`, preloads, and starts music and clock last. The
 * seconds counted in `step` are the ones that the clear later shows.
 */
#include "play/GamePlayScene.h"

#include "app/LocalizedStringLines.h"
#include "app/Text.h"
#include "engine/Runtime.h"
#include "menus/GameSelectScene.h"
#include "play/GameSceneLayer.h"
#include "play/StageMusic.h"
#include "play/StageScreen.h"

namespace budge {

using namespace engine;

namespace {

constexpr int behindBoardZ = -5;
constexpr int doorZ = 2;
constexpr float cloudCrossingSeconds = 110;

/// Two copies of the sky, side by side, drift left as one endless strip.
void addClouds(Node& screen) {
    for (const float copy : {0.0f, 1.0f}) {
        auto& cloud = addSprite(screen, "gamePlay_backGround_Cloud.png", {}, behindBoardZ);
        const Vec2 width{cloud.size().width, 0};
        const Vec2 start = cloud.position = places::cloud + width * copy;
        // Both copies move left by one width and jump back in no time. With a width of 1000, the
        // copies end at -1000 and 0 from the starting place; after the jump they stand at 0 and
        // 1000, so the view looks the same and no seam shows.
        cloud.run(forever(sequence(moveTo(cloudCrossingSeconds, start - width), moveTo(0, start))));
    }
}

} // namespace

ScenePtr GamePlayScene::sceneWithGameModeTag(GameModeTag stage) {
    return makeScene<GamePlayScene>(stage);
}

std::string GamePlayScene::LocalizedString(std::string_view key, std::string_view fallback) {
    // The type is local to this function, so no other code can ask the runtime for this same
    // reader.
    struct OwnReader : LocalizedStringLines {};
    return runtime().shared<OwnReader>().lookUp(key, fallback);
}

GamePlayScene::GamePlayScene(GameModeTag stage) : currentGameModeTag(stage) {
    gameSceneLayer = &add<GameSceneLayer>(behindBoardZ);
    // Has to precede the board and the displays, whose pictures are chosen by `currentStage`.
    stageNum();
    addBoard();
    addDisplays();
    readPlist();

    preloadTouchVoices();
    preloadClear();

    startStageMusic(currentStage);
    audio().setMusicVolume(1);
    startStepping();
}

void GamePlayScene::stageNum() {
    currentStage = stageOfTag(currentGameModeTag);
}

void GamePlayScene::addBoard() {
    // With the saved value 1 the board follows the stage; with another value it follows the saved
    // background number, whatever the stage.
    const std::string board = saved().getGridSelectedBool() == 1
                                  ? gridBoardPicture(currentStage)
                                  : plainBoardPicture(saved().getStageBackGroundNumber());
    addClouds(*this);
    boardBackground = &addSprite(*this, board, centre);
    clearDoor = &addSprite(*this, doorPicture(currentStage), places::door, doorZ);
    addSprite(*this, "gamePlay_backGround_01.png", centre, frameZ);
}

void GamePlayScene::addDisplays() {
    addSprite(*this, "label_stage.png", places::heading, displayZ);
    addSprite(*this, stageNumberPicture(currentStage), places::heading, displayZ);

    addCornerButton(*this, "gameHomeBtn.png", places::leftButton, displayZ,
                    bound(&GamePlayScene::pressBackBtn));
    addCornerButton(*this, "gameListBtn.png", places::rightButton, displayZ,
                    bound(&GamePlayScene::pressOptionBtn));

    timeButtonSprite = &addSprite(*this, "label_time_button.png", places::timePlate, displayZ);
    timeLabelSprite = &addSprite(*this, "gameTimeLabel.png", places::timePlate, displayZ);
    timeLabel = &addTimeFigures(*this, "0", displayZ);

    moveButtonSprite = &addSprite(*this, "label_move_button.png", places::movePlate, displayZ);
    moveLabelSprite = &addSprite(*this, "gameMoveLabel.png", places::movePlate, displayZ);
    moveCountLabel = &addMoveFigures(*this, "0", displayZ);
}

void GamePlayScene::step(float seconds) {
    elapsedTime += seconds;
    // The cast drops the fraction, so 59.9 still shows as 59 seconds. The sum itself is kept in
    // `elapsedTime`, so no part of a second is lost between steps.
    elapsedSeconds = static_cast<int>(elapsedTime);
    timeLabel->setText(clockText(elapsedSeconds));
}

void GamePlayScene::leaveForStageSelect(float fadeSeconds) {
    // First, or the select screen would find music playing and not start its own.
    audio().stopMusic();
    replaceScene(fade(fadeSeconds),
                 inSecondSet(currentStage) ? GameSelectScene2::scene() : GameSelectScene::scene());
}

} // namespace budge
