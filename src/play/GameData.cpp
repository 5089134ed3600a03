/*
 * Reads the data files through the platform and gives them to their parsers. A stage file is read
 * anew at each call, while the two tables live in objects shared through the runtime.
 */
#include "play/GameData.h"

#include "engine/Runtime.h"

namespace budge {
namespace {

engine::PropertyList read(const std::string& file) {
    return engine::platform().files.readPropertyList(file);
}

struct MoveTargets {
    std::vector<int> entries = parseMoveTargets(read(moveTargetsFileName));
};

struct Parrots {
    std::vector<Parrot> entries = parseParrotList(read(parrotListFileName));
};

} // namespace

StageBlocks readStage(int stage) {
    return parseStage(read(stageFileName(stage)));
}

int moveTargetOf(int stage) {
    // Stages count from 1 and entries from 0; `at` throws for a stage outside the table.
    return engine::runtime().shared<MoveTargets>().entries.at(stage - 1);
}

const Parrot& parrotOf(int parrotIndex) {
    return engine::runtime().shared<Parrots>().entries.at(parrotIndex - 1);
}

} // namespace budge
