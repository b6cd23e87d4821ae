// Leaving the editor when the device has gone after the start-up, over a pseudo-terminal in real
// time: "Exit" and "Confirm" clicked where they stand end the program after the one failure
// message, without a long wait for an echo that cannot come.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include "shell/message_box.h"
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

TEST_F(ExitPtyTest, ExitWithTheDeviceGoneEndsAfterTheOneFailureMessage) {
    enum class Gone { Silent, Unplugged };
    for (const Gone gone : {Gone::Silent, Gone::Unplugged}) {
        const char* name = gone == Gone::Silent ? "silent" : "unplugged";
        app.reset();
        simulator.stop();
        simulator.setFaults({});  // the device answers again for the next start-up
        dialogs.shown.clear();
        programEnds = 0;
        MainWindow& w = linkedEditor();
        ASSERT_FALSE(app->link().LinkDown) << name << ": "
                                           << dialogs.texts().join("; ").toStdString();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        if (gone == Gone::Silent) {
            sim::Faults silent;
            silent.silentAfterFrames = simulator.framesReceived();
            simulator.setFaults(silent);
        } else {
            simulator.stop();
        }

        clickOn(w.ImgClose.at(0));
        MessageBoxWindow* question = app->messageBoxes().find(MsgExitQuestion);
        ASSERT_TRUE(question && question->isVisible()) << name;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(question));
        const QPointer<MessageBoxWindow> asked = question;
        bool questionOverMessage = false;
        dialogs.onShow = [&](const DialogMessage&) {
            questionOverMessage = asked && asked->isVisible();
        };
        QElapsedTimer took;
        took.start();
        clickOn(question->LblMenu.at(7));  // "Confirm"
        dialogs.onShow = {};
        EXPECT_FALSE(questionOverMessage) << name << ": the question stood over the message";

        EXPECT_EQ(programEnds, 1) << name;
        EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"}) << name;
        // The echo's 501 polls of about 1 ms and the failure's 500 ms pause.
        EXPECT_LT(took.elapsed(), 2500) << name;
        EXPECT_FALSE(app->link().hasOpenPort()) << name;
    }
}

}  // namespace
}  // namespace kp::test
