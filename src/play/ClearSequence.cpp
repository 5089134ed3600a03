/*
 * Plays the celebration when a stage is cleared and keeps the result. `gameClear` stops the clock,
 * saves, and starts a white flash; at its brightest the scenery is changed, and after it the
 * result panel comes in. `clearState` stays `Busy` until the panel has settled, then says what
 * comes next. Pictures and music are loaded beforehand by `preloadClear`.
 */
#include "app/LocalizedString.h"
#include "app/NativeCodeAst.h"
#include "app/Sound.h"
#include "app/Text.h"
#include "engine/ColorLayer.h"
#include "play/GamePlayScene.h"
#include "play/Motions.h"
#include "play/StageScreen.h"

namespace budge {

using namespace engine;

namespace {

// The celebration lies over the pieces and under the frame.
constexpr int skyZ = 4;
constexpr int tableZ = 5;
constexpr int heroZ = 6;
constexpr int bandZ = 7;
constexpr int scoreZ = 8;

constexpr const char* jingle = "gameclear_cute.mp3";
constexpr const char* sky = "gameClear_backGround_01.png";
constexpr const char* table = "gameClear_backGround_02.png";
constexpr const char* hero = "clear_bird_chara_big.png";
constexpr const char* circle = "clear_circle_effect.png";
constexpr const char* plateShadow = "clear_plate_shadow.png";
constexpr const char* firstSun = "clear_sun_effect_01.png";
constexpr const char* secondSun = "clear_sun_effect_02.png";
constexpr const char* spotlight = "clear_spotlight_effect.png";
constexpr const char* deskParrot = "clear_bird_chara_mini_01.png";
constexpr const char* deskParrotPecking = "clear_bird_chara_mini_02.png";
constexpr const char* band = "clear_score_background_01.png";
constexpr const char* finishText = "clear_score_finish_text.png";
constexpr const char* scorePanel = "clear_score_time_move_text.png";

/// Every ten stages of the first set have a plate of their own.
std::string platePicture(int stage) {
    // The division drops the remainder, so stage 10 gives (10 - 1) / 10 * 10 = 0 and
    // "clear_plate_0_10.png", and stage 11 gives "clear_plate_10_20.png". The second set borrows
    // the first plate's name, and the plate is then kept invisible.
    const int tens = inSecondSet(stage) ? 0 : (stage - 1) / 10 * 10;
    return formatted("clear_plate_%d_%d.png", tens, tens + 10);
}

Action glideTo(Vec2 position) {
    return easeOut(7, moveTo(5, position));
}

Action bounceTo(Vec2 position) {
    return bounceOut(moveTo(1, position));
}

/// The beams are soft, so their pictures are half size: in full they would take longer to load than
/// all the rest of the stage.
void addSun(Node& screen, const char* picture, Action halfTurn) {
    auto& sun = addSprite(screen, picture, {440, 72}, skyZ);
    sun.scale = {2, 2};
    sun.run(forever(std::move(halfTurn)));
}

// Puts a sprite just out of sight: one 400 wide has its middle 200 beyond the edge. Its height is
// already that of the centre, so `bounceTo(centre)` moves it straight sideways.
Sprite& addBeyondRightEdge(Node& screen, const char* picture) {
    auto& sprite = addSprite(screen, picture, centre, scoreZ);
    sprite.position.x = designSize.width + sprite.size().width / 2;
    return sprite;
}

} // namespace

/// Whatever the clear needs is read with the stage, so that the celebration never stutters.
void GamePlayScene::preloadClear() {
    for (const char* picture :
         {sky, table, hero, circle, plateShadow, firstSun, secondSun, spotlight, deskParrot,
          deskParrotPecking, band, finishText, scorePanel})
        preload(picture);
    preload(platePicture(currentStage));
    preloadRecordEffects();
    preloadRewards();
    audio().preloadMusic(jingle);
    // The first lookup reads the strings file.
    languageProbe(LocalizedString);
}

void GamePlayScene::gameClear() {
    // A second call must not save again or start a second flash. `dragAlong` reads the same flag,
    // so no piece can be dragged from here on.
    if (isCleared)
        return;
    isCleared = true;
    clearState = ClearState::Busy;
    // Freezes `elapsedSeconds`, which the result panel shows later. The winning move is already in
    // `moveCount`, because the drop counts it before it calls `gameClear`.
    stopStepping();

    clearDoor->run(moveTo(1, clearDoor->position + Vec2{clearDoor->size().width, 0}));
    add<ColorLayer>(flashZ, white, 0).run(clearSequence());

    clearScoreSaved();
    // The old value has to be read before it is overwritten: it alone tells a first clear from a
    // repeat, and so decides whether a new parrot comes next.
    if (saved().getStageCleaed(currentStage) == 0) {
        saved().changeStageCleared(1, currentStage);
        firstClear = true;
    }
}

/// Runs on the white flash, which hides the change of scenery.
Action GamePlayScene::clearSequence() {
    const auto changeScenery = [this] {
        block_clear_effect();
        cake_Sprite_set();
        cake_Sprite_DeskSet();
        bird_Sprite_DeskSet();
    };
    const auto showResults = [this] {
        medalGetEffect();
        Block_Finish_Text();
    };
    // The white is full after 0.2 + 0.5 = 0.7 seconds, and that is when the scenery changes. The
    // results follow at 0.7 + 0.5 + 0.5 = 1.7 seconds.
    return sequence(delay(0.2f), fadeIn(0.5f), call(changeScenery), fadeOut(0.5f), delay(0.5f),
                    call(showResults));
}

void GamePlayScene::block_clear_effect() {
    addSprite(*this, sky, centre, skyZ);
    addSun(*this, firstSun, rotateBy(5, 180));
    addSun(*this, secondSun, rotateBy(6, -180));

    addSprite(*this, table, centre, tableZ);
    // One round takes 1.5 seconds: the circle vanishes, waits a second and grows to three times
    // its size. After three rounds it stays at that size.
    addSprite(*this, circle, {360, 628}, tableZ)
        .run(repeat(3, sequence(setScale(0), delay(1), scaleTo(0.5f, 3))));
    addSprite(*this, plateShadow, {720, 378}, tableZ).run(glideTo({240, 378}));
    auto& plate = addSprite(*this, platePicture(currentStage), {720, 438}, tableZ);
    plate.rotation = 20;
    plate.opacity = inSecondSet(currentStage) ? 0 : opaque;
    plate.run(glideTo({230, 438}));

    addSprite(*this, hero, {620, 668}, heroZ).run(glideTo({440, 628}));
    addSprite(*this, spotlight, {320, 635}, heroZ).opacity = 150;
}

void GamePlayScene::bird_Sprite_DeskSet() {
    if (musicIsOn())
        audio().playMusic(jingle, Playback::Once);
    addSprite(*this, deskParrot, {480, 202}, displayZ)
        .alternate(deskParrot, deskParrotPecking, 0.5f);
}

void GamePlayScene::Block_Finish_Text() {
    reveal(addSprite(*this, band, centre, bandZ), popIn(0));

    auto& panel = addBeyondRightEdge(*this, scorePanel);
    const TextStyle figures{{boldFont, 40}, white, anchors::right};
    // The figures are children of the panel, so they travel in with it.
    addLabel(panel, clockText(elapsedSeconds), figures, {306, 110});
    addLabel(panel, std::to_string(moveCount), figures, {300, 50});
    // The panel starts after 1.5 seconds, just when the finish text below has bounced in for 1
    // second, waited 0.5 and begins to leave. The state changes only at 1.5 + 1 + 0.8 = 3.3
    // seconds.
    panel.run(sequence(delay(1.5f), call(astShow), bounceTo(centre), delay(0.8f),
                       call(bound(&GamePlayScene::clear_end_bool_change))));

    addBeyondRightEdge(*this, finishText)
        .run(sequence(bounceTo(centre), delay(0.5f), bounceTo({-400, centre.y})));
}

void GamePlayScene::astShow() {
    if (languageProbe(LocalizedString))
        AstExt::NativeCodeAst::showAst();
}

void GamePlayScene::clear_end_bool_change() {
    clearState = firstClear ? ClearState::NewParrotNext : ClearState::SelectNext;
}

void GamePlayScene::pressBackSelect() {
    leaveForStageSelect(1.0f);
}

} // namespace budge
