/*
 * Puts the first set's stages on one large sheet and lets the player drag it, tap a cell or leave.
 * Cells, medals, records and two of the buttons are children of the sheet, so moving the sheet
 * moves them all. A touch passes through touchStageList, moveList and touchEndList, which share
 * one grip; the last decides whether it was a tap and on which stage. Every way out sets
 * leavingScene, so that only the first one acts.
 */
#include "menus/GameSelectList.h"

#include "app/Sound.h"
#include "app/Text.h"
#include "menus/GameSelectScene.h"
#include "menus/HelloWorld.h"
#include "play/Motions.h"
#include "play/Progress.h"
#include "play/StageScreen.h"

#include <utility>

namespace budge {

using namespace engine;

namespace {

constexpr int touchZ = -5;
constexpr int sheetZ = 1;
constexpr int frameZ = 5;
constexpr int buttonZ = 6;
constexpr int cellZ = 10;
constexpr int recordsZ = 11;

/// The sheet's upper-left corner when it shows the first stage, and when it shows the last.
constexpr Vec2 sheetStart{-70, 960};
constexpr Vec2 sheetEnd{-1320, 2230};

constexpr int rowCount = 10;
constexpr Size listCell{362, 188};
constexpr float cellGap = 17;
constexpr float tapSlack = 7;
constexpr float tappedCellOpacity = 100;

/// From the first cell to this stage's. The stages run down the columns.
Vec2 cellOffset(int stage) {
    // Stage 10 is column 0, row 9, and stage 11 is column 1, row 0, which gives an offset of {379,
    // 0}. Rows go down by negative y, 205 points apart.
    const int column = (stage - 1) / rowCount;
    const int row = (stage - 1) % rowCount;
    return {static_cast<float>(column) * (listCell.width + cellGap),
            static_cast<float>(-row) * (listCell.height + cellGap)};
}

TextStyle figures(int size) {
    return {{"AppleGothic", size}, {20, 20, 20}, anchors::right};
}

} // namespace

GameSelectList::GameSelectList() {
    gameSelectListLayer = &add<GameSelectListLayer>(touchZ);
    reveal(addSprite(*this, "stageListLabel.png", places::heading, buttonZ), fadeIn(0.5f));
    addSprite(*this, "gamePlay_backGround_list.png", centre, frameZ);

    // The sheet scrolls right off the screen with its cells trailing it, over a twin that stays.
    const auto addFoundation = [this](const char* picture, int z) {
        return &addSprite(*this, picture, anchors::upperLeft, sheetStart, z);
    };
    listSheet = addFoundation("stageSelectListFoundation_harf01.png", sheetZ);
    addFoundation("stageSelectListFoundation_harf02.png", sheetZ - 1);
    setStageList_iPad();

    addCornerButton(*this, "gameHomeBtn.png", places::leftButton, buttonZ,
                    [this] { pressBackBtn(); });
    addCornerButton(*this, "list_button_peke.png", places::rightButton, buttonZ,
                    [this] { pressListBtn(); });

    // Children of the sheet, so these two scroll away with it, and their places are in the sheet's
    // own coordinates.
    addButton(*listSheet, pressable("score_button.png"), {302, 1054}, buttonZ,
              [this] { pressScoreBtn(); });
    addButton(*listSheet, pressable("move_button.png"), {110, 1054}, buttonZ,
              [this] { pressMoveBtn(); });
}

void GameSelectList::setStageList_iPad() {
    Node& sheet = *listSheet;
    for (int stage = 1; stage <= firstSetStageCount; ++stage) {
        const bool cleared = isStageCleared(stage);
        // In the sheet's own coordinates: stage 1 lies at {75, 1024} and stage 11 at {454, 1024}.
        // A change here needs the matching change to the touch area in touchEndList.
        const Vec2 corner = Vec2{75, 1024} + cellOffset(stage);
        const std::string picture = formatted(cleared ? "list_Image_%d.png" : "L_%d.png", stage);
        // The tag is how touchEndList finds the tapped cell's picture again.
        addSprite(sheet, picture, anchors::upperLeft, corner, cellZ).tag = stage;
        if (cleared)
            addSprite(sheet, "medal.png", corner + Vec2{246, -156}, recordsZ);
        if (holdsMoveMedal(stage))
            addSprite(sheet, "medal.png", corner + Vec2{312, -156}, recordsZ);

        const std::string time = clockText(saved().getScoreTime(stage));
        const std::string moves = std::to_string(saved().getScoreMove(stage));
        addLabel(sheet, time, figures(20), corner + Vec2{350, -66}, recordsZ);
        addLabel(sheet, moves, figures(22), corner + Vec2{350, -108}, recordsZ);
    }
}

// Begins a drag. The same grip then works out the sheet's place in moveList and tells a tap from a
// drag in touchEndList.
void GameSelectList::touchStageList(Vec2 location) {
    grip.take(location, *listSheet);
}

void GameSelectList::moveList(Vec2 location) {
    // The sheet's start has the greatest x but the least y, so the bounds mix the two corners: x
    // stays within -1320 to -70 and y within 960 to 2230.
    listSheet->position =
        grip.pull(location, {sheetEnd.x, sheetStart.y}, {sheetStart.x, sheetEnd.y});
}

void GameSelectList::touchEndList(Vec2 location) {
    if (leavingScene || !grip.isTap(location, tapSlack))
        return;
    for (int stage = 1; stage <= firstSetStageCount; ++stage) {
        // Measured on the screen from the sheet's current corner, so it holds however far the
        // sheet has been dragged. At the start, stage 1 covers 362 by 188 points from {0, 702}. A
        // tap in the gap between cells matches no stage and does nothing.
        const Rect cell{listSheet->position + Vec2{70, -258} + cellOffset(stage), listCell};
        if (!cell.contains(location))
            continue;
        leavingScene = true;
        playSound(sounds::beep);
        listSheet->childByTag(stage)->opacity = tappedCellOpacity;
        // Must be saved before the select scene is made, because that scene picks its opening
        // stage from the saved number.
        saved().saveLastPlayedStageNumber(stage);
        replaceScene(fade(0.5f), GameSelectScene::scene());
        return;
    }
}

void GameSelectList::pressBackBtn() {
    // The exchange sets the flag and hands back its old value, so a second press during the fade
    // stops here.
    if (std::exchange(leavingScene, true))
        return;
    playSound(sounds::pop);
    audio().stopMusic();
    returnToTitle();
}

// Saves no stage, so the select screen opens on the one saved before. The music is left playing
// across the change.
void GameSelectList::pressListBtn() {
    if (std::exchange(leavingScene, true))
        return;
    playSound(sounds::beep);
    replaceScene(crossFade(0.3f), GameSelectScene::scene());
}

// Stays on this screen, so leavingScene is left alone and the cells can still be tapped
// afterwards.
void GameSelectList::pressMoveBtn() {
    listSheet->run(exponentialOut(moveTo(0.7f, sheetEnd)));
}

} // namespace budge
