#pragma once

#include "engine/Scene.h"
#include "rules/Stages.h"

namespace budge {

/// The retry gate: a moment of empty screen between two attempts at a stage.
class LoadingScene : public engine::Node {
public:
    static engine::ScenePtr sceneWithGameModeTag(GameModeTag stage) {
        return engine::makeScene<LoadingScene>(stage);
    }

    explicit LoadingScene(GameModeTag stage) : pendingGameModeTag(stage) {}

private:
    void transitionFinished() override;
    void loadScene();

    GameModeTag pendingGameModeTag;
};

} // namespace budge
