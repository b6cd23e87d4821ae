#include <gtest/gtest.h>

#include "outlink/output_filters.h"
#include "outlink/link_rig.h"

namespace kp::test {
namespace {

TEST(OutputFilters, BoxesBandSwitchesAndGainBoxesMapIntoEachOther) {
    struct Case {
        int box, peqBypass, gainBox;
    };
    const Case cases[] = {
        {0, 0, 0},     {10, 0, 0},    {55, 0, 0},   // crossover boxes name no filter
        {1, 0, 3},     {3, 0, 3},     {4, 1, 6},    {9, 2, 9},
        {12, 3, 14},   {53, 14, 53},  {63, 17, 64},  // CH2, CH5, CH6 Filter-1..3
        {96, 44, 98},  {100, 45, 101}, {90, 42, 92}, {72, 36, 74}, {77, 37, 77},
        {66, 34, 68},  {71, 35, 71},  {102, 0, 0},  {-1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OutputBoxToPeqBypass(c.box), c.peqBypass) << c.box;
        EXPECT_EQ(OutputBoxToGainBox(c.box), c.gainBox) << c.box;
    }
    const std::pair<int, int> inverse[] = {{0, 3},   {14, 53},  {44, 98}, {45, 101}, {36, 74},
                                           {37, 77}, {42, 92},  {15, 0},  {34, 0},   {35, 0},
                                           {46, 0},  {-1, 0}};
    for (const auto& [peqBypass, gainBox] : inverse)
        EXPECT_EQ(PeqBypassToGainBox(peqBypass), gainBox) << peqBypass;
}

TEST(OutputFilters, ARedrawReachesOnlyItsOwnChannelsFilter) {
    LinkRig rig;
    RedrawCh2FilterCurve(rig.road, 43, 95);  // CH2 Filter-5
    RedrawCh2FilterCurve(rig.road, 0, 3);    // CH1's gain box: not CH2's
    RefreshOutputPeqByBypassIndex(rig.road, 6);   // CH3 Filter-1
    RefreshOutputPeqByBypassIndex(rig.road, 15);  // CH6: nothing
    ASSERT_EQ(rig.screen.steps.size(), 2u);
    EXPECT_EQ(rig.screen.steps[0].rfind("graph CH2 Filter-5 gain", 0), 0u) << rig.screen.steps[0];
    EXPECT_EQ(rig.screen.steps[1].rfind("graph CH3 Filter-1 gain", 0), 0u) << rig.screen.steps[1];
    EXPECT_TRUE(rig.writes().empty());
}

}  // namespace
}  // namespace kp::test
