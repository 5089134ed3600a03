#pragma once

#include "engine/Sprite.h"
#include "rules/BirdCode.h"

namespace budge {

/// One parrot piece: on the board, in a preview or in a window. The node itself stays where its
/// creator puts it, and its sprite moves. Every few seconds it strikes a pose of its own accord.
class BirdClass : public engine::Node {
public:
    /// A piece on a cell of the board.
    BirdClass(Cell cell, int code) { birdBlockIndividual(cell, code); }
    /// A piece whose sprite stands at the node's origin.
    explicit BirdClass(int code) { birdBlockIndividual(code); }

    /// Its tag is the bird code.
    engine::Sprite* birdSprite = nullptr;
    /// The anchor cell, which a drag leaves alone until the drop.
    int gridX = 0;
    int gridY = 0;

    int birdCode() const { return *birdSprite->tag; }
    BlockShape shape() const { return *blockShapeOf(birdCode()); }
    Cell anchorCell() const { return {gridX, gridY}; }

    /// Makes `cell` the anchor cell and stands the sprite on it.
    void placeOn(Cell cell);
    void show(BirdFrame frame);

private:
    void birdBlockIndividual(Cell cell, int code);
    void birdBlockIndividual(int code);

    void step(float seconds) override;
    void startIdleMotion();
    void holdIdlePose(float seconds);

    void motionBird_Player() { holdIdlePose(1.5f); }
    void motionBird_Block() { holdIdlePose(1.0f); }
    void motionBird_Square() { holdIdlePose(1.0f); }
    void motionBird_Big() { holdIdlePose(1.0f); }
    void motionBird_Height() { holdIdlePose(1.0f); }
    void motionBird_Height_L() { holdIdlePose(1.0f); }
    void motionBird_Width() { holdIdlePose(1.0f); }
    void motionBird_Width_L() { holdIdlePose(1.0f); }
    void motionBird_L() { holdIdlePose(1.0f); }
    void motionBird_L_Reverse() { holdIdlePose(0.7f); }
    void motionBird_L_Up() { holdIdlePose(0.7f); }
    void motionBird_L_Up_Reverse() { holdIdlePose(0.7f); }
    void motionBird_Cross() { holdIdlePose(1.2f); }

    /// Whole seconds that `idleTimer` must reach before the next motion.
    int idleDelay = 0;
    bool idleReady = false;
    float idleTimer = 0;
};

} // namespace budge
