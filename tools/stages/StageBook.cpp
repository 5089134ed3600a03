/*
 * Gives the source of each stage from 1 to 70. Stages 1 to 5 are drawings, held as views of string
 * literals; the others are recipes that join a minimum, a number of free cells and some stars with
 * one of the named lists of extras. `sourceOfStage` copies those lists into a single table on its
 * first call and hands out references into it from then on. Several stages may share a list, so an
 * edit to one changes every recipe that names it.
 */
#include "stages/StageBook.h"

#include <map>

namespace budge {
namespace {

using enum BlockShape;
using enum Symmetry;

// The extras give a board its character.
const Shapes early{Square, Width, Height, SquareBig};
// This is `early` with WidthLong and HeightLong added. With six entries and no repeats, each shape
// is one pick in six.
const Shapes plain{Square, Width, Height, SquareBig, WidthLong, HeightLong};
// Width and Height fill four of the seven places, so each is two picks in seven against one in
// seven for Square. Only stage 12 uses this list.
const Shapes bars{Square, Width, Width, Height, Height, WidthLong, HeightLong};
// Has the same five shapes as `bars`, but doubles WidthLong and HeightLong instead, which together
// make four picks in seven. Only stage 16 uses it.
const Shapes lanky{Square, Width, Height, WidthLong, WidthLong, HeightLong, HeightLong};
// Width and WidthLong are left out, so they can come only from a recipe's stars. Height and
// HeightLong make four picks in six.
const Shapes upright{Square, Height, Height, HeightLong, HeightLong, LUpsideDown};
// The counterpart of `upright`: Width and WidthLong take four places in six, and Height and
// HeightLong are left out. Stages 21 and 43 share it.
const Shapes shelves{Square, Width, Width, WidthLong, WidthLong, LReverse};
// Half of the picks are L or LUpsideDownReverse, which are also the stars of stage 13, the one
// recipe that uses this list.
const Shapes stairs{Square, Width, L, LUpsideDownReverse};
// Has the two L shapes that `stairs` lacks, again as half of the picks, and Height in place of
// Width. Stages 24, 53 and 69 share it.
const Shapes hooks{Square, Height, LReverse, LUpsideDown};
// L and LReverse make two picks in five, and Height and HeightLong another two. Stages 36 and 60
// share it.
const Shapes boots{Square, Height, HeightLong, L, LReverse};
// The counterpart of `boots`, with the other two L shapes, and Width and WidthLong for Height and
// HeightLong. Stages 15, 27, 44 and 66 share it.
const Shapes roofs{Square, Width, WidthLong, LUpsideDown, LUpsideDownReverse};
// SquareBig is two picks in five, and stage 64, the only user, has three more of them as stars.
const Shapes crates{Square, Width, SquareBig, SquareBig, L};
// Four picks in five are an L shape of some kind, and Square is the only other choice.
const Shapes corners{Square, L, LReverse, LUpsideDown, LUpsideDownReverse};
// SquareBig is two picks in seven. Width and Height are left out, so they can come only from
// stars.
const Shapes heavy{Square, SquareBig, SquareBig, WidthLong, HeightLong, L, LUpsideDownReverse};
// Of the twelve entries, Width and Height have two each, so each is one pick in six against one in
// twelve for Square. The four L shapes together are one in three. Zero and Cross are in none of
// these lists and so come only from stars.
const Shapes mixed{Square,    Width,      Height, Width,    Height,      SquareBig,
                   WidthLong, HeightLong, L,      LReverse, LUpsideDown, LUpsideDownReverse};

// The five lessons. First: other parrots can be moved out of the way.
constexpr std::string_view budgeUp = R"(
    . . . . . . .
    . . . . . . .
    . . b . . . .
    . . . . . . .
    . . . . . . .
    . @ . . a . .
    . @ . . . . .)";

// Your own parrot moves both ways, one at a time.
constexpr std::string_view turnTheCorner = R"(
    . @ . . . . .
    . @ . . . . .
    . . . . . . .
    . b . . . . .
    . . . . . . .
    . . . . . a a
    . . . . . . .)";

// A parrot that is in the way may need room made for it first.
constexpr std::string_view makeRoom = R"(
    . . . . . . @
    . . . . . . @
    . . . . . . .
    . . . . . . .
    . . . . . c c
    . . . . . b a
    . . . . . b a)";

// Fixtures never move.
constexpr std::string_view goRound = R"(
    . . . . . . @
    . . . . . . @
    . . . . . . .
    b b # # a # #
    . . # # a # #
    . . . . . . .
    . . . . . . .)";

// Sometimes the way to the door starts away from it.
constexpr std::string_view stepBack = R"(
    . . . . . . .
    . . . . . . .
    . . . . . . .
    . . . . . # #
    . . . b b # #
    . . . c @ a a
    . . . c @ a a)";

} // namespace

