#pragma once

#include "rules/ParrotList.h"
#include "rules/StageFile.h"

namespace budge {

// The game's data files, for every screen that needs them. Each is checked as a whole when it is
// read, and throws an AssetError if it is not sound. The two tables are read once.

StageBlocks readStage(int stage);

/// The most moves that win the stage's move medal.
int moveTargetOf(int stage);

/// `parrotIndex` is 1 to 70.
const Parrot& parrotOf(int parrotIndex);

} // namespace budge
