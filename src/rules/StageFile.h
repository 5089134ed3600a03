#pragma once

#include "engine/PropertyList.h"
#include "rules/BlockShape.h"

#include <string>
#include <vector>

namespace budge {

struct StageBlock {
    /// Empty for a "type" that we do not know; such an entry blocks no cells.
    std::optional<BlockShape> shape;
    Cell anchor;

    friend bool operator==(const StageBlock&, const StageBlock&) = default;
};

/// The pieces of a stage, in file order.
using StageBlocks = std::vector<StageBlock>;

std::string stageFileName(int stage);
constexpr const char* moveTargetsFileName = "StageClearMoveCount.plist";

/// Throws an AssetError for a missing key, a cell outside the field or two pieces on one cell.
StageBlocks parseStage(const engine::PropertyList& entries);

/// The move target of stage N is at index N - 1. Throws an AssetError unless every stage has one.
std::vector<int> parseMoveTargets(const engine::PropertyList& entries);

} // namespace budge
