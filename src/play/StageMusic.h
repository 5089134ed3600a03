#pragma once

#include "app/SavedDataHandler.h"

namespace budge {

/// Starts what the setting stands for, in place of whatever is playing; Off stops it. From 49
/// cleared stages on, a random choice may be the finale.
void playStageMusic(Music music, int clearedCount);

/// The music with which a stage begins.
void startStageMusic(int stage);

} // namespace budge
