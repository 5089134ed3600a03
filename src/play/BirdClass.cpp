/*
 * Builds a parrot piece and lets it pose from time to time. `step` counts up to a random delay and
 * starts the motion of the piece's shape; the motion shows the idle picture for a while, then
 * draws a new delay and sets the timer back to zero.
 */
#include "play/BirdClass.h"

#include "engine/platform/Platform.h"
#include "rules/BoardGeometry.h"

#include <algorithm>

namespace budge {

using namespace engine;

namespace {

constexpr int spriteZ = 20;
constexpr int idleDelayChoices = 7;
constexpr int shortestLaterIdleDelay = 3;

} // namespace

void BirdClass::birdBlockIndividual(Cell cell, int code) {
    birdBlockIndividual(code);
    // Placing moves the sprite, so the sprite must have been made first.
    placeOn(cell);
}

void BirdClass::birdBlockIndividual(int code) {
    idleDelay = randomBelow(idleDelayChoices);
    idleReady = true;

    const std::string rest = birdPictureName(code, BirdFrame::restPicture);
    birdSprite = &addSprite(*this, rest, anchors::lowerLeft, {}, spriteZ);
    // Must come before any use of `shape()`, which works out the shape from this tag.
    birdSprite->tag = code;
    birdSprite->mirrored = isDrawnMirrored(shape());

    preload(rest);
    preload(birdPictureName(code, BirdFrame::idlePosePicture));
    if (hasDragPose(shape()))
        preload(birdPictureName(code, BirdFrame::dragPosePicture));
    startStepping();
}

void BirdClass::placeOn(Cell cell) {
    gridX = cell.column;
    gridY = cell.row;
    birdSprite->position = cornerOf(cell);
}

void BirdClass::show(BirdFrame frame) {
    birdSprite->setPicture(birdPictureName(birdCode(), frame));
}

void BirdClass::step(float seconds) {
    idleTimer += seconds;
    if (idleReady && idleTimer >= static_cast<float>(idleDelay)) {
        // Stays off until the pose has ended, so that a long pose is not started again on the next
        // step.
        idleReady = false;
        startIdleMotion();
    }
}

void BirdClass::startIdleMotion() {
    // In the order of BlockShape.
    static constexpr std::array<void (BirdClass::*)(), blockShapeCount> motions{
        &BirdClass::motionBird_Square, &BirdClass::motionBird_Big,
        &BirdClass::motionBird_Width,  &BirdClass::motionBird_Width_L,
        &BirdClass::motionBird_Height, &BirdClass::motionBird_Height_L,
        &BirdClass::motionBird_L,      &BirdClass::motionBird_L_Reverse,
        &BirdClass::motionBird_L_Up,   &BirdClass::motionBird_L_Up_Reverse,
        &BirdClass::motionBird_Cross,  &BirdClass::motionBird_Block,
        &BirdClass::motionBird_Player,
    };
    (this->*motions.at(static_cast<std::size_t>(shape())))();
}

void BirdClass::holdIdlePose(float seconds) {
    const auto strikePose = [this] { show(BirdFrame::idlePosePicture); };
    const auto settle = [this] {
        if (!keepsIdlePose(shape()))
            show(BirdFrame::restPicture);
        // Only the first delay may be shorter than three seconds: from here on a draw of 1 becomes
        // 3, while a 5 stays 5.
        idleDelay = std::max(randomBelow(idleDelayChoices), shortestLaterIdleDelay);
        idleReady = true;
        // The timer has run on during the pose. Starting it afresh makes the delay count from the
        // pose's end.
        idleTimer = 0;
    };
    birdSprite->run(sequence(call(strikePose), delay(seconds), call(settle)));
}

} // namespace budge
