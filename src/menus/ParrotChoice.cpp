/*
 * Picks at random the bird code for a block from the looks that its shape has open so far. The
 * number of cleared stages decides how many looks are open, and a coin toss decides which way the
 * bird faces where the shape has both ways. The tables are constant, so the result depends only on
 * the arguments and the random draws.
 */
#include "menus/ParrotChoice.h"

#include "engine/platform/Platform.h"
#include "rules/BirdCode.h"
#include "rules/Stages.h"

#include <algorithm>
#include <map>
#include <vector>

namespace budge {
namespace {

using enum BlockShape;

/// A shape's looks in the order in which they open. The first is always open.
struct Variants {
    /// The cleared count at which each further look opens.
    std::vector<int> unlockThresholds;
    // Holds one code more than there are thresholds, because the first look needs none. If mCodes
    // is not empty it has the same length and order, so one index means the same bird in both. A
    // new look needs an entry in each list.
    std::vector<int> codes;
    /// The same birds facing the other way, for the shapes that can.
    std::vector<int> mCodes = {};
};

// Both tables are built on the first call and kept, so the returned reference stays valid. A shape
// without an entry makes at() throw; Player has none and must be dealt with before the call.
const Variants& variantsOf(BlockShape shape, int stage) {
    // clang-format off
    static const std::map<BlockShape, Variants> table{
        {Zero,       {{0, 0, 0, 0}, {95, 96, 97, 98, 9801}}},
        {Square,     {{1, 11, 21, 30, 39, 48}, {0, 1, 2, 3, 4, 5, 6},
                      {10000, 100, 200, 300, 400, 500, 600}}},
        {SquareBig,  {{9, 19, 26, 37, 46}, {7, 8, 9, 10, 11, 12},
                      {700, 800, 900, 1000, 1100, 1200}}},
        {Width,      {{2, 12, 18, 22, 31, 40}, {14, 15, 16, 17, 18, 19, 20},
                      {1400, 1500, 1600, 1700, 1800, 1900, 2000}}},
        {WidthLong,  {{4, 14, 23, 33, 42, 43}, {21, 22, 23, 24, 25, 26, 27},
                      {2100, 2200, 2300, 2400, 2500, 2600, 2700}}},
        {Height,     {{5, 15, 24, 34, 44, 49}, {28, 29, 30, 31, 32, 33, 34},
                      {2800, 2900, 3000, 3100, 3200, 3300, 3400}}},
        {HeightLong, {{3, 8, 13, 25, 32, 41, 58, 66}, {35, 36, 37, 38, 39, 40, 41, 4001, 4002},
                      {3500, 3600, 3700, 3800, 3900, 4000, 4100, 4003, 4004}}},
        {Cross,      {{10, 20, 29, 38, 50, 70}, {70, 71, 72, 73, 74, 75, 76},
                      {7000, 7100, 7200, 7300, 7400, 7500, 7600}}},
        {L,          {{6, 16, 27, 35, 45, 56, 64}, {42, 43, 44, 45, 46, 47, 4801, 48}}},
        {LReverse,   {{6, 16, 27, 35, 45, 56, 64}, {49, 50, 51, 52, 53, 54, 4804, 55}}},
        {LUpsideDown,
                     {{7, 17, 28, 36, 47, 52, 60, 70}, {56, 57, 58, 59, 60, 61, 62, 6001, 6002}}},
        {LUpsideDownReverse,
                     {{7, 17, 28, 36, 47, 52, 60, 70}, {63, 64, 65, 66, 67, 68, 69, 6004, 6005}}},
    };
    // Three birds of this shape appear in the second set only.
    static const Variants secondSetWidth{
        {2, 12, 18, 22, 31, 40, 54, 62, 68}, {14, 15, 16, 17, 18, 19, 20, 2002, 2001, 2003},
        {1400, 1500, 1600, 1700, 1800, 1900, 2000, 2005, 2004, 2006}};
    // clang-format on
    return shape == Width && inSecondSet(stage) ? secondSetWidth : table.at(shape);
}

} // namespace

// Gives 0 when there is no shape. Since 0 is also the code of Square's first look, the result
// alone does not tell the two apart.
int chooseBirdCode(std::optional<BlockShape> shape, int stage, int clearedStageCount) {
    const bool parrotFlag = engine::randomBelow(2) == 1;
    if (!shape)
        return 0;
    if (shape == Player)
        return playerBirdCode;

    const auto& [unlockThresholds, codes, mCodes] = variantsOf(*shape, stage);
    // Counts the open looks. For Square with 12 stages cleared, the thresholds 1 and 11 are
    // reached, so three looks are open and the draw falls among codes 0, 1 and 2. Zero's
    // thresholds are all 0, so its five looks are open from the start.
    const auto variantCount = 1 + std::ranges::count_if(unlockThresholds, [&](int threshold) {
                                  return clearedStageCount >= threshold;
                              });
    // A shape with no mCodes uses codes whichever way the toss fell.
    return (parrotFlag && !mCodes.empty() ? mCodes : codes).at(engine::randomBelow(variantCount));
}

} // namespace budge
