#pragma once

#include "rules/StageFile.h"
#include "stages/Bitboard.h"

namespace budge {

/// Where the pieces stand, in a form that is quick to search. It records which shape begins on
/// which cell and nothing else, so swapping two like pieces gives the same position.
class Position {
public:
    /// Entries of an unknown type are left out, as they block nothing in the game.
    explicit Position(const StageBlocks& blocks);

    /// The pieces, from the lower left.
    StageBlocks blocks() const;

    /// The player's anchor as a bit, or no bit if there is no player.
    Bitboard player() const { return firstBitsOf(BlockShape::Player); }
    bool solved() const { return (player() & bitOf(exitSpot)) != 0; }

    /// Calls `visit(next, from, to)` for every legal move, with the position after it and the
    /// moved piece's cells before and after.
    template <class Visitor>
    void forEachMove(Visitor visit) const {
        Bitboard blocked = wallBits;
        for (Bitboard rest = firstBits(); rest != 0; rest &= rest - 1)
            blocked |= pieceAt(firstBit(rest));

        const Bitboard movable = firstBits() & ~firstBitsOf(BlockShape::Zero);
        for (Bitboard rest = movable; rest != 0; rest &= rest - 1) {
            const Bitboard first = firstBit(rest);
            const Bitboard from = pieceAt(first);
            const Bitboard others = blocked ^ from;
            for (const int step : bitSteps) {
                for (auto to = std::rotl(from, step); !(to & others); to = std::rotl(to, step)) {
                    Position next = *this;
                    next.toggle(codeAt(first), first | firstBit(to));
                    visit(next, from, to);
                }
            }
        }
    }

    std::uint64_t hash() const {
        constexpr std::uint64_t goldenRatio = 0x9E37'79B9'7F4A'7C15;
        std::uint64_t mixed = 0;
        for (const Bitboard plane : planes)
            mixed = (mixed ^ (mixed >> 32) ^ plane) * goldenRatio;
        return mixed >> 32;
    }

    friend bool operator==(const Position&, const Position&) = default;

private:
    static constexpr unsigned codeBits = 4;
    static_assert(blockShapeCount < 1 << codeBits);

    /// Code 0 means that no piece begins on a cell.
    static constexpr unsigned codeOf(BlockShape shape) { return static_cast<unsigned>(shape) + 1; }
    static constexpr BlockShape shapeOf(unsigned code) { return static_cast<BlockShape>(code - 1); }

    unsigned codeAt(Bitboard cell) const {
        unsigned code = 0;
        for (unsigned i = 0; i < codeBits; ++i)
            code |= unsigned{(planes[i] & cell) != 0} << i;
        return code;
    }

    void toggle(unsigned code, Bitboard cells) {
        for (unsigned i = 0; i < codeBits; ++i)
            planes[i] ^= cells * (code >> i & 1);
    }

    Bitboard firstBits() const { return planes[0] | planes[1] | planes[2] | planes[3]; }

    Bitboard firstBitsOf(BlockShape shape) const {
        Bitboard cells = ~Bitboard{0};
        for (unsigned i = 0; i < codeBits; ++i)
            cells &= (codeOf(shape) >> i & 1) ? planes[i] : ~planes[i];
        return cells;
    }

    Bitboard pieceAt(Bitboard first) const {
        return outlines[codeAt(first)] << std::countr_zero(first);
    }

    /// By code: the shape's cells, shifted so that the first is bit 0.
    static const std::array<Bitboard, blockShapeCount + 1> outlines;

    /// Plane i holds bit i of each piece's code, on the piece's first cell. Anchors would not do:
    /// a cross's anchor may be another piece's too.
    std::array<Bitboard, codeBits> planes{};
};

} // namespace budge
