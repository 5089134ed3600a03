/*
 * Chooses pictures by stage and adds the controls that the play and select screens share. Except
 * for the plain boards, the choice turns on the stage's set; the second set has one trophy for all
 * its stages, the first a trophy for each. No state is kept here: names go back to the caller, and
 * nodes are added to the screen it passes.
 */
#include "play/StageScreen.h"

#include "app/Text.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "rules/Stages.h"

namespace budge {

using namespace engine;

std::string plainBoardPicture(int index) {
    const bool known = index >= 0 && index < plainBoardCount;
    // Index 0 gives picture 03 and index 4 gives 07; number 02 is the first set's grid.
    return known ? formatted("gamePlay_backGround_%02d.png", index + 3) : gridBoardPicture(1);
}

std::string gridBoardPicture(int stage) {
    return inSecondSet(stage) ? "gamePlay_backGround_red.png" : "gamePlay_backGround_02.png";
}

std::string doorPicture(int stage) {
    return inSecondSet(stage) ? "clear_door_image_sp.png" : "clear_door_image.png";
}

std::string stageNumberPicture(int stage) {
    // Stage 51 shows as 1 and stage 70 as 20, so the second set reuses the first set's labels.
    return formatted("label_number_%d.png",
                     inSecondSet(stage) ? stage - firstSetStageCount : stage);
}

std::string trophyPicture(int stage) {
    return inSecondSet(stage) ? "trofy.png" : formatted("clear_fruit_%02d.png", stage);
}

std::string deskTrophyPicture(int stage) {
    return inSecondSet(stage) ? "trofy_mini.png" : formatted("clear_fruit_desk_%02d.png", stage);
}

void addCornerButton(Node& screen, const char* icon, Vec2 place, int z,
                     std::function<void()> onPress) {
    addButton(screen, pressable("home_button.png"), place, z, std::move(onPress));
    if (icon)
        addSprite(screen, icon, place, z);
}

Label& addTimeFigures(Node& screen, const std::string& text, int z) {
    return addLabel(screen, text, {{boldFont, 32}, white, anchors::right}, {115, 278}, z);
}

Label& addMoveFigures(Node& screen, const std::string& text, int z) {
    return addLabel(screen, text, {{boldFont, 40}, white, anchors::bottom}, {568, 251}, z);
}

} // namespace budge
