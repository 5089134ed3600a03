/*
 * Opens the window that describes one parrot of the collection and takes it away again. Everything
 * hangs under one node with a tag: the tag keeps a second window from opening over the first, and
 * removing by that tag takes all the parts away together.
 */
#include "app/Sound.h"
#include "menus/CloseArea.h"
#include "menus/Collection.h"
#include "play/BirdClass.h"
#include "play/GameData.h"
#include "play/Motions.h"
#include "play/ParrotWindow.h"

namespace budge {

using namespace engine;

namespace {

constexpr int windowTag = 8000;
constexpr int pieceTag = 50;
constexpr int pieceZ = 5;

} // namespace

void Collection::openBirdWindow(int parrotIndex) {
    using namespace parrotWindow;
    if (childByTag(windowTag))
        return;
    const Parrot& parrot = parrotOf(parrotIndex);

    auto& window = add<Node>(overlayZ);
    window.tag = windowTag;
    addCloseArea(window, [this] { pressBirdWindowRemove(); });

    reveal(addSprite(window, "new_parrots_window_02.png", middle), popIn(0.5f));
    reveal(addLine(window, parrot), fadeInAfter(0.3f, 0.3f));
    reveal(addNamePlate(window), fadeInAfter(0.6f, 0.3f));
    reveal(addNumberCard(window, parrotIndex), fadeInAfter(0.5f, 0.3f));
    reveal(addName(window, parrot, LocalizedString), fadeInAfter(0.5f, 0.3f));

    auto& piece = window.add<BirdClass>(pieceZ, parrot.birdCode);
    piece.tag = pieceTag;
    piece.position = footing(parrot) - Vec2{0, 1};
    // BirdClass hangs its sprite by the lower left corner, as the board needs. With the bottom as
    // anchor the node's position marks the foot of the sprite, whatever its size.
    piece.birdSprite->anchor = anchors::bottom;
    reveal(*piece.birdSprite, fadeInAfter(0.3f, 0.3f));

    playSound(sounds::pop);
}

void Collection::pressBirdWindowRemove() {
    removeChildrenByTag(windowTag);
}

} // namespace budge
