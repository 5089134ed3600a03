#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace budge {

/// Three pages that teach the game, in the device's language.
class HelpScene : public engine::Node {
public:
    static engine::ScenePtr scene() { return engine::makeScene<HelpScene>(); }

    HelpScene();

private:
    static void onBackBtnPressed();
    void onPreviousPressed();
    void onNextPressed();
    void turnPage(int pages);

    int helpPage = 0;
    engine::Sprite* pageSprite = nullptr;
};

} // namespace budge
