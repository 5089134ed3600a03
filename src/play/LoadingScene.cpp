/*
 * Waits half a second once its own transition has finished, then fades to a new GamePlayScene for
 * the same stage.
 */
#include "play/LoadingScene.h"

#include "play/GamePlayScene.h"

namespace budge {

void LoadingScene::transitionFinished() {
    after(0.5f, [this] { loadScene(); });
}

void LoadingScene::loadScene() {
    replaceScene(engine::fade(0.4f), GamePlayScene::sceneWithGameModeTag(pendingGameModeTag));
}

} // namespace budge
