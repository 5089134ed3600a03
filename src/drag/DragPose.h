#pragma once

#include "drag/SlideLimits.h"

namespace budge {

/// Whether this bird looks startled while it is dragged along `axis`.
bool showsDragPose(int birdCode, DragAxis axis);

} // namespace budge
