#pragma once

namespace budge {

// What the saved records add up to. Nothing is kept: every answer is counted afresh.

bool isStageCleared(int stage);
bool holdsMoveMedal(int stage);

/// Over both sets.
int clearedStageCount();
int firstSetClearedCount();
/// The move medals of the first set.
int moveTargetStageCount();

/// The sums of the first set's records, in which a stage without one counts with its default.
long long moveScoreTotal();
long long timeScoreTotal();

} // namespace budge
