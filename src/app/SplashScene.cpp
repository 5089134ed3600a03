/*
 * Shows its picture at once and builds the title only when the two seconds are over, fading to it
 * through white.
 */
#include "app/SplashScene.h"

#include "app/Design.h"
#include "engine/Sprite.h"
#include "menus/HelloWorld.h"

namespace budge {

using namespace engine;

SplashScene::SplashScene() {
    addSprite(*this, "Default-568h@2x.png", centre);
    after(2.0f, gameStart);
}

void SplashScene::gameStart() {
    replaceScene(fade(0.5f, white), HelloWorld::createScene());
}

} // namespace budge
