/*
 * Checks that a band switch index redraws exactly one output filter's graph and sends no frame,
 * while indices the cases map to no drawable band, including -1, draw nothing at all.
 */
#include <gtest/gtest.h>

#include "outlink/output_filters.h"
#include "outlink/link_rig.h"
#include "support/frame_lines.h"

namespace kp::test {
namespace {

TEST(OutputFilters, ABandSwitchRedrawsOnlyItsOwnFilter) {
    struct Case {
        int bandSwitch;
        const char* graph;  // nullptr: nothing drawn
    };
    const Case cases[] = {
        {6, "graph CH3 Filter-1 gain"},  {14, "graph CH5 Filter-3 gain"},
        {44, "graph CH1 Filter-4 gain"}, {43, "graph CH2 Filter-5 gain"},
        {37, "graph CH5 Filter-5 gain"}, {15, nullptr},  // CH6
        {34, nullptr},                   {46, nullptr},  // CH6 Filter-4, the pink noise
        {-1, nullptr},
    };
    for (const Case& c : cases) {
        LinkRig rig;
        RefreshOutputPeqByBypassIndex(rig.road, c.bandSwitch);
        // A null graph marks an index that must leave the screen untouched.
        if (!c.graph) {
            EXPECT_TRUE(rig.screen.steps.empty()) << c.bandSwitch;
            continue;
        }
        ASSERT_EQ(rig.screen.steps.size(), 1u) << c.bandSwitch;
        // rfind from position 0 returning 0 means the step starts with the expected text, so
        // whatever follows it is not checked.
        EXPECT_EQ(rig.screen.steps[0].rfind(c.graph, 0), 0u) << rig.screen.steps[0];
        EXPECT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());
    }
}

}  // namespace
}  // namespace kp::test
