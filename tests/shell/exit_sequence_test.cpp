/*
 * Tests the editor's exit on fakes. The Exit question, once confirmed, writes two frames in order,
 * then flushes and closes the port and ends the program. A close from the system runs the same
 * steps without asking, and only once. In the demo state, or after the link has failed, the exit
 * sends and closes nothing. Cancel changes nothing. Every case reads the fixture's port log,
 * dialog record and programEnds counter.
 */
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "link/command_codes.h"
#include "shell/message_box.h"
#include "support/frame_lines.h"

namespace kp {
namespace {

using Bytes = std::vector<std::uint8_t>;
// These frames are compared whole against the port log, so a change to the exit's frames must
// change these too.
const Bytes kPinkNoiseOff{0xF0, 0xE6, 0x30, 0x10, 0, 0, 0, 0, 0, 0x00, 0xF7};
const Bytes kRelease{0xF0, 0xE6, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0xF7};

class ExitSequenceTest : public test::EditorFixture {};

TEST_F(ExitSequenceTest, ConfirmWhileLinkedSendsPinkNoiseOffAndReleaseThenClosesThePort) {
    build();
    linkDevice();
    MainWindow& w = app->mainWindow();
    w.show();
    w.ImgClose_Click(0);
    MessageBoxWindow* question = app->messageBoxes().find(MsgExitQuestion);
    ASSERT_TRUE(question);
    EXPECT_TRUE(question->isVisible());
    EXPECT_EQ(question->text(), "Are you sure want to Exit this program ?");
    EXPECT_TRUE(log->writes.empty()) << "asking sends nothing" << test::FrameLines(log->writes);

    // The fixture's clock is read around the click, so the measured gap includes the pause between
    // the release and the close.
    const double before = clock.nowMs();
    question->ImgMenu_Click(7);
    // Pink noise off must come before the release, with nothing else written.
    EXPECT_EQ(log->writes, (std::vector<Bytes>{kPinkNoiseOff, kRelease}));
    EXPECT_GE(clock.nowMs() - before, 10.0) << "10 ms between release and close";
    EXPECT_GE(log->flushes, 1);
    EXPECT_EQ(log->closes, 1);
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ExitSequenceTest, SystemCloseRunsTheSameSequenceWithoutTheQuestion) {
    build();
    linkDevice();
    MainWindow& w = app->mainWindow();
    w.show();
    w.close();
    EXPECT_EQ(app->messageBoxes().find(MsgExitQuestion), nullptr);
    EXPECT_EQ(log->writes, (std::vector<Bytes>{kPinkNoiseOff, kRelease}));
    EXPECT_EQ(log->closes, 1);
    EXPECT_EQ(programEnds, 1);
    // The exit runs only once: a repeated close must add no frames and no second program end.
    w.close();
    EXPECT_EQ(log->writes.size(), 2u)
        << "a second close runs nothing again" << test::FrameLines(log->writes);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(ExitSequenceTest, DemoStateSendsAndClosesNothing) {
    build();
    app->enterDemoState();
    app->mainWindow().close();
    // In the demo state no port is ever opened, so the exit has nothing to write to.
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ExitSequenceTest, AfterALinkFailureNothingMoreIsSentOrClosed) {
    build();
    linkDevice(test::FakeDevice::silent());
    // The silent device never echoes, so this send makes the link fail and close the port, which
    // is checked below.
    app->senders().SendMute(SectionMic, 1);  // no echo: the link fails
    ASSERT_TRUE(app->link().LinkDown);
    EXPECT_EQ(app->mainWindow().Label1.at(234).text(), "DEMO @ USB NOT Connected");
    EXPECT_EQ(app->mainWindow().Label1.at(234).foreColor(), QColor(255, 255, 0))
        << "the failure keeps the linked colour";
    // These counts are taken so the close below can be shown to write, flush and close nothing
    // more.
    const auto writes = log->writes.size();
    const int flushes = log->flushes;
    ASSERT_EQ(log->closes, 1);

    app->mainWindow().close();
    EXPECT_EQ(log->writes.size(), writes) << test::FrameLines(log->writes, writes);
    EXPECT_EQ(log->flushes, flushes);
    EXPECT_EQ(log->closes, 1);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(ExitSequenceTest, CancelLeavesEverythingAsItWas) {
    build();
    linkDevice();
    MainWindow& w = app->mainWindow();
    w.show();
    w.ImgClose_Click(0);
    MessageBoxWindow& question = app->messageBoxes().box(MsgExitQuestion);
    // Index 8 cancels; index 7 confirms, as in the first test.
    question.ImgMenu_Click(8);
    EXPECT_FALSE(question.isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
    EXPECT_EQ(programEnds, 0);
    w.ImgClose_Click(2);  // the third title image does nothing
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(programEnds, 0);
}

}  // namespace
}  // namespace kp
