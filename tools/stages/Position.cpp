/*
 * Turns a list of pieces into bit planes and back, with each piece recorded as the code of its
 * shape on its first cell.
 */
#include "stages/Position.h"

namespace budge {

const std::array<Bitboard, blockShapeCount + 1> Position::outlines = [] {
    std::array<Bitboard, blockShapeCount + 1> byCode{};
    for (unsigned code = 1; code < byCode.size(); ++code) {
        const Bitboard cells = bitsOf(shapeOf(code), {1, 1});
        byCode[code] = cells >> std::countr_zero(cells);
    }
    return byCode;
}();

Position::Position(const StageBlocks& blocks) {
    for (const auto& [shape, anchor] : blocks) {
        if (shape)
            toggle(codeOf(*shape), firstBit(bitsOf(*shape, anchor)));
    }
}

StageBlocks Position::blocks() const {
    StageBlocks pieces;
    for (Bitboard rest = firstBits(); rest != 0; rest &= rest - 1) {
        const BlockShape shape = shapeOf(codeAt(firstBit(rest)));
        // `anchorOf` looks only at the lowest bit of `rest`, so the bits of later pieces do no
        // harm.
        pieces.push_back({shape, anchorOf(shape, rest)});
    }
    return pieces;
}

} // namespace budge
