#pragma once

#include "engine/Node.h"

namespace budge {

/// Takes every touch of the play screen that no button wants, and turns it into picks, drags and
/// drops; after a clear, into the taps that lead on. Only the latest finger moves a piece.
class GameSceneLayer : public engine::Node {
public:
    GameSceneLayer() { setTouchEnabled(true); }

private:
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

    std::optional<engine::TouchId> selectingTouch;
};

} // namespace budge
