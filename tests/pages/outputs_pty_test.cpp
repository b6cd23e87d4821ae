// Outputs page controls used in the real editor over a pseudo-terminal to the simulated device:
// a crossover drag stopped at its partner, a slope choice, a limiter fader and a filter gain.
#include <gtest/gtest.h>

#include <QTest>

#include "shell/main_window.h"
#include "support/frame_lines.h"
#include "support/pages/pty_editor.h"
#include "support/pages/thumb_drags.h"

namespace kp {
namespace {

class OutputsPtyTest : public test::PtyScreenRig {};

TEST_F(OutputsPtyTest, OutputPageEditsLandInTheDevicesImage) {
    MainWindow& w = linkedEditor();
    ASSERT_FALSE(HasFailure());
    test::DragAndRelease(w.Image7.at(6), 862.5);   // CH3 low-pass: FreqIndex 60
    test::DragAndRelease(w.Image7.at(5), 1725);    // CH3 high-pass: stops at the low-pass
    QTest::mouseClick(&w.LblOutputHp.at(58), Qt::LeftButton);  // CH3 low-pass -24 dB LR
    test::DragAndRelease(w.ImgLimiter.at(201), 0);  // CH2 threshold: +15
    test::DragAndRelease(w.Image6.at(227), 0);      // CH2 Filter-1 gain: +12 dB

    EXPECT_FALSE(app->link().LinkDown) << dialogs.texts().join("; ").toStdString();
    EXPECT_EQ(test::AfterStartupQueries(simulator.frames()).size(), 5u)
        << test::FrameLines(test::AfterStartupQueries(simulator.frames()));
    const ParamImage::Bytes device = simulator.image();
    EXPECT_EQ(device[437], 60);  // 309 + 128
    EXPECT_EQ(device[433], 60);  // 305 + 128
    EXPECT_EQ(device[438], 6);
    EXPECT_EQ(device[383], 30);  // 319 + 64
    EXPECT_EQ(device[388], 48);  // 324 + 64
    EXPECT_EQ(device, app->image().bytes());
}

}  // namespace
}  // namespace kp
