#include "play/DragPose.h"
#include "play/GamePlayScene.h"
#include "rules/BoardGeometry.h"

namespace budge {

using engine::Vec2;

namespace {

/// A blocked piece gives a little, so that the player feels it bump.
constexpr float dragOvershoot = 2;

float clampDrag(float wanted, float start, SlideLimits limits) {
    const float backward = cellSize * static_cast<float>(limits.backward);
    const float forward = cellSize * static_cast<float>(limits.forward);
    if (wanted < start - backward)
        return start - (backward + dragOvershoot);
    if (wanted > start + forward)
        return start + (forward + dragOvershoot);
    return wanted;
}

} // namespace

/// Only the sprite moves. The board changes at the drop, so the limits hold for the whole drag.
void GamePlayScene::dragAlong(DragAxis axis, Vec2 location) {
    if (isCleared || !selectedBird)
        return;
    BirdClass& bird = *selectedBird;
    if (showsDragPose(bird.birdCode(), axis)) {
        bird.show(BirdFrame::dragPosePicture);
        bird.stopStepping();
    }

    const auto coordinate = axis == DragAxis::Horizontal ? &Vec2::x : &Vec2::y;
    const SlideLimits limits = slideLimits(collisionArray, bird.shape(), bird.anchorCell(), axis);
    Vec2 place = selectedBirdStartPos;
    place.*coordinate = clampDrag((location - grabOffset).*coordinate, place.*coordinate, limits);
    bird.birdSprite->position = place;
    dragAxis = axis;
}

} // namespace budge
