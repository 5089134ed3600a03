/*
 * Maps bird codes to shapes and picture names through two tables, each built on first use and
 * unchanged afterwards. The families give the code ranges by hand; a map with one look for each
 * code is derived from them and points back into them. A new code therefore needs an entry only in
 * the families, and each shape must have a family there, because the search for a first code does
 * not test for a miss.
 */
#include "rules/BirdCode.h"

#include <algorithm>
#include <map>
#include <vector>

namespace budge {
namespace {

using enum BlockShape;

struct Family {
    BlockShape shape;
    const char* stem;
    /// The plain codes are consecutive and take the letters a, b, c...
    int firstCode;
    int plainCount;
    /// Whether each plain code has a twin, 100 times it, that faces the other way.
    bool hasMVariants;
    /// Later additions, which go on with the letters; and their twins.
    std::vector<int> extras = {};
    // Pairs with `extras` by index, so it needs at least as many entries when `hasMVariants` is
    // set; otherwise it is not read.
    std::vector<int> mExtras = {};
};

const std::vector<Family>& families() {
    static const std::vector<Family> table{
        {Square, "square", 0, 7, true},
        {SquareBig, "big", 7, 6, true},
        {Width, "width", 14, 7, true, {2001, 2002, 2003}, {2004, 2005, 2006}},
        {WidthLong, "width_L", 21, 7, true},
        {Height, "height", 28, 7, true},
        {HeightLong, "height_L", 35, 7, true, {4001, 4002}, {4003, 4004}},
        {L, "L", 42, 7, false, {4801, 4802, 4803}},
        {LReverse, "L", 49, 7, false, {4804, 4805, 4806}},
        {LUpsideDown, "L_up", 56, 7, false, {6001, 6002, 6003}},
        {LUpsideDownReverse, "L_up", 63, 7, false, {6004, 6005, 6006}},
        {Cross, "cross", 70, 7, true},
        {Zero, "zero", 95, 4, false, {9801}},
        {Player, "player", playerBirdCode, 1, false},
    };
    return table;
}

constexpr int setAsideCodes[] = {4803, 4806, 6003, 6006};
// Zero times 100 is zero again and would overwrite the plain look, so the twin of code 0 has a
// number of its own.
constexpr int mVariantOfCodeZero = 10000;

struct Look {
    const Family* family;
    char variantLetter;
    bool mVariant;
};

const std::map<int, Look>& looks() {
    static const auto table = [] {
        std::map<int, Look> byCode;
        for (const Family& family : families()) {
            char letter = 'a';
            for (int i = 0; i < family.plainCount; ++i, ++letter) {
                const int code = family.firstCode + i;
                byCode[code] = {&family, letter, false};
                if (family.hasMVariants)
                    byCode[code == 0 ? mVariantOfCodeZero : code * 100] = {&family, letter, true};
            }
            // `letter` runs on from the plain codes: in the width family those end at g, so 2001
            // and its twin 2004 both get h.
            for (std::size_t i = 0; i < family.extras.size(); ++i, ++letter) {
                byCode[family.extras[i]] = {&family, letter, false};
                if (family.hasMVariants)
                    byCode[family.mExtras[i]] = {&family, letter, true};
            }
        }
        return byCode;
    }();
    return table;
}

} // namespace

bool isBirdCode(int code) {
    return looks().contains(code) && std::ranges::count(setAsideCodes, code) == 0;
}

std::optional<BlockShape> blockShapeOf(int code) {
    const auto found = looks().find(code);
    return found == looks().end() ? std::nullopt : std::optional(found->second.family->shape);
}

int firstBirdCodeOf(BlockShape shape) {
    return std::ranges::find(families(), shape, &Family::shape)->firstCode;
}

// Code 1400 in frame 2 is the twin of 14 and gives pic_bird_width_a02m.png. In frame 1, code 99
// gives pic_bird_player_01.png and code 95 gives pic_bird_zero_a1.png. An unknown code throws
// std::out_of_range.
std::string birdPictureName(int code, BirdFrame frame) {
    const Look& look = looks().at(code);
    std::string name = std::string("pic_bird_") + look.family->stem + '_';
    if (look.family->shape != Player)
        name += look.variantLetter;
    if (look.family->shape != Zero)
        name += '0';
    return name + std::to_string(static_cast<int>(frame)) + (look.mVariant ? "m.png" : ".png");
}

} // namespace budge
