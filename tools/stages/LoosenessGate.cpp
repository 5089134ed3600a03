#include "stages/LoosenessGate.h"

#include "stages/PositionList.h"

#include <algorithm>

namespace budge {
namespace {

constexpr PositionList::Index sampleSize = 40;

// The gate settles where about one search in six gives up.
constexpr int tightening = 10;
constexpr int easing = 2;
constexpr int widestGate = 2500;

/// A gate that admitted nothing would never learn, so refusals ease it too.
constexpr int refusalsPerEasing = 16;

int loosenessOf(const Position& layout) {
    PositionList met{layout};
    int moves = 0;
    PositionList::Index sampled = 0;
    for (; sampled < std::min(met.size(), sampleSize); ++sampled) {
        met[sampled].forEachMove([&](const Position& next, Bitboard, Bitboard) {
            met.add(next);
            ++moves;
        });
    }
    return 100 * moves / static_cast<int>(sampled);
}

} // namespace

bool LoosenessGate::admits(const Position& layout) {
    if (loosenessOf(layout) <= mostLooseness)
        return true;
    if (++refusals % refusalsPerEasing == 0)
        mostLooseness += easing;
    return false;
}

void LoosenessGate::learn(bool searchGaveUp) {
    mostLooseness = std::min(widestGate, mostLooseness + (searchGaveUp ? -tightening : easing));
}

} // namespace budge
