// A control of each kind on the Microphone and Music pages, used in the real editor over a
// pseudo-terminal to the simulated device: what the device stores.
#include <gtest/gtest.h>

#include "shell/main_window.h"
#include "support/frame_lines.h"
#include "support/pages/pty_editor.h"

namespace kp {
namespace {

void toTop(SliderThumb& thumb) {
    thumb.MouseDown(0, 0);
    thumb.MouseMove(Qt::LeftButton, 0, -20000);
    thumb.MouseUp();
}

class InputPagesPtyTest : public test::PtyScreenRig {};

TEST_F(InputPagesPtyTest, ThumbsSwitchesAndOptionsLandInTheDevicesImage) {
    MainWindow& w = linkedEditor();
    ASSERT_FALSE(HasFailure());

    toTop(w.ImgMicrophone.at(79));   // band 1 gain: +12 dB
    toTop(w.ImgMicrophone.at(151));  // compressor ratio: byte 0
    toTop(w.ImgMusic.at(30));        // music LoBoost: 300 Hz
    emit w.ImgPEQbypass.at(0).clicked();
    emit w.LblOutputHp.at(97).clicked();  // microphone high-pass -24dB/oct

    EXPECT_FALSE(app->link().LinkDown) << dialogs.texts().join("; ").toStdString();
    EXPECT_GE(simulator.framesReceived(), 5) << test::FrameLines(simulator.frames());
    const ParamImage::Bytes device = simulator.image();
    EXPECT_EQ(device[28], 48);
    EXPECT_EQ(device[87], 0);
    EXPECT_EQ(device[297], 27);
    EXPECT_EQ(device[24], 1);
    EXPECT_EQ(device[78], 5);
    EXPECT_EQ(device, app->image().bytes());
    EXPECT_EQ(w.TxtPEQMIC.at(2).text(), "12.0");
}

}  // namespace
}  // namespace kp
