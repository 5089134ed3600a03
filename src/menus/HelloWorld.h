#pragma once

#include "engine/Scene.h"

namespace budge {

/// The title screen, to which every other menu screen leads back.
class HelloWorld : public engine::Node {
public:
    static engine::ScenePtr createScene() { return engine::makeScene<HelloWorld>(); }

    HelloWorld();

private:
    enum class TitleMusic { Stops, GoesOn };

    void gameStartButtonPushed();
    void collectionButtonPushed();
    void creditButtonPushed();
    void helpButtonPushed();
    void specialBtnPushed();
    static void rankButtonPushed();
    static void musicStart();

    /// `effect` may be null.
    void leaveFor(engine::ScenePtr (*makeScene)(), const char* effect, TitleMusic music);

    bool buttonPressed = false;
};

/// The way home from the other menu screens.
inline void returnToTitle() {
    replaceScene(engine::fade(1.0f), HelloWorld::createScene());
}

} // namespace budge
