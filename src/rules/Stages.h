#pragma once

namespace budge {

/// Stages are numbered from 1. The first set is 1 to 50; the second, 51 to 70, is shown as 1 to 20.
constexpr int stageCount = 70;
constexpr int firstSetStageCount = 50;

constexpr bool inSecondSet(int stage) {
    return stage > firstSetStageCount;
}

/// The stage selector that the play scene is started with: the stage number minus one.
enum class GameModeTag : int {};

constexpr GameModeTag tagOfStage(int stage) {
    return static_cast<GameModeTag>(stage - 1);
}

constexpr int stageOfTag(GameModeTag tag) {
    return static_cast<int>(tag) + 1;
}

} // namespace budge
