/*
 * Parses stage files and move targets into vectors that keep the order of the file. A grid that
 * lives only for the call finds overlaps: each known piece is tested against the earlier ones and
 * then marked. The first bad entry ends the parse with an exception.
 */
#include "rules/StageFile.h"

#include "rules/BoardGrid.h"
#include "rules/Stages.h"

namespace budge {

std::string stageFileName(int stage) {
    return "Stage_" + std::to_string(stage) + ".plist";
}

StageBlocks parseStage(const engine::PropertyList& entries) {
    StageBlocks blocks;
    BoardGrid grid;
    for (const auto& entry : entries) {
        const Cell anchor{entry.integer("position_x"), entry.integer("position_y")};
        const auto shape = shapeOfTypeName(entry.text("type"));
        // An unknown type is tested as a single cell, for its anchor must still lie in the field.
        if (!inField(shape.value_or(BlockShape::Square), anchor))
            throw entry.error("the piece lies outside the field");
        if (shape) {
            if (!grid.fits(*shape, anchor))
                throw entry.error("the piece shares a cell with an earlier one");
            grid.mark(*shape, anchor);
        }
        // Unknown types are kept too, because saved bird codes are matched to the entries by
        // index.
        blocks.push_back({shape, anchor});
    }
    return blocks;
}

std::vector<int> parseMoveTargets(const engine::PropertyList& entries) {
    engine::requireEntries(entries, stageCount, moveTargetsFileName);
    std::vector<int> targets;
    for (const auto& entry : entries)
        targets.push_back(entry.integer("clearMove"));
    return targets;
}

} // namespace budge
