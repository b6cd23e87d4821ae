// Leaving the editor over a pseudo-terminal in real time, "Exit" and "Confirm" clicked where they
// stand, with a device that has become late, silent or unplugged after the start-up.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "link/command_codes.h"
#include "pages/editor_screen.h"
#include "pages/keyshift/keyshift_frame.h"
#include "shell/message_box.h"
#include "support/frame_lines.h"
#include "support/frames_before_probe.h"
#include "support/pages/pty_editor.h"

namespace kp::test {
namespace {

class ExitPtyTest : public PtyEditor {
protected:
    // A press and release of the left button on whatever stands at the middle of `control`.
    static void clickOn(QWidget& control) {
        QWidget& window = *control.window();
        const QPoint at = control.mapTo(&window, control.rect().center());
        QWidget* under = window.childAt(at);
        ASSERT_TRUE(under) << qPrintable(control.objectName());
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&window, at));
    }
};

// The exit waits for the pink noise's echo as long as any edit does: a device that answers
// 700 ms late ends the program without a message, its last frames taken; a silent one fails
// after the echo's 501 polls, and an unplugged one, whose port reports it gone, at the first;
// then the one message and the end.
TEST_F(ExitPtyTest, ExitWaitsForTheEchoAsAnEditDoesAndEndsAfterOneMessageWhenTheDeviceIsGone) {
    enum class Device { Late, Silent, Unplugged };
    const std::pair<Device, const char*> devices[] = {
        {Device::Late, "700 ms late"}, {Device::Silent, "silent"}, {Device::Unplugged, "unplugged"}};
    for (const auto& [device, name] : devices) {
        SCOPED_TRACE(name);
        app.reset();
        simulator.stop();
        simulator.setFaults({});  // the device answers again for the next start-up
        simulator.withDevice([](sim::SimDevice& d) { d.frames.clear(); });
        dialogs.shown.clear();
        programEnds = 0;
        MainWindow& w = linkedEditor();
        ASSERT_FALSE(app->link().LinkDown) << dialogs.texts().join("; ").toStdString();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        sim::Faults faults;
        if (device == Device::Late) faults.answerDelayMs = 700;
        // Silent from the exit on: a start-up query whose answer was late is no longer answered.
        if (device == Device::Silent) faults.silentAfterFrames = 0;
        if (device == Device::Unplugged)
            simulator.stop();
        else
            simulator.setFaults(faults);

        clickOn(w.ImgClose.at(0));
        MessageBoxWindow* question = app->messageBoxes().find(MsgExitQuestion);
        ASSERT_TRUE(question && question->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(question));
        const QPointer<MessageBoxWindow> asked = question;
        bool questionOverMessage = false;
        dialogs.onShow = [&](const DialogMessage&) {
            questionOverMessage = asked && asked->isVisible();
        };
        clickOn(question->LblMenu.at(7));  // "Confirm"
        dialogs.onShow = {};
        EXPECT_FALSE(questionOverMessage) << "the question stood over the message";

        EXPECT_EQ(programEnds, 1);
        EXPECT_FALSE(app->link().hasOpenPort());
        if (device == Device::Late) {
            EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join("; ").toStdString();
            EXPECT_FALSE(app->link().LinkDown);
            EXPECT_TRUE(app->link().EchoOk);
            // The release gets no echo; nothing comes after it.
            const auto frames = AfterStartupQueries(FramesBeforeAProbe(simulator));
            ASSERT_EQ(frames.size(), 2u) << test::FrameLines(frames);
            EXPECT_EQ(frames[frames.size() - 2][2], CmdMusicSetting);
            EXPECT_EQ(frames.back()[2], CmdRelease);
        } else {
            EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
            // A silent device runs out the echo's polls; a pulled one ends them at the first.
            EXPECT_EQ(app->link().lastPollCount(),
                      device == Device::Unplugged ? 1 : kEchoPollUsual + 1);
        }
    }
}

// The release is the last frame the device gets, though the KeyShift poll runs (AutoClear on,
// a key shown), a key answer is owed at the exit and the device is late: the poll's tick that
// comes due in the exit's last pause asks nothing.
TEST_F(ExitPtyTest, NothingFollowsTheReleaseThoughThePollRunsAndAKeyAnswerIsOwed) {
    for (const int lateMs : {50, 300}) {
        SCOPED_TRACE(std::to_string(lateMs) + " ms late, one frame at a time");
        app.reset();
        simulator.stop();
        simulator.setFaults({});
        programEnds = 0;
        MainWindow& w = linkedEditor();
        ASSERT_FALSE(app->link().LinkDown) << dialogs.texts().join("; ").toStdString();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        KeyShiftFrame& key = app->screen()->keyShiftFrame();
        key.HScroll2->setValue(15);
        key.Option1[1]->click();  // AutoClear "On"
        sim::Faults late;
        late.answerDelayMs = lateMs;
        late.oneAtATime = true;
        simulator.setFaults(late);
        // The poll's pumped pauses run the window's timers, as the program's pump does.
        pump.onPump = [] { QCoreApplication::processEvents(); };
        w.TimerKey.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->link().keyRepliesOwed() > 0; }, 10000))
            << "the poll asks the device";

        clickOn(w.ImgClose.at(0));
        MessageBoxWindow* question = app->messageBoxes().find(MsgExitQuestion);
        ASSERT_TRUE(question && question->isVisible());
        clickOn(question->LblMenu.at(7));  // "Confirm"
        pump.onPump = {};
        ASSERT_EQ(programEnds, 1);
        EXPECT_FALSE(app->link().hasOpenPort());
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join("; ").toStdString();

        const auto frames = FramesBeforeAProbe(simulator);
        ASSERT_GE(frames.size(), 2u) << test::FrameLines(frames);
        EXPECT_EQ(frames[frames.size() - 2][2], CmdMusicSetting);
        EXPECT_EQ(frames.back()[2], CmdRelease) << "the last frame: " << int(frames.back()[2]);
    }
}

}  // namespace
}  // namespace kp::test
