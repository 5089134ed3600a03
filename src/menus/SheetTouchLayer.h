#pragma once

#include "engine/Node.h"

namespace budge {

/// The touch layer of a screen that is dragged about as one sheet. It takes every touch that no
/// button wants, but only the latest one drags and taps: two fingers would make the sheet jump.
template <class Screen>
class SheetTouchLayer : public engine::Node {
public:
    SheetTouchLayer() { setTouchEnabled(true); }

private:
    bool touchBegan(const engine::Touch& touch) override {
        latestTouch = touch.id;
        Screen::sharedScene()->touchStageList(touch.location);
        return true;
    }

    void touchMoved(const engine::Touch& touch) override {
        if (touch.id == latestTouch)
            Screen::sharedScene()->moveList(touch.location);
    }

    void touchEnded(const engine::Touch& touch) override {
        if (touch.id == latestTouch)
            Screen::sharedScene()->touchEndList(touch.location);
    }

    std::optional<engine::TouchId> latestTouch;
};

} // namespace budge
