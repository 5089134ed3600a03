/*
 * Shows what a clear brings: a trophy that drifts in among two bursts of stars, its copy on the
 * desk, and the medals. medalGetEffect relies on state set elsewhere. It must run after
 * clearScoreSaved, which sets JustEarned, and before newParrotsEffect_iPad, which uses up
 * firstClear.
 */
#include "play/CakeClass.h"
#include "play/GamePlayScene.h"
#include "play/Motions.h"
#include "play/Stars.h"

namespace budge {

using namespace engine;

namespace {

constexpr int trophyZ = 6;
constexpr int trophyStarsZ = 7;
constexpr int medalStarsZ = 20;
constexpr const char* medal = "medal.png";

// The node must start transparent, as reveal makes it, or it would show at four times its size
// during the wait.
Action landAfter(float wait) {
    return sequence(setScale(4), delay(wait), together(scaleTo(0.5f, 1), fadeIn(1)));
}

void addMedalStars(Node& screen, Vec2 place) {
    screen.add<Particles>(medalStarsZ, stars::secondPicture, stars::fromMedal(place.x), place);
}

} // namespace

void GamePlayScene::preloadRewards() {
    preload(trophyPicture(currentStage));
    for (const char* picture : {medal, stars::firstPicture, stars::secondPicture})
        preload(picture);
}

void GamePlayScene::cake_Sprite_set() {
    auto& trophy = add<CakeClass>(trophyZ, Vec2{316, 548});
    trophy.setCake(currentGameModeTag);
    // The sprite turns inside its node while the node itself moves, both for 3 seconds.
    trophy.cakeSprite->run(rotateBy(3, -25));
    trophy.run(easeOut(10, moveTo(3, {160, 768})));

    const auto burst = [this](const char* picture, float speed) {
        add<Particles>(trophyStarsZ, picture,
                       stars::explosion(50, {speed, 1000}, 1, 100, stars::gold), centre);
    };
    burst(stars::firstPicture, 250);
    burst(stars::secondPicture, 150);
}

void GamePlayScene::cake_Sprite_DeskSet() {
    add<CakeClass>(deskZ, places::deskTrophy).setCakeDesk(currentGameModeTag);
}

void GamePlayScene::medalGetEffect() {
    if (firstClear) {
        reveal(addSprite(*this, medal, places::clearMedal, deskZ), landAfter(0));
        addMedalStars(*this, places::clearMedal);
    }
    if (moveMedalState == MoveMedalState::JustEarned) {
        reveal(addSprite(*this, medal, places::moveMedal, deskZ), landAfter(0.7f));
        // The stars wait for the medal to reach its full size: 0.7 seconds of delay plus 0.5 of
        // shrinking.
        run(sequence(delay(1.2f), call(bound(&GamePlayScene::medalGetEffect_Next))));
    }
}

void GamePlayScene::medalGetEffect_Next() {
    addMedalStars(*this, places::moveMedal);
}

} // namespace budge