// The table never changes once the first call has built it, so the references stay valid until the
// program exits. That call copies the lists above, which are themselves filled at run time, so it
// must not come from another file's static initialiser. A number outside 1 to 70 makes `at` throw
// std::out_of_range. Recipe fields go by position: stage 6 asks for 7 moves, 24 or 25 free cells,
// a start near column 1, row 6, no symmetry, three stars, the `early` extras and seed 4. Swapped
// moves and free cells would still compile.
const StageSource& sourceOfStage(int stage) {
    // clang-format off
    static const std::map<int, StageSource> book{
        {1, budgeUp},
        {2, turnTheCorner},
        {3, makeRoom},
        {4, goRound},
        {5, stepBack},

        // Moves, free cells, start, symmetry, stars, extras, seed.
        // Up to stage 15 the other shapes come in, one at a time, as stars.
        {6, Recipe{7, 24, {1, 6}, None, {WidthLong, WidthLong, Zero}, early, 4}},
        {7, Recipe{8, 21, {1, 5}, None,
                    {HeightLong, HeightLong, HeightLong, Zero, SquareBig}, plain, 12}},
        {8, Recipe{8, 23, {1, 1}, None, {L, L, L, L}, early, 2}},
        {9, Recipe{9, 19, {3, 5}, None, {Zero, L, SquareBig}, plain, 4}},
        {10, Recipe{10, 19, {4, 6}, Mirror, {Zero, Zero, L, LReverse}, plain, 10}},
        {11, Recipe{10, 20, {3, 6}, None,
                    {LUpsideDown, LUpsideDown, LUpsideDown, Zero}, early, 12}},
        {12, Recipe{11, 18, {1, 3}, None, {Zero, Zero, LReverse}, bars, 12}},
        {13, Recipe{12, 19, {3, 6}, None,
                    {LUpsideDownReverse, LUpsideDownReverse, L, L}, stairs, 6}},
        {14, Recipe{12, 17, {1, 6}, Turn, {Zero, Zero, SquareBig, SquareBig}, plain, 3}},
        {15, Recipe{13, 19, {1, 4}, None, {Cross, Zero, Square}, roofs, 11}},

        // From here on, neighbours differ in their shapes and in how much room they give.
        {16, Recipe{13, 15, {2, 1}, None,
                    {Zero, HeightLong, HeightLong, WidthLong, WidthLong}, lanky, 5}},
        {17, Recipe{14, 16, {4, 5}, Mirror, {Zero, Zero}, mixed, 17}},
        {18, Recipe{14, 16, {5, 6}, None,
                    {L, LReverse, LUpsideDown, LUpsideDownReverse}, corners, 4}},
        {19, Recipe{15, 12, {1, 2}, None,
                    {SquareBig, SquareBig, SquareBig, SquareBig, Square, Square}, heavy, 19}},
        {20, Recipe{15, 15, {4, 6}, Mirror, {Cross}, mixed, 20}},
        {21, Recipe{16, 14, {6, 6}, None, {Zero, WidthLong, WidthLong, Square}, shelves, 1}},
        {22, Recipe{16, 17, {1, 5}, None, {Zero, Zero, Zero}, mixed, 22}},
        {23, Recipe{17, 14, {1, 1}, Lake, {Zero, Zero, Square}, mixed, 3}},
        {24, Recipe{17, 12, {3, 4}, None,
                    {LReverse, LReverse, LUpsideDown, Square, Square}, hooks, 4}},
        {25, Recipe{18, 15, {2, 6}, None, {Cross, Zero}, mixed, 25}},
        {26, Recipe{19, 13, {3, 1}, None,
                    {HeightLong, HeightLong, HeightLong, Square}, upright, 26}},
        {27, Recipe{19, 13, {1, 5}, Turn, {Square, WidthLong, WidthLong}, roofs, 2}},
        {28, Recipe{20, 14, {1, 3}, None, {SquareBig, SquareBig}, heavy, 5}},
        {29, Recipe{21, 9, {7, 5}, None, {SquareBig, SquareBig, Zero}, plain, 29}},
        {30, Recipe{21, 13, {4, 4}, Mirror, {SquareBig, SquareBig}, mixed, 4}},
        {31, Recipe{22, 14, {2, 3}, None, {L, L, L, LUpsideDownReverse}, corners, 31}},
        {32, Recipe{23, 15, {1, 6}, None, {Cross, Cross}, mixed, 32}},
        {33, Recipe{24, 12, {4, 6}, None, {Zero, Zero, Square, Square}, plain, 5}},
        {34, Recipe{24, 13, {1, 2}, Turn, {LReverse, LUpsideDown}, mixed, 8}},
        {35, Recipe{25, 13, {7, 6}, None, {Zero, Zero, SquareBig}, mixed, 35}},
        {36, Recipe{26, 10, {2, 2}, None, {HeightLong, HeightLong, Square}, boots, 2}},
        {37, Recipe{27, 14, {1, 4}, None, {Cross, SquareBig}, mixed, 37}},
        {38, Recipe{27, 12, {4, 6}, Mirror, {LUpsideDown, LUpsideDownReverse}, mixed, 38}},
        {39, Recipe{28, 13, {2, 6}, None,
                    {Zero, WidthLong, WidthLong, HeightLong, HeightLong, SquareBig}, plain, 7}},
        {40, Recipe{29, 14, {1, 1}, None, {Zero, LReverse, LUpsideDown}, corners, 5}},
        {41, Recipe{30, 11, {5, 5}, None, {SquareBig, SquareBig, SquareBig, SquareBig}, mixed, 41}},
        {42, Recipe{31, 13, {1, 6}, Lake, {Cross}, mixed, 42}},
        {43, Recipe{32, 11, {3, 6}, None, {WidthLong, WidthLong, SquareBig, Square}, shelves, 6}},
        {44, Recipe{32, 13, {2, 4}, None, {Cross, WidthLong, Square}, roofs, 3}},
        {45, Recipe{33, 10, {1, 3}, None, {Zero, Zero}, mixed, 45}},
        {46, Recipe{34, 12, {1, 6}, Turn, {Cross, Square}, mixed, 5}},
        {47, Recipe{35, 9, {6, 6}, None, {HeightLong, HeightLong, Square, Square}, mixed, 47}},
        {48, Recipe{36, 12, {2, 1}, None, {SquareBig, L, LUpsideDownReverse}, heavy, 48}},
        {49, Recipe{37, 9, {4, 5}, Mirror, {L, LReverse}, mixed, 4}},
        {50, Recipe{38, 12, {1, 6}, None, {Cross, Zero, SquareBig}, mixed, 5}},

        // The second set.
        {51, Recipe{30, 12, {4, 6}, Mirror, {WidthLong}, mixed, 51}},
        {52, Recipe{32, 11, {1, 1}, None,
                    {Zero, WidthLong, WidthLong, HeightLong, HeightLong}, plain, 4}},
        {53, Recipe{34, 13, {1, 5}, None, {Cross, Square, Square}, hooks, 2}},
        {54, Recipe{36, 12, {7, 6}, None,
                    {LReverse, LReverse, LUpsideDown, LUpsideDown}, corners, 54}},
        {55, Recipe{38, 10, {2, 5}, None, {Zero, SquareBig, SquareBig}, plain, 5}},
        {56, Recipe{40, 11, {2, 6}, Lake, {HeightLong, HeightLong}, mixed, 10}},
        {57, Recipe{42, 7, {3, 3}, None, {L, LReverse}, mixed, 57}},
        {58, Recipe{44, 14, {1, 2}, None, {Cross, Cross}, mixed, 58}},
        {59, Recipe{46, 8, {5, 6}, None, {Square, Square, SquareBig, SquareBig}, mixed, 59}},
        {60, Recipe{48, 11, {1, 6}, None, {Zero, Zero, Square}, boots, 2}},
        {61, Recipe{50, 10, {4, 6}, Mirror, {SquareBig, SquareBig}, mixed, 61}},
        {62, Recipe{52, 10, {1, 4}, None, {Cross, Square, Square}, mixed, 4}},
        {63, Recipe{54, 11, {3, 5}, None,
                    {L, LReverse, LUpsideDown, LUpsideDownReverse}, corners, 5}},
        {64, Recipe{56, 10, {2, 1}, None, {SquareBig, SquareBig, SquareBig, Square}, crates, 3}},
        {65, Recipe{58, 12, {6, 5}, None, {Cross, LUpsideDown}, mixed, 65}},
        {66, Recipe{60, 10, {1, 3}, None, {Zero, WidthLong, Square}, roofs, 3}},
        {67, Recipe{62, 8, {3, 6}, None, {WidthLong, HeightLong}, mixed, 67}},
        {68, Recipe{65, 10, {2, 4}, None, {Zero, SquareBig, LReverse, LUpsideDown}, mixed, 5}},
        {69, Recipe{68, 10, {1, 1}, None, {LReverse, LUpsideDown, Square, SquareBig}, hooks, 3}},
        {70, Recipe{72, 10, {1, 6}, None, {Cross, SquareBig, WidthLong, HeightLong}, mixed, 70}},
    };
    // clang-format on
    return book.at(stage);
}

} // namespace budge
