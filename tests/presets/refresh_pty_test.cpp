#include <gtest/gtest.h>

#include "link/device_link.h"
#include "link/senders.h"
#include "params/editor_core.h"
#include "platform/clock.h"
#include "platform/posix_serial_port.h"
#include "presets/screen_refresh.h"
#include "support/frame_lines.h"
#include "support/pty_link.h"
#include "tools/devicesim/pty_simulator.h"
#include "support/virtual_time.h"

namespace kp {
namespace {

struct NoBoxes final : BoxTexts {
    QString boxText(Ctl, int) const override { return {}; }
    void setBoxText(Ctl, int, const QString&) override {}
};

// Against the simulated device on a pseudo-terminal: the refresh of an image the device does not
// hold reaches it with no frame at all; the first edit afterwards carries the image's block.
TEST(RefreshOverPty, DeviceSeesNoFrameThenTheImagesBlock) {
    sim::PtySimulator device;
    ASSERT_TRUE(device.start());
    test::PtyLink<SteadyClock> rig;
    ASSERT_TRUE(rig.attach(device.path()));
    DeviceLink& link = rig.link;

    ParamImage image;
    for (int a = 0; a < 768; ++a)  // in range for every parameter, unlike the defaults
        image.SetImageByte(a, static_cast<std::uint8_t>(a % 2));
    image.SetImageByte(573, 25), image.SetImageByte(574, 7);  // CH5 limiter attack, release
    Senders senders{link};
    EditorState state;
    EditorCore core{image, senders, state};
    NoBoxes boxes;
    ScreenRefresh refresh{core.road, link, core.cache, image, boxes};

    refresh.RefreshScreenFromImage();
    // The edit's frame is echoed: once it is, the device has taken whatever the refresh wrote.
    core.road.edit(*core.table.byImage(575), 12, Origin::Drag);  // CH5 limiter threshold
    ASSERT_EQ(device.framesReceived(), 1)
        << "the refresh sent nothing" << test::FrameLines(device.frames());
    const sim::Frame expected{0xF0, 230, 0x0C, 20, 1, 0, 0, 25, 7, 12, 0xF7};
    EXPECT_EQ(device.frames()[0], expected);
    EXPECT_FALSE(link.LinkDown);
    device.stop();
}

}  // namespace
}  // namespace kp
