#pragma once

#include "stages/Position.h"

#include <vector>

namespace budge {

/// Distinct positions, numbered in the order they were met. A breadth-first search uses one list
/// both as its queue and as its memory of what it has seen.
class PositionList {
public:
    using Index = std::uint32_t;

    explicit PositionList(const Position& first) { add(first); }

    /// The position's number, which is the old `size()` if it is new.
    Index add(const Position& position) {
        if (positions.size() * slotsPerPosition >= slots.size())
            grow();
        Index& slot = slotOf(position);
        if (slot == vacant) {
            slot = size();
            positions.push_back(position);
        }
        return slot;
    }

    Index size() const { return static_cast<Index>(positions.size()); }

    /// A copy, as `add` may move the list while the caller walks this position's moves.
    Position operator[](Index index) const { return positions[index]; }

private:
    static constexpr Index vacant = ~Index{0};
    static constexpr std::size_t slotsPerPosition = 3;
    static constexpr std::size_t firstSlotCount = 256;

    Index& slotOf(const Position& position) {
        for (auto probe = position.hash();; ++probe) {
            Index& slot = slots[probe & (slots.size() - 1)];
            if (slot == vacant || positions[slot] == position)
                return slot;
        }
    }

    void grow() {
        slots.assign(slots.size() * 4, vacant);
        for (Index index = 0; index < size(); ++index)
            slotOf(positions[index]) = index;
    }

    std::vector<Position> positions;
    /// An open hash table, a power of two long. Searches spend most of their time here.
    std::vector<Index> slots = std::vector<Index>(firstSlotCount, vacant);
};

} // namespace budge
