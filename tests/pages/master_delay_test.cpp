// The master volume and the output delays, dragged in a whole editor on fakes: what the boxes,
// the bar, the image and the link see.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include "link/command_codes.h"
#include "outlink/out_link_boxes.h"
#include "pages/editor_screen.h"
#include "pages/nodes/node_highlights.h"
#include "pages/port_frames.h"
#include "pages/views/screen_view.h"
#include "shell/editor_fixture.h"
#include "support/frame_lines.h"
#include "support/pages/screen_rig.h"
#include "support/pages/thumb_drags.h"

namespace kp::test {
namespace {

class SliceTest : public ScreenRig {};
// The demo state and the start-up load are the program's.
class SliceInProgramTest : public EditorFixture {};

TEST_F(SliceTest, MasterVolumeDragStoresShowsAndSendsOneLevelFrame) {
    MainWindow& w = linkedEditor();
    SliderThumb& thumb = w.Image7.at(58);
    DragThumbTo(thumb, 925);  // 100 x 925 / 1850 = 50
    EXPECT_EQ(app->image().GetImageByte(731), 50);
    EXPECT_EQ(w.TxtMasterVoume->text(), "50");
    // The bar runs from its start (30 twips into the slider) to the thumb.
    EXPECT_FLOAT_EQ(app->screen()->screenView().barWidth(), 895);
    EXPECT_EQ(w.Image9->width(), 60);  // 895 / 15 = 59.7
    const auto sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][2], CmdLevel);
    EXPECT_EQ(sent[0][3], 255);  // the master section
    EXPECT_EQ(sent[0][4], 0);
    EXPECT_EQ(sent[0][9], 50);
    EXPECT_FLOAT_EQ(thumb.position(), 925);  // the thumb stays where the pointer put it
    thumb.MouseUp();
}

// In the running editor a ticked "Output Linked" box makes the other linked channel follow a
// drag: its thumb, text, byte and frame, after the source's own frame.
TEST_F(SliceTest, LinkedChannelFollowsAGainDragInTheRunningEditor) {
    MainWindow& w = linkedEditor();
    for (int box : {0, 2}) {
        w.OutLink.at(box).setChecked(true);
        app->outLinkBoxes().OutLink_Click(box);
    }
    DragThumbTo(w.Image6.at(192), w.Image6.at(192).position() + 600);
    const int gain = app->image().GetImageByte(315);
    EXPECT_LT(gain, 60);
    EXPECT_EQ(app->image().GetImageByte(443), gain);  // CH3's gain
    EXPECT_EQ(app->image().GetImageByte(379), 60);    // CH2 is not linked
    EXPECT_EQ(w.TxtLimiter.at(54).text(), QString::number(gain));
    const auto sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 2u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][3], 16);  // the source first
    EXPECT_EQ(sent[1][3], 18);
    w.Image6.at(192).MouseUp();
}

TEST_F(SliceTest, PastTheEndEveryFurtherMoveSendsTheEndCode) {
    MainWindow& w = linkedEditor();
    SliderThumb& coarse = w.Image6.at(188);  // CH3
    coarse.MouseDown(0, 100);
    for (int i = 0; i < 4; ++i) coarse.MouseMove(Qt::LeftButton, 0, -5000);
    const auto sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 4u) << test::FrameLines(sent);
    for (const auto& f : sent) {
        EXPECT_EQ(f[2], CmdDelay);
        EXPECT_EQ(f[3], 18);   // section of CH3
        EXPECT_EQ(f[8], 110);  // the coarse end
    }
    EXPECT_EQ(app->image().GetImageByte(483), 110);  // 355 + 64 x 2
    EXPECT_EQ(w.TxtLimiter.at(36).text().left(4), "110.");
}

