/*
 * Answers questions about progress by reading the saved records again on each call. The counts and
 * totals share one loop over the stages, which starts at 1 and includes the last.
 */
#include "play/Progress.h"

#include "app/SavedDataHandler.h"
#include "play/GameData.h"
#include "rules/Stages.h"

namespace budge {
namespace {

// A bool adds 0 or 1, so summing a test counts the stages that pass it.
template <class Sum, class ValueOf>
Sum sumUpTo(int lastStage, ValueOf valueOf) {
    Sum sum = 0;
    for (int stage = 1; stage <= lastStage; ++stage)
        sum += valueOf(stage);
    return sum;
}

} // namespace

bool isStageCleared(int stage) {
    return saved().getStageCleaed(stage) == 1;
}

// Meeting the target is enough: with a target of 10, a record of 10 holds the medal and 11 does
// not.
bool holdsMoveMedal(int stage) {
    return saved().getScoreMove(stage) <= moveTargetOf(stage);
}

int clearedStageCount() {
    return sumUpTo<int>(stageCount, isStageCleared);
}

int firstSetClearedCount() {
    return sumUpTo<int>(firstSetStageCount, isStageCleared);
}

int moveTargetStageCount() {
    return sumUpTo<int>(firstSetStageCount, holdsMoveMedal);
}

long long moveScoreTotal() {
    return sumUpTo<long long>(firstSetStageCount, [](int n) { return saved().getScoreMove(n); });
}

long long timeScoreTotal() {
    return sumUpTo<long long>(firstSetStageCount, [](int n) { return saved().getScoreTime(n); });
}

} // namespace budge
