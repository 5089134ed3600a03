/*
 * Maps touches to the operations of GamePlayScene, which keeps the state of the drag; here only
 * the finger's id is kept. A new touch abandons the drag still open, becomes the finger that
 * counts and picks a piece. Its moves then drag that piece along one axis, and its end drops it.
 */
#include "play/GameSceneLayer.h"

#include "play/GamePlayScene.h"

#include <cmath>

namespace budge {

using namespace engine;

namespace {

/// How far a finger must go before it counts as a drag.
constexpr float dragThreshold = 24;

// Vertical is tested first, so a travel of (40, 30) is Vertical; a travel of exactly 24 is still
// None.
DragAxis axisOf(Vec2 travel) {
    if (std::abs(travel.y) > dragThreshold)
        return DragAxis::Vertical;
    return std::abs(travel.x) > dragThreshold ? DragAxis::Horizontal : DragAxis::None;
}

} // namespace

bool GameSceneLayer::touchBegan(const Touch& touch) {
    GamePlayScene& play = *GamePlayScene::sharedScene();
    // Comes before touchBlock, which clears selectedBird and would lose the piece in hand.
    play.abandonDrag();
    selectingTouch = touch.id;
    play.touchBlock(touch.location);
    return true;
}

void GameSceneLayer::touchMoved(const Touch& touch) {
    if (touch.id != selectingTouch)
        return;
    GamePlayScene& play = *GamePlayScene::sharedScene();
    const DragAxis axis = play.dragAxis != DragAxis::None
                              ? play.dragAxis
                              : axisOf(touch.location - play.touchStartPos);
    if (axis == DragAxis::Horizontal)
        play.moveBlock_X(touch.location);
    else if (axis == DragAxis::Vertical)
        play.moveBlock_Y(touch.location);
}

void GameSceneLayer::touchEnded(const Touch& touch) {
    using enum GamePlayScene::ClearState;
    GamePlayScene& play = *GamePlayScene::sharedScene();
    switch (play.clearState) {
    case Playing:
        // The finger matters only in this case; once the stage is cleared, the end of another
        // finger's touch leads on too.
        if (touch.id == selectingTouch)
            play.moveBlockCancel();
        break;
    case NewParrotNext:
        play.newParrotsEffect_iPad();
        break;
    case SelectNext:
        play.pressBackSelect();
        play.clearState = Busy;
        break;
    case Busy:
        break;
    }
}

void GameSceneLayer::touchCancelled(const Touch& touch) {
    if (touch.id == selectingTouch)
        GamePlayScene::sharedScene()->abandonDrag();
}

} // namespace budge