TEST_F(SliceTest, DelayTextsAtBothEndsOfBothThumbs) {
    MainWindow& w = linkedEditor();
    SliderThumb& coarse = w.Image6.at(186);
    SliderThumb& fine = w.Image6.at(38);
    const QString ch2 = w.TxtLimiter.at(35).text();
    DragThumbTo(coarse, 0);  // clamped to the top, 1440
    DragThumbTo(fine, 0);
    EXPECT_EQ(w.TxtLimiter.at(34).text(), "110.979");
    EXPECT_EQ(w.TxtLimiter.at(18).text(), "38.066");
    EXPECT_EQ(app->image().GetImageByte(355), 110);
    EXPECT_EQ(app->image().GetImageByte(356), 47);
    auto sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 2u) << test::FrameLines(sent);
    EXPECT_EQ(sent[1][8], 110);  // the fine frame carries the coarse part too
    EXPECT_EQ(sent[1][9], 47);
    DragThumbTo(coarse, 9999);
    DragThumbTo(fine, 9999);
    EXPECT_EQ(w.TxtLimiter.at(34).text(), "0.000");
    EXPECT_EQ(w.TxtLimiter.at(18).text(), "0.000");
    EXPECT_EQ(app->image().GetImageByte(355), 0);
    EXPECT_EQ(app->image().GetImageByte(356), 0);
    EXPECT_EQ(w.TxtLimiter.at(35).text(), ch2);  // another channel's box stays
}

TEST_F(SliceTest, RefreshPlacesTheThumbsFromTheImage) {
    build();
    app->image().SetImageByte(731, 40);
    app->image().SetImageByte(419, 55);  // CH2 coarse: 355 + 64
    MainWindow& w = app->mainWindow();
    w.hooks().LoadGuiFromImage();
    EXPECT_FLOAT_EQ(w.Image7.at(58).position(), 740);              // 1850 x 40 / 100
    EXPECT_FLOAT_EQ(w.Image6.at(187).position(), 1440 + 1605 / 2.0f);  // 55 of 110
    EXPECT_EQ(w.TxtMasterVoume->text(), "40");
    EXPECT_FLOAT_EQ(app->screen()->screenView().barWidth(), 710);
}

TEST_F(SliceInProgramTest, InTheDemoStateTheScreenAndImageFollowAndNothingIsSent) {
    build();
    linkDevice();
    app->enterDemoState();
    MainWindow& w = app->mainWindow();
    finishLoad(w);
    log->writes.clear();
    DragThumbTo(w.Image7.at(58), 1850);
    DragThumbTo(w.Image6.at(190), 1440);
    EXPECT_EQ(app->image().GetImageByte(731), 100);
    EXPECT_EQ(app->image().GetImageByte(611), 110);  // 355 + 64 x 4
    EXPECT_EQ(w.TxtMasterVoume->text(), "100");
    EXPECT_EQ(w.TxtLimiter.at(38).text().left(4), "110.");
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
}

TEST_F(SliceTest, AHeldNodeShowsItsThumbPressedUntilReleased) {
    build();
    MainWindow& w = app->mainWindow();
    SliderThumb* thumb = &w.Image7.at(1);  // the CH1 high-pass thumb
    PressCrossoverThumb(w, 21);  // a filter node: not a crossover
    EXPECT_EQ(thumb->look(), ThumbLook::Normal);
    PressCrossoverThumb(w, 24);
    EXPECT_EQ(thumb->look(), ThumbLook::Pressed);
    ReleaseCrossoverThumb(w, 24);
    EXPECT_EQ(thumb->look(), ThumbLook::Normal);
    PressOutputPeqThumbs(w, 49);  // CH2 Filter-4: the delay thumbs stay as they are
    EXPECT_EQ(w.Image6.at(186).look(), ThumbLook::Normal);
}

TEST_F(SliceInProgramTest, TheSliceBoxesTakeTheWheelOfTheMainWindow) {
    build();
    app->enterDemoState();
    MainWindow& w = app->mainWindow();
    finishLoad(w);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.ImgTap_Click(5);
    w.TxtMasterVoume->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(w.wheelHook().hooked());
    EXPECT_EQ(app->editorState().WheelFamily, 10);
    EXPECT_EQ(app->editorState().WheelIndex, 3);
    w.TxtLimiter.at(36).setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(w.wheelHook().hooked());
    EXPECT_EQ(app->editorState().WheelFamily, 4);
    EXPECT_EQ(app->editorState().WheelIndex, 36);
    // Pressing a thumb leaves the focus, and the wheel, with the box.
    QTest::mousePress(&w.Image6.at(188), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &w.TxtLimiter.at(36));
    QTest::mouseRelease(&w.Image6.at(188), Qt::LeftButton);
    w.EffectModeCombo.at(0).setFocus(Qt::MouseFocusReason);  // another control of the window
    EXPECT_FALSE(w.wheelHook().hooked());
}

}  // namespace
}  // namespace kp::test
