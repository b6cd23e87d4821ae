#include <gtest/gtest.h>

#include "params/output_controls.h"

namespace kp {
namespace {

// The window's own numbers, written out by hand: a slip in one of the formulas that every page,
// table and handler reads shows here against the channel and filter it moved.
TEST(OutputControlsTest, FilterBoxesAndBandSwitchesFollowTheWindowsTable) {
    // TxtOutput by channel CH1..CH6 and Filter-1..5: frequency, Q, gain.
    const int boxes[6][5][3] = {
        {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {96, 97, 98}, {99, 100, 101}},
        {{12, 13, 14}, {15, 16, 17}, {18, 19, 20}, {90, 91, 92}, {93, 94, 95}},
        {{23, 24, 25}, {26, 27, 28}, {29, 30, 31}, {84, 85, 86}, {87, 88, 89}},
        {{34, 35, 36}, {37, 38, 39}, {40, 41, 42}, {78, 79, 80}, {81, 82, 83}},
        {{45, 46, 47}, {48, 49, 50}, {51, 52, 53}, {72, 73, 74}, {75, 76, 77}},
        {{56, 57, 58}, {59, 60, 61}, {62, 63, 64}, {66, 67, 68}, {69, 70, 71}},
    };
    // ImgCHPEQbypass by channel and filter.
    const int switches[6][5] = {{0, 1, 2, 44, 45},   {3, 4, 5, 42, 43},   {6, 7, 8, 40, 41},
                                {9, 10, 11, 38, 39}, {12, 13, 14, 36, 37}, {15, 16, 17, 34, 35}};
    for (int c = 0; c < OutputControls::kBoxChannels; ++c)
        for (int f = 0; f < OutputControls::kFilters; ++f) {
            SCOPED_TRACE(testing::Message() << "CH" << c + 1 << " Filter-" << f + 1);
            for (int field = 0; field < 3; ++field)
                EXPECT_EQ(OutputControls::FilterBox(c, f, field), boxes[c][f][field]) << field;
            EXPECT_EQ(OutputControls::FilterBandSwitch(c, f), switches[c][f]);
        }
}

}  // namespace
}  // namespace kp
