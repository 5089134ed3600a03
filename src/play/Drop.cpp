#include "play/GamePlayScene.h"
#include "rules/BoardGeometry.h"

namespace budge {

void GamePlayScene::moveBlockCancel() {
    if (dragAxis == DragAxis::None)
        return;
    const BlockShape shape = selectedBird->shape();
    const Cell from = selectedBird->anchorCell();

    collisionArray.free(shape, from);
    const auto nearest = nearestCell(selectedBird->birdSprite->position);
    const Cell to = nearest && collisionArray.fits(shape, *nearest) ? *nearest : from;
    collisionArray.mark(shape, to);
    endDragOn(to);

    if (to != from)
        moveCountLabel->setText(std::to_string(++moveCount));
    if (shape == BlockShape::Player && to == exitSpot)
        gameClear();
}

/// For a drag that will never get its drop. The limits of the next one rely on every piece resting
/// on its anchor cell.
void GamePlayScene::abandonDrag() {
    if (dragAxis != DragAxis::None)
        endDragOn(selectedBird->anchorCell());
}

void GamePlayScene::endDragOn(Cell anchorCell) {
    dragAxis = DragAxis::None;
    selectedBird->placeOn(anchorCell);
    if (hasDragPose(selectedBird->shape())) {
        selectedBird->show(BirdFrame::restPicture);
        selectedBird->startStepping();
    }
}

} // namespace budge
