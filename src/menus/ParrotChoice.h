#pragma once

#include "rules/BlockShape.h"

namespace budge {

/// Draws the look of one entry of `stage`. The more stages are cleared, the more looks there are to
/// draw from. An entry of no known shape gets code 0.
int chooseBirdCode(std::optional<BlockShape> shape, int stage, int clearedStageCount);

} // namespace budge
