#include <gtest/gtest.h>

#include "outlink/output_copy.h"
#include "outlink/pty_road_rig.h"

namespace kp {
namespace {

// CH1 copied onto CH2 through the real port: the simulated device ends with CH2's block equal
// to CH1's but for the mixer bytes and the Filter-2/4/5 type bytes, which keep CH2's own, and
// every other channel as it was.
TEST(OutputCopyOverPty, TheDevicesDestinationBlockEqualsTheSourcesButTheMixer) {
    test::PtyRoadRig rig;
    ASSERT_TRUE(rig.start());
    sim::PtySimulator& device = rig.device;
    DeviceLink& link = rig.link;
    ParamImage& image = rig.image;
    const ParamTable& table = rig.table;
    EditRoad& road = rig.road;
    // CH1 unlike CH2 in a few settings, so the copy has something to carry.
    const std::pair<int, int> ch1[] = {{1, 30}, {2, 7}, {11, 66}, {15, 25}, {18, 70},
                                       {47, 1}, {51, 40}, {52, 12}, {63, 1}, {9, 1}};
    for (const auto& [offset, value] : ch1)
        image.SetImageByte(304 + offset, static_cast<std::uint8_t>(value));
    rig.reloadCache();
    rig.state.OutputLinked = {false, true, true, false, false};
    const auto before = device.image();

    ASSERT_EQ(OutputCopy(road).CopyOutputChannel(0, 1), CopyResult::Copied);
    ASSERT_FALSE(link.LinkDown);
    EXPECT_EQ(device.frames().size(), 37u);
    const auto after = device.image();
    const auto at = [](int a) { return static_cast<std::size_t>(a); };
    for (int offset = 0; offset < 64; ++offset) {
        const bool kept = (offset >= 53 && offset <= 62) || offset == 22 || offset == 32 ||
                          offset == 37;
        const int expected = kept ? before[at(368 + offset)] : image.GetImageByte(304 + offset);
        // Bytes no parameter names are the device's own.
        if (!table.byImage(368 + offset)) continue;
        EXPECT_EQ(after[at(368 + offset)], expected) << offset;
    }
    for (int address = 432; address < 688; ++address)
        EXPECT_EQ(after[at(address)], before[at(address)]) << address;
}

}  // namespace
}  // namespace kp
