#pragma once

#include "rules/SlideLimits.h"

namespace budge {

/// Whether this bird looks startled while it is dragged along `axis`.
bool showsDragPose(int birdCode, DragAxis axis);

} // namespace budge
