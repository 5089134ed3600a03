#include "play/DragPose.h"

#include "rules/BirdCode.h"

#include <algorithm>

namespace budge {
namespace {

/// The birds that are won last keep their composure when they go up or down.
constexpr int horizontalOnly[] = {62,   69,   76,   7600, 4001, 4002, 4003,
                                  4004, 6001, 6002, 6003, 6004, 6005, 6006};

} // namespace

bool showsDragPose(int birdCode, DragAxis axis) {
    const auto shape = blockShapeOf(birdCode);
    return shape && hasDragPose(*shape) &&
           (axis == DragAxis::Horizontal || std::ranges::count(horizontalOnly, birdCode) == 0);
}

} // namespace budge
