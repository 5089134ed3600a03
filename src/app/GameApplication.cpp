/*
 * Starts the game in a fixed order: the host's banner first, then the design size, and only then
 * the first screen. Going to the background and back only stops and starts the runtime's frames.
 */
#include "app/GameApplication.h"

#include "app/Design.h"
#include "app/NativeCodeAst.h"
#include "app/SplashScene.h"
#include "engine/Runtime.h"

namespace budge {

using namespace engine;

bool GameApplication::launch() {
    AstExt::NativeCodeAst::initAst();
    runtime().setDesignSize(designSize);
    runtime().runScene(SplashScene::createScene());
    return true;
}

void GameApplication::enterBackground() {
    runtime().stopFrames();
}

void GameApplication::enterForeground() {
    runtime().startFrames();
}

std::unique_ptr<Application> nativeAppInit() {
    platform().device.logDebug("main", __func__);
    return std::make_unique<GameApplication>();
}

} // namespace budge
