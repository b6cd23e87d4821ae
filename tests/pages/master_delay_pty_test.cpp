// The master volume and a delay dragged in the real editor, over a pseudo-terminal to the
// simulated device: what the device stores. Real time, a few frames.
#include <gtest/gtest.h>

#include "shell/main_window.h"
#include "support/frame_lines.h"
#include "support/pages/pty_editor.h"

namespace kp {
namespace {

class SlicePtyTest : public test::PtyScreenRig {};

TEST_F(SlicePtyTest, DraggedValuesLandInTheDevicesImage) {
    MainWindow& w = linkedEditor();
    ASSERT_FALSE(HasFailure());
    SliderThumb& master = w.Image7.at(58);
    master.MouseDown(0, 0);
    master.MouseMove(Qt::LeftButton, 1110 - master.position(), 0);  // 60
    master.MouseUp();
    SliderThumb& fine = w.Image6.at(41);  // CH4
    fine.MouseDown(0, 0);
    fine.MouseMove(Qt::LeftButton, 0, 1440 - fine.position());  // the top: fine index 47
    fine.MouseUp();
    SliderThumb& coarse = w.Image6.at(189);
    coarse.MouseDown(0, 0);
    coarse.MouseMove(Qt::LeftButton, 0, 3045 - coarse.position());  // the bottom: 0 ms
    coarse.MouseUp();

    EXPECT_FALSE(app->link().LinkDown) << dialogs.texts().join("; ").toStdString();
    // Behind the drags' echoed frames: the start-up asked for the key, its refresh sent nothing.
    const auto frames = simulator.frames();
    const auto edits = test::AfterStartupQueries(frames);
    EXPECT_GE(frames.size() - edits.size(), 1u)
        << "the start-up's key query" << test::FrameLines(frames);
    EXPECT_EQ(edits.size(), 3u) << test::FrameLines(edits);
    const ParamImage::Bytes device = simulator.image();
    EXPECT_EQ(device[731], 60);
    EXPECT_EQ(device[547], 0);   // 355 + 64 x 3
    EXPECT_EQ(device[548], 47);  // 356 + 64 x 3
    EXPECT_EQ(device, app->image().bytes());
    EXPECT_EQ(w.TxtLimiter.at(37).text(), "0.979");
}

}  // namespace
}  // namespace kp
