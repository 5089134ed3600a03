#pragma once

#include "engine/Scene.h"

namespace budge {

/// One picture for two seconds, then the title.
class SplashScene : public engine::Node {
public:
    static engine::ScenePtr createScene() { return engine::makeScene<SplashScene>(); }

    SplashScene();

private:
    static void gameStart();
};

} // namespace budge
