/*
 * Runs both stage select screens, which differ only in the StageSet they pass in. The constructor
 * lays out board, displays and controls and then calls readPlist for the current stage; turnPage
 * changes currentStage and calls it again. Presses that act go through acceptPress, which lets one
 * through and blocks the rest until the buttons are enabled again. Starting a stage fades the
 * controls out and, once the animation ends, saves the stage and moves to play.
 */
#include "menus/GameSelectScene.h"

#include "app/NativeCodeAst.h"
#include "app/Sound.h"
#include "menus/GameSelectList.h"
#include "menus/HelloWorld.h"
#include "play/GamePlayScene.h"
#include "play/Progress.h"
#include "play/StageScreen.h"
#include "play/Stars.h"

#include <utility>

namespace budge {

using namespace engine;

namespace {

constexpr int cloudZ = -5;
constexpr int plainBoardZ = 1;
constexpr int doorZ = 2;
constexpr int startZ = 3;
constexpr int pagingZ = 4;
constexpr int frameZ = 5;
constexpr int starsZ = 7;
constexpr int recordsZ = 11;
constexpr int deskZ = 17;

constexpr int rightPagingTag = 1000;
constexpr int leftPagingTag = 1001;
constexpr int upperCaptionTag = 1002;
constexpr int lowerCaptionTag = 1003;

constexpr Vec2 startPlace = fromCentre(0, 70);
constexpr float startEffectSeconds = 0.4f;

// A stored stage outside the set falls back to the set's first. The title screen stores 1, so from
// there the second set opens on its own first stage.
int openingStage(StageSet set) {
    const int stored = saved().getLastStageNumbered();
    return stored >= set.firstStage && stored <= set.lastStage ? stored : set.firstStage;
}

void addStartStars(Node& screen) {
    auto pink = stars::explosion(30, {150, 300}, 10, 50, {0.9f, 0.5f, 0.9f, 1});
    pink.radialAcceleration = {100, 100};
    screen.add<Particles>(starsZ, stars::firstPicture, pink, fromCentre(-20, 80));

    auto yellow = stars::explosion(50, {50, 200}, 50, 5, {0.9f, 1, 0.3f, 1});
    yellow.radialAcceleration = {10, 10};
    screen.add<Particles>(starsZ, stars::firstPicture, yellow, fromCentre(20, 60));
}

} // namespace

// The budge:: prefix is needed because the member clearedStageCount hides the function of that
// name. The sprites and labels are made before readPlist runs, since turnPage later reuses them
// for other stages.
StageSelect::StageSelect(StageSet stageSet)
    : set(stageSet), clearedStageCount(budge::clearedStageCount()),
      currentStage(openingStage(stageSet)) {
    // Drawn once for the life of the screen: the number shown is also the number saved below, and
    // turning pages does not change it.
    const int plainBoard = randomBelow(plainBoardCount);
    AstExt::NativeCodeAst::hideAst();
    addBoard(plainBoard);
    addDisplays();
    addStartControls();
    readPlist();
    saved().saveSelectBackGroundNumber(plainBoard);

    // The stage list and this screen lead to each other without stopping the music, so it is
    // started only when none is playing; otherwise each visit would begin the tune again.
    if (musicIsOn() && !audio().isMusicPlaying())
        audio().playMusic("Small_World.mp3", Playback::Loop);
}

void StageSelect::addBoard(int plainBoard) {
    addSprite(*this, "gamePlay_backGround_Cloud.png", places::cloud, cloudZ);
    gridOverlay = &addSprite(*this, gridBoardPicture(currentStage), centre);
    boardBackground = &addSprite(*this, plainBoardPicture(plainBoard), centre, plainBoardZ);
    // Lies unseen above the grid board until pressGameStartBtn fades it in.
    boardBackground->opacity = 0;
    addSprite(*this, doorPicture(currentStage), places::door, doorZ);
    addSprite(*this, "gamePlay_backGround_01.png", centre, frameZ);
}

void StageSelect::addDisplays() {
    addSprite(*this, "label_stage.png", places::heading, frameZ);
    stageNumberLabel = &addSprite(*this, stageNumberPicture(currentStage), places::heading, frameZ);

    // Without a list the corner button gets a null picture, and pressListBtn turns its presses
    // down as well.
    const char* listIcon = set.hasStageList ? "gameListBtn.png" : nullptr;
    addCornerButton(*this, "gameHomeBtn.png", places::leftButton, frameZ,
                    [this] { pressBackBtn(); });
    addCornerButton(*this, listIcon, places::rightButton, frameZ, [this] { pressListBtn(); });

    addButton(*this, unchanging("label_time_button.png"), places::timePlate, frameZ, pressTimeBtn);
    addSprite(*this, "gameTimeLabel.png", places::timePlate, frameZ);
    addButton(*this, unchanging("label_move_button.png"), places::movePlate, frameZ, pressMoveBtn);
    addSprite(*this, "gameMoveLabel.png", places::movePlate, frameZ);

    bestTimeLabel = &addTimeFigures(*this, "", recordsZ);
    bestMovesLabel = &addMoveFigures(*this, "", recordsZ);
    clearMedal = &addSprite(*this, "medal.png", places::clearMedal, recordsZ);
    moveMedal = &addSprite(*this, "medal.png", places::moveMedal, recordsZ);
    deskTrophy = &addSprite(*this, deskTrophyPicture(currentStage), places::deskTrophy, deskZ);
}

void StageSelect::addStartControls() {
    startBackRect = &addSprite(*this, "gameSelectBackRect.png", fromCentre(0, 67), doorZ);
    startBackRect->opacity = 100;
    startMenu = &addButton(*this, pressable("gamePlayStartRectBtn.png"), startPlace, startZ,
                           [this] { pressGameStartBtn(); });

    const auto addPaging = [this](const char* picture, float x, std::function<void()> onPress) {
        return &addButton(*this, pressable(picture), fromCentre(x, 70), pagingZ,
                          std::move(onPress));
    };
    // The tags given here and below are how pressGameStartBtn finds these four controls to fade
    // them, so each must stay in place and keep its tag.
    addPaging("gameSelectBtnRight.png", 260, [this] { pressSelectBtnRight(); })->tag =
        rightPagingTag;
    addPaging("gameSelectBtnLeft.png", -260, [this] { pressSelectBtnLeft(); })->tag = leftPagingTag;
    addSprite(*this, "gamePlayStartBtnLabel_01.png", fromCentre(0, 130), frameZ).tag =
        upperCaptionTag;
    addSprite(*this, "gamePlayStartBtnLabel_02.png", startPlace, frameZ).tag = lowerCaptionTag;
}

// Returns the old value and clears the flag in one step, so the first press gets true and later
// ones false. Only turnPage enables the buttons again; the other presses lead off this screen.
bool StageSelect::acceptPress() {
    return std::exchange(buttonsEnabled, false);
}

void StageSelect::pressBackBtn() {
    if (!acceptPress())
        return;
    playSound(sounds::pop);
    audio().stopMusic();
    returnToTitle();
}

void StageSelect::pressListBtn() {
    // The set is tested first on purpose: the other way round, a press in a set with no list would
    // use up acceptPress and leave all buttons dead.
    if (!set.hasStageList || !acceptPress())
        return;
    playSound(sounds::beep);
    // Lets the select screen reopen on this stage after a visit to the list.
    saved().saveLastPlayedStageNumber(currentStage);
    replaceScene(crossFade(0.3f), GameSelectList::scene());
}

void StageSelect::turnPage(int stages, const char* effect) {
    if (!acceptPress())
        return;
    playSound(effect);
    const int count = set.lastStage - set.firstStage + 1;
    // Wraps round at both ends. In stages 1 to 50, a step right from 50 gives 1 + (49 + 1 + 50) %
    // 50 = 1, and a step left from 1 gives 1 + (0 - 1 + 50) % 50 = 50. Without the added count the
    // remainder would be -1 and the stage 0.
    currentStage = set.firstStage + (currentStage - set.firstStage + stages + count) % count;
    // The old stage's preview has to go before readPlist sets up the new one, or the two would lie
    // on top of each other.
    removeChildrenByTag(previewTag);
    readPlist();
    // The short wait keeps quick taps from turning several pages at once.
    after(0.2f, [this] { btnPushedBool(); });
}

/// The controls melt away, and what is left is the first frame of play.
void StageSelect::pressGameStartBtn() {
    if (!acceptPress())
        return;
    startMenu->opacity = 0;
    // With a stored value of 0 the plain board takes the grid's place; with another value the grid
    // stays as it is.
    if (saved().getGridSelectedBool() == 0) {
        boardBackground->run(fadeIn(startEffectSeconds));
        gridOverlay->run(fadeOut(startEffectSeconds));
    }
    // A copy of the button stretches and fades in place of the hidden one and also serves as the
    // timer: 0.4 seconds of effect and 1.5 of delay, so play begins after about 1.9 seconds, when
    // the other fades are long done.
    addSprite(*this, "gamePlayStartRectBtn_s.png", startPlace, startZ)
        .run(sequence(together(scaleTo(startEffectSeconds, {1, 4}), fadeOut(startEffectSeconds)),
                      delay(1.5f), call([this] { pressGameStart(); })));
    startBackRect->run(fadeOut(startEffectSeconds));
    for (const int control : {rightPagingTag, leftPagingTag, upperCaptionTag, lowerCaptionTag})
        childByTag(control)->run(fadeOut(startEffectSeconds));
    addStartStars(*this);

    if (musicIsOn())
        audio().playMusic("soundlogo19.mp3", Playback::Once);
}

void StageSelect::pressGameStart() {
    saved().saveLastPlayedStageNumber(currentStage);
    // A fade of no length, as the controls have already gone and the picture should pass straight
    // into play.
    replaceScene(fade(0), GamePlayScene::sceneWithGameModeTag(tagOfStage(currentStage)));
}

} // namespace budge
