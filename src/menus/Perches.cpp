/*
 * Holds the fixed layout of the parrot collection: which picture stands for a parrot, from how
 * many cleared stages it is there, and where it sits. The table is constant data that the rest of
 * the program reads through one function. Nothing here filters by progress, so a caller gets the
 * parrots that are not yet won as well and must compare `clearsNeeded` itself.
 */
#include "menus/Perches.h"

namespace budge {
namespace {

using enum Perch::Side;

// The columns are parrot index, clears needed, picture, side and offset. Indices 1 to 50 need as
// many clears as their own number, and 51 to 59 need none. From 60 on the need grows by two: 60
// needs 52, 61 needs 54, and so on to 69 with 70; parrot 70 needs 70 as well. Rows are not sorted
// by index, so row 0 is parrot 14: search by `parrotIndex` and never use it as a subscript. Moving
// a row changes which parrot a tap tests first. Left offsets have a positive x and right ones a
// negative x.
constexpr Perch table[] = {
    // One for each of the first fifty clears.
    {14, 14, "pic_bird_width_L_c01.png", Left, {365, -322}},
    {25, 25, "pic_bird_height_L_e01m.png", Left, {617, -171}},
    {31, 31, "pic_bird_width_f01.png", Left, {209, -784}},
    {2, 2, "pic_bird_width_b02.png", Left, {520, -631}},
    {34, 34, "pic_bird_height_e01.png", Left, {856, -595}},
    {12, 12, "pic_bird_width_c02.png", Left, {1107, -895}},
    {6, 6, "pic_bird_L_b02m.png", Left, {1121, -283}},
    {37, 37, "pic_bird_big_e01.png", Left, {1227, -509}},
    {17, 17, "pic_bird_L_up_c01.png", Left, {1332, -135}},
    {42, 42, "pic_bird_width_L_f01.png", Left, {1649, -327}},
    {26, 26, "pic_bird_big_d01.png", Left, {1667, -994}},
    {5, 5, "pic_bird_height_b01.png", Left, {1898, -962}},
    {40, 40, "pic_bird_width_g01.png", Left, {2090, -543}},
    {30, 30, "pic_bird_square_e01.png", Left, {2078, -244}},
    {28, 28, "pic_bird_L_up_d02.png", Left, {2127, -961}},
    {23, 23, "pic_bird_width_L_d02m.png", Left, {2293, -677}},
    {7, 7, "pic_bird_L_up_b01.png", Left, {2448, -205}},
    {16, 16, "pic_bird_L_c02m.png", Left, {2624, -997}},
    {13, 13, "pic_bird_height_L_d01.png", Left, {2738, -444}},
    {50, 50, "pic_bird_cross_f03m.png", Left, {2896, -92}},
    {15, 15, "pic_bird_height_c02.png", Left, {2917, -564}},
    {1, 1, "pic_bird_square_b02.png", Left, {2992, -727}},
    {4, 4, "pic_bird_width_L_b02.png", Left, {3096, -177}},
    {46, 46, "pic_bird_big_f02.png", Right, {-5062, -927}},
    {20, 20, "pic_bird_cross_c03.png", Right, {-4844, -92}},
    {11, 11, "pic_bird_square_c01.png", Right, {-4684, -349}},
    {47, 47, "pic_bird_L_up_f01.png", Right, {-4664, -249}},
    {24, 24, "pic_bird_height_d01m.png", Right, {-4528, -621}},
    {38, 38, "pic_bird_cross_e03m.png", Right, {-4342, -372}},
    {33, 33, "pic_bird_width_L_e01m.png", Right, {-4264, -1039}},
    {3, 3, "pic_bird_height_L_b02.png", Right, {-4113, -386}},
    {41, 41, "pic_bird_height_L_g03.png", Right, {-3942, -382}},
    {44, 44, "pic_bird_height_f01.png", Right, {-4003, -717}},
    {27, 27, "pic_bird_L_d01.png", Right, {-3951, -980}},
    {29, 29, "pic_bird_cross_d02.png", Right, {-3556, -215}},
    {8, 8, "pic_bird_height_L_c02m.png", Right, {-3563, -602}},
    {19, 19, "pic_bird_big_c02.png", Right, {-3599, -878}},
    {21, 21, "pic_bird_square_d01.png", Right, {-3232, -99}},
    {43, 43, "pic_bird_width_L_g02m.png", Right, {-3206, -451}},
    {35, 35, "pic_bird_L_e01m.png", Right, {-3140, -238}},
    {22, 22, "pic_bird_width_e01.png", Right, {-3027, -652}},
    {18, 18, "pic_bird_width_d02.png", Right, {-3129, -908}},
    {32, 32, "pic_bird_height_L_f03m.png", Right, {-2793, -402}},
    {45, 45, "pic_bird_L_f02.png", Right, {-2734, -1029}},
    {48, 48, "pic_bird_square_g01.png", Right, {-2635, -483}},
    {39, 39, "pic_bird_square_f01.png", Right, {-2332, -785}},
    {10, 10, "pic_bird_cross_b03.png", Right, {-2541, -254}},
    {49, 49, "pic_bird_height_g02.png", Right, {-2482, -873}},
    {36, 36, "pic_bird_L_up_e01.png", Right, {-2183, -431}},
    {9, 9, "pic_bird_big_b02.png", Right, {-2246, -1004}},
    // The starters.
    {51, 0, "pic_bird_width_L_a01m.png", Left, {466, -914}},
    {52, 0, "pic_bird_square_a01.png", Left, {773, -915}},
    {53, 0, "pic_bird_width_a02.png", Left, {832, -88}},
    {54, 0, "pic_bird_cross_a01m.png", Left, {1650, -549}},
    {55, 0, "pic_bird_L_a02.png", Left, {1849, -690}},
    {56, 0, "pic_bird_height_L_a02.png", Left, {1933, -439}},
    {57, 0, "pic_bird_height_a02.png", Right, {-4773, -562}},
    {58, 0, "pic_bird_big_a01.png", Right, {-4515, -906}},
    {59, 0, "pic_bird_L_up_a02.png", Right, {-3825, -541}},
    // The extras of the second set.
    {60, 52, "pic_bird_L_up_g04.png", Left, {2776, -270}},
    {61, 54, "pic_bird_width_i02.png", Left, {2120, -740}},
    {62, 56, "pic_bird_L_h01.png", Left, {2880, -1000}},
    {63, 58, "pic_bird_height_L_h04.png", Right, {-3164, -759}},
    {64, 60, "pic_bird_L_up_h04.png", Left, {2260, -203}},
    {65, 62, "pic_bird_width_h01.png", Right, {-4922, -602}},
    {66, 64, "pic_bird_L_g04.png", Right, {-2989, -441}},
    {67, 66, "pic_bird_height_L_i04.png", Right, {-2975, -878}},
    {68, 68, "pic_bird_width_j02.png", Left, {1030, -644}},
    {69, 70, "pic_bird_L_up_i04.png", Left, {134, -507}},
    {70, 70, "pic_bird_cross_g04.png", Left, {1284, -861}},
};

} // namespace

// The span points into the constant table above, which lives as long as the program, so callers
// may keep it and need not copy the rows. It owns nothing.
std::span<const Perch> perches() {
    return table;
}

} // namespace budge
