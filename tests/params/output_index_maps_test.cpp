/*
 * Checks OutputFilterBoxIndex against kBoxes, written out by hand, for six channels, five filters
 * and three fields. It then checks that an argument just outside its range gives -1.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "params/output_index_maps.h"

namespace kp {
namespace {

// TxtOutput filter boxes by channel CH1..CH6 and filter Filter-1..5: frequency, Q, gain.
const int kBoxes[6][5][3] = {
    {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {96, 97, 98}, {99, 100, 101}},
    {{12, 13, 14}, {15, 16, 17}, {18, 19, 20}, {90, 91, 92}, {93, 94, 95}},
    {{23, 24, 25}, {26, 27, 28}, {29, 30, 31}, {84, 85, 86}, {87, 88, 89}},
    {{34, 35, 36}, {37, 38, 39}, {40, 41, 42}, {78, 79, 80}, {81, 82, 83}},
    {{45, 46, 47}, {48, 49, 50}, {51, 52, 53}, {72, 73, 74}, {75, 76, 77}},
    {{56, 57, 58}, {59, 60, 61}, {62, 63, 64}, {66, 67, 68}, {69, 70, 71}},
};

TEST(OutputIndexMapsTest, FilterBoxesFollowTheWindowsTable) {
    for (int c = 0; c < 6; ++c)
        for (int k = 0; k < 5; ++k)
            for (int field = 0; field < 3; ++field)
                EXPECT_EQ(OutputFilterBoxIndex(c, k, field), kBoxes[c][k][field])
                    << "CH" << c + 1 << " filter " << k << " field " << field;
    // Each argument in turn goes one below zero or one past its top, with the others held valid.
    for (const auto& [c, k, field] : {std::tuple{-1, 0, 0}, {6, 0, 0}, {0, 5, 0}, {0, -1, 0},
                                      {0, 0, 3}, {0, 0, -1}})
        EXPECT_EQ(OutputFilterBoxIndex(c, k, field), -1) << c << " " << k << " " << field;
}

}  // namespace
}  // namespace kp
