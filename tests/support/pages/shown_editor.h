#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "shell/editor_fixture.h"
#include "shell/password_dialog.h"

namespace kp::test {

// The editor as a person finds it after the start in demo mode, a device linked behind it, its
// window shown and active; the mouse reaches it through the window, as the window system
// delivers it.
class ShownEditor : public EditorFixture {
protected:
    MainWindow& shownEditor(FakeDevice device = FakeDevice::echo()) {
        build();
        app->enterDemoState();
        MainWindow& w = app->mainWindow();
        finishLoad(w);
        linkDevice(std::move(device));
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        log->writes.clear();
        return w;
    }

    // A click (press and release at one point) through the window.
    static void clickAt(MainWindow& w, QPoint at) {
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    }
    static QPoint centreIn(MainWindow& w, QWidget& c) { return c.mapTo(&w, c.rect().center()); }
    // A press, one move by `way` and the release there, through the window.
    static void dragBy(MainWindow& w, QPoint at, QPoint way) {
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseMove(w.windowHandle(), at + way);
        QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, at + way);
    }
    // One wheel notch (angle 120 up, -120 down) over a point, to the widget there.
    static void notchAt(MainWindow& w, QPoint at, int angle) {
        QWidget* under = w.childAt(at);
        QWheelEvent notch(QPointF(1, 1), w.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(under ? under : &w, &notch);
    }
    // The focused box's text replaced by `typed` and Enter, key by key through the window.
    static void typeOver(MainWindow& w, const char* typed) {
        QTest::keyClick(w.windowHandle(), Qt::Key_End);
        QTest::keyClick(w.windowHandle(), Qt::Key_Home, Qt::ShiftModifier);
        for (const char* key = typed; *key; ++key) QTest::keyClick(w.windowHandle(), *key);
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
    }

    // "Lock", the password "000000", the switch set, "Confirm", "<<" and "Exit", each pressed
    // on the dialog; the main window is then active again and the port's log empty.
    void setLock(MainWindow& w, bool locked) {
        app->systemLock().PasswordCodes = {'0', '0', '0', '0', '0', '0'};
        QTimer::singleShot(0, [this, locked] {
            auto* d = dynamic_cast<PasswordDialog*>(QApplication::activeModalWidget());
            if (!d) return ADD_FAILURE() << "the lock dialog is not open";
            // The dialog takes the activation from the main window, as on a desktop.
            d->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
            QTest::keyClicks(d->Text1, "000000");
            QTest::mouseClick(d->Command1[0], Qt::LeftButton);
            if (d->Check1->isChecked() != locked) QTest::mouseClick(d->Check1, Qt::LeftButton);
            QTest::mouseClick(d->Command1[3], Qt::LeftButton);
            EXPECT_EQ(app->systemLock().SystemUnlocked, !locked);
            QTest::mouseClick(d->Command1[6], Qt::LeftButton);
            QTest::mouseClick(d->Command1[1], Qt::LeftButton);
            d->close();  // whatever failed above
        });
        clickAt(w, centreIn(w, *w.LblLock));
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        log->writes.clear();
    }

    // The page tab, then the channel tab, clicked as a person does.
    void bringToFront(MainWindow& w, int page, int channel) {
        clickAt(w, centreIn(w, w.ImgTap.at(page)));
        ASSERT_EQ(w.frontPage(), page);
        if (channel < 0) return;
        clickAt(w, centreIn(w, w.LblPost.at(channel)));
        ASSERT_EQ(w.frontSubPage(), channel);
    }
};

}  // namespace kp::test
