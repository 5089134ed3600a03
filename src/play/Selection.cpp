/*
 * Finds the piece under a new touch, notes the positions that the drag starts from and plays the
 * piece's voice. The voice waits until the search is over, so only the piece finally chosen is
 * heard.
 */
#include "app/Sound.h"
#include "play/GamePlayScene.h"
#include "rules/BoardGeometry.h"

namespace budge {

using namespace engine;

namespace {

constexpr std::array chirps{"bard_voice_04.wav", "bard_voice_05.wav", "PageE@16.wav"};
constexpr const char* squawk = "bard_voice_kibatan.wav";
constexpr const char* wingFlap = "habataki.wav";

const char* touchVoice(BlockShape shape) {
    switch (shape) {
    case BlockShape::WidthLong:
        return chirps.back();
    case BlockShape::HeightLong:
        return squawk;
    case BlockShape::Cross:
        return wingFlap;
    default:
        // The last chirp, which WidthLong has to itself above, is in this draw as well.
        return chirps[randomBelow(chirps.size())];
    }
}

} // namespace

void GamePlayScene::preloadTouchVoices() {
    for (const char* voice : {chirps[0], chirps[1], chirps[2], squawk, wingFlap})
        audio().preloadEffect(voice);
}

void GamePlayScene::touchBlock(Vec2 location) {
    if (isCleared)
        return;
    // Cleared first, so that a touch on an empty place leaves no piece in hand.
    selectedBird = nullptr;
    // On the edge between two pieces, the later one wins.
    for (BirdClass* bird : birds) {
        if (!hitsPiece(bird->shape(), bird->birdSprite->boundingBox(), location))
            continue;
        // A Zero piece cannot be picked up, and touching it ends the search without a voice.
        if (bird->shape() == BlockShape::Zero)
            return;
        selectedBird = bird;
        selectedBirdStartPos = bird->birdSprite->position;
        touchStartPos = location;
        grabOffset = truncated(location - selectedBirdStartPos);
        if (keepsIdlePose(bird->shape()))
            bird->show(BirdFrame::restPicture);
    }
    if (selectedBird && saved().getSoundOnOff())
        audio().playEffect(touchVoice(selectedBird->shape()));
}

} // namespace budge
