/*
 * Builds the property list text of a stage or of a table of move targets, from dictionaries joined
 * in order inside a single array.
 */
#pragma once

#include "rules/StageFile.h"

inline std::string plistOf(const std::string& entries) {
    return "<plist version=\"1.0\"><array>" + entries + "</array></plist>";
}

inline std::string stageEntry(std::string_view type, int column, int row) {
    return "<dict><key>position_x</key><integer>" + std::to_string(column) +
           "</integer><key>position_y</key><integer>" + std::to_string(row) +
           "</integer><key>type</key><string>" + std::string(type) + "</string></dict>";
}

inline std::string stagePlist(const budge::StageBlocks& blocks) {
    std::string entries;
    /* A block without a shape still gets an entry, so the blocks after it keep their index. */
    for (const auto& [shape, anchor] : blocks)
        entries += stageEntry(shape ? typeNameOf(*shape) : "BLOCK_NEW", anchor.column, anchor.row);
    return plistOf(entries);
}

/* Gives all `count` entries the same target. */
inline std::string moveTargetsPlist(int target, int count = 70) {
    std::string entries;
    for (int i = 0; i < count; ++i)
        entries +=
            "<dict><key>clearMove</key><integer>" + std::to_string(target) + "</integer></dict>";
    return plistOf(entries);
}
