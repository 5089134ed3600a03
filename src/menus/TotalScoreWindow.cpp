/*
 * Shows the totals of moves and time in a window over the stage list, with a button to the
 * ranking. Opening switches the list's touches off and closing switches them on again, so the two
 * methods must stay a pair.
 */
#include "app/NativeManager.h"
#include "app/Sound.h"
#include "app/Text.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "menus/CloseArea.h"
#include "menus/GameSelectList.h"
#include "play/Motions.h"
#include "play/Progress.h"

namespace budge {

using namespace engine;

namespace {

constexpr int windowTag = 105;
constexpr TextStyle totalStyle{{boldFont, 35}, {255, 50, 100}, anchors::right};

// Hours are not padded and do not wrap into days: 3725 seconds give "1:02:05", and 360000 give
// "100:00:00".
std::string hoursText(long long seconds) {
    return formatted("%01lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

void GameSelectList::pressScoreBtn() {
    playSound(sounds::beep);
    // A finger that is resting on the sheet must not go on working it under the window.
    gameSelectListLayer->setTouchEnabled(false);
    auto& window = add<ColorLayer>(overlayZ, black, overlayShade);
    window.tag = windowTag;
    addCloseArea(window, [this] { pressScoreBtnRemove(); });

    reveal(addSprite(window, "totalScore_Window.png", centre), popIn(0));
    // The figures and the button wait for `popSeconds`, so that they do not appear before the
    // window has popped up.
    const Action afterThePop = fadeInAfter(popSeconds, 0.1f);
    reveal(addLabel(window, std::to_string(moveScoreTotal()), totalStyle, fromCentre(6, -8)),
           afterThePop);
    reveal(addLabel(window, hoursText(timeScoreTotal()), totalStyle, fromCentre(10, 90)),
           afterThePop);
    // One step above the close area, so that the button lies over it.
    reveal(addButton(window, pressable("gameCenterButton.png"), fromCentre(-80, -100),
                     closeAreaZ + 1, rankingButtonPressed),
           afterThePop);
}

void GameSelectList::pressScoreBtnRemove() {
    removeChildrenByTag(windowTag);
    gameSelectListLayer->setTouchEnabled(true);
}

void GameSelectList::rankingButtonPressed() {
    NativeManager::showScore();
}

} // namespace budge
