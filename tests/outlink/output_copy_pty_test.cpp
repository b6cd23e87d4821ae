#include <gtest/gtest.h>

#include "outlink/copy_by_rows.h"
#include "outlink/output_copy.h"
#include "outlink/pty_road_rig.h"
#include "support/frame_lines.h"

namespace kp {
namespace {

// CH1 copied onto CH2 through the real port: the simulated device ends with every setting of
// CH2 the copy covers equal to CH1's, and every other byte (CH2's mixer, the type bytes of
// Filter-2/4/5, the other channels) as it was.
TEST(OutputCopyOverPty, TheDevicesDestinationBlockEqualsTheSourcesButTheMixer) {
    test::PtyRoadRig rig;
    ASSERT_TRUE(rig.start());
    sim::PtySimulator& device = rig.device;
    DeviceLink& link = rig.link;
    ParamImage& image = rig.image;
    const ParamTable& table = rig.table;
    EditRoad& road = rig.road;
    test::MakeUnlike(table, image, 0, 1);
    rig.reloadCache();
    rig.state.OutputLinked = {false, true, true, false, false};
    const auto before = device.image();

    ASSERT_EQ(OutputCopy(road).CopyOutputChannel(0, 1), CopyResult::Copied);
    ASSERT_FALSE(link.LinkDown);
    EXPECT_EQ(device.frames().size(), 37u) << test::FrameLines(device.frames());
    EXPECT_EQ(test::CopyMisses(table, image.bytes(), before, device.image(), 0, 1),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace kp
