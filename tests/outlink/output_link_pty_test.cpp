#include <gtest/gtest.h>

#include "outlink/pty_road_rig.h"
#include "support/frame_lines.h"

namespace kp {
namespace {

// CH1, CH3 and CH5 linked, a few steps of a Filter-2 node drag on CH3 go through the real port
// to the simulated device: each step reaches the device as CH3's two frames, then CH1's two and
// CH5's two, and afterwards the device holds the editor's image, the three channels' Filter-2
// alike and CH2's and CH4's as they were.
TEST(OutputLinkOverPty, NodeDragOnALinkedChannelLeavesTheDeviceInStep) {
    test::PtyRoadRig rig;
    ASSERT_TRUE(rig.start());
    rig.state.OutputLinked = {true, false, true, false, true};
    sim::PtySimulator& device = rig.device;
    DeviceLink& link = rig.link;
    ParamImage& image = rig.image;
    const ParamTable& table = rig.table;
    EditRoad& road = rig.road;
    const auto before = image.bytes();

    const ParamId gain = table.Out(2, OutKind::FilterGain, 1);
    const ParamId freq = table.Out(2, OutKind::FilterFreq, 1);
    const std::pair<int, int> steps[] = {{30, 70}, {31, 72}, {40, 90}};
    for (const auto& [g, f] : steps) road.editNode(gain, g, freq, f);

    ASSERT_FALSE(link.LinkDown);
    const auto frames = device.frames();
    ASSERT_EQ(frames.size(), 18u) << test::FrameLines(frames);
    const int sections[] = {18, 18, 16, 16, 20, 20};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i][2], 0x05) << i;
        EXPECT_EQ(frames[i][3], sections[i % 6]) << i;
        EXPECT_EQ(frames[i][4], 1) << i;  // Filter-2
    }
    const auto deviceImage = device.image();
    EXPECT_EQ(deviceImage, image.bytes());
    for (int block : {304, 432, 560}) {
        EXPECT_EQ(deviceImage[static_cast<std::size_t>(block + 23)], 90) << block;  // FreqIndex
        EXPECT_EQ(deviceImage[static_cast<std::size_t>(block + 25)], 40) << block;  // GainCode
    }
    for (int address = 368; address < 432; ++address)
        EXPECT_EQ(deviceImage[static_cast<std::size_t>(address)], before[address]) << address;
    for (int address = 496; address < 560; ++address)
        EXPECT_EQ(deviceImage[static_cast<std::size_t>(address)], before[address]) << address;
}

}  // namespace
}  // namespace kp
