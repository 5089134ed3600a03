/*
 * Builds the window for a parrot won by a first clear, or passes the clear on to SelectNext when
 * the number of cleared stages wins none. The parts animate side by side as children of
 * newParrotLayer. Two of them end in a callback: the window picture calls clear_end_bool_change,
 * and the medal calls blockMedalAction, which needs newParrotLayer to be set.
 */
#include "app/Sound.h"
#include "play/GameData.h"
#include "play/GamePlayScene.h"
#include "play/Motions.h"
#include "play/ParrotWindow.h"
#include "play/Progress.h"
#include "play/Stars.h"

#include <utility>

namespace budge {

using namespace engine;

namespace {

constexpr int parrotZ = 3;
constexpr int starsZ = 20;
constexpr int medalZ = 21;
constexpr const char* medalSound = "enter6.mp3";

} // namespace

void GamePlayScene::newParrotsEffect_iPad() {
    using namespace parrotWindow;
    // Uses up firstClear, so further taps that still find NewParrotNext build no second window.
    if (!std::exchange(firstClear, false))
        return;
    const auto parrotIndex = parrotWonAt(clearedStageCount());
    if (!parrotIndex) {
        // This tap only changes the state; it takes the next one to reach pressBackSelect.
        clearState = ClearState::SelectNext;
        return;
    }
    const Parrot& parrot = parrotOf(*parrotIndex);
    audio().preloadEffect(medalSound);

    newParrotLayer = &add<Node>(overlayZ);
    Node& window = *newParrotLayer;
    window.tag = overlayTag;

    // The callback comes after 2.2 seconds: 0.2 for the pop and 2 of waiting.
    reveal(addSprite(window, "new_parrots_window_01.png", middle),
           sequence(popIn(0.5f), delay(2), call(bound(&GamePlayScene::clear_end_bool_change))));
    reveal(addLine(window, parrot), fadeInAfter(0.5f, 0.5f));
    reveal(addSprite(window, parrot.picture, anchors::bottom, footing(parrot), parrotZ),
           fadeInAfter(0.5f, 0.5f));
    reveal(addNamePlate(window), fadeInAfter(0.6f, 0.5f));
    reveal(addName(window, parrot, LocalizedString), fadeInAfter(0.5f, 0.3f));
    if (*parrotIndex <= firstSetStageCount)
        reveal(addNumberCard(window, *parrotIndex), fadeInAfter(0.5f, 0.5f));

    // Starts unseen at 20 times its size; the callback runs on landing, so sound and stars meet
    // the medal.
    reveal(addSprite(window, "new_parrots_medal.png", fromCentre(-212, 308), medalZ),
           sequence(setScale(20), easeIn(10, together(scaleTo(0.8f, 1), fadeIn(0.8f))),
                    call(bound(&GamePlayScene::blockMedalAction))));
}

void GamePlayScene::blockMedalAction() {
    playSound(medalSound);

    auto burst = stars::fromMedal(367);
    burst.angle.value = 200;
    burst.speed = {50, 100};
    burst.life.value = 0.4f;
    burst.startSize.value = 20;
    burst.endSize = {40, 200};
    burst.endColor = {0, 0, 0, 1};
    newParrotLayer->add<Particles>(starsZ, stars::secondPicture, burst, fromCentre(-207, 313));
}

} // namespace budge
