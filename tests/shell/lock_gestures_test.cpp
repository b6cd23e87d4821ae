// The device locked and unlocked through the "Lock" dialog as a person does it, and the main
// window's controls used as a person uses them: while locked no gesture edits a setting, the
// box that held the focus when the lock came included; unlocked again, the same gestures edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include "shell/password_dialog.h"
#include "support/pages/shown_editor.h"
#include "support/pages/thumb_drags.h"
#include "widgets/value_box.h"

namespace kp::test {
namespace {

enum class Gesture { Wheel, Keys, Drag, Click };

struct Road {
    const char* name;
    int page;  // brought to the front first; -1 for the strip
    Gesture gesture;
    Ctl array;
    int index;
    QPoint way{};  // a drag's way in pixels
};

const Road kRoads[] = {
    {"wheel on the CH1 mixer MIC box", 3, Gesture::Wheel, Ctl::TxtMixer, 0},
    {"wheel on the master volume box", -1, Gesture::Wheel, Ctl::TxtMasterVoume, -1},
    {"a value typed into the CH1 Filter-1 gain box", 5, Gesture::Keys, Ctl::TxtOutput, 3},
    {"drag of the CH1 mixer MIC thumb", 3, Gesture::Drag, Ctl::ImgMixer, 0, {0, -20}},
    {"drag of the master volume thumb", -1, Gesture::Drag, Ctl::Image7, 58, {-20, 0}},
    {"drag of a microphone band node", 0, Gesture::Drag, Ctl::Image3, 1, {30, -20}},
    {"click on the CH2 mixer MIC 180-degree switch", 3, Gesture::Click, Ctl::ImgPhase, 23},
    {"click on the microphone tab's mute", -1, Gesture::Click, Ctl::ImgCHPEQbypass, 18},
};

class LockGesturesTest : public ShownEditor {
protected:
    MainWindow& editor() {
        MainWindow& w = shownEditor();
        app->systemLock().PasswordCodes = {'0', '0', '0', '0', '0', '0'};
        return w;
    }

    // "Lock", the password, the switch set, "Confirm", "<<" and "Exit", each pressed on the
    // dialog; the main window is then active again.
    void setLock(MainWindow& w, bool locked) {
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

    void perform(MainWindow& w, const Road& r) {
        QWidget* control = w.control(r.array, r.index);
        ASSERT_NE(control, nullptr);
        const QPoint at = centreIn(w, *control);
        switch (r.gesture) {
        case Gesture::Wheel:
            clickAt(w, at);
            notchAt(w, at, -120);
            return;
        case Gesture::Keys:
            clickAt(w, at);
            typeOver(w, "-4.5");
            return;
        case Gesture::Drag:
            dragBy(w, at, r.way);
            return;
        case Gesture::Click:
            clickAt(w, at);
            return;
        }
    }
};

// Each road is taken unlocked (a box keeps the focus it took), then with the device locked, then
// unlocked again.
TEST_F(LockGesturesTest, ALockedEditorSendsNoEditByAnyRoadAndAnUnlockedOneDoes) {
    MainWindow& w = editor();
    for (const Road& r : kRoads) {
        SCOPED_TRACE(r.name);
        if (r.page >= 0) bringToFront(w, r.page, r.page == 5 ? 0 : -1);
        log->writes.clear();
        perform(w, r);
        EXPECT_FALSE(SentFrames(*log).empty()) << "nothing sent before the lock";

        setLock(w, true);
        const ParamImage before = app->image();
        perform(w, r);
        EXPECT_TRUE(SentFrames(*log).empty()) << "sent while locked";
        EXPECT_TRUE(app->image().bytes() == before.bytes()) << "changed while locked";

        setLock(w, false);
        perform(w, r);
        EXPECT_FALSE(SentFrames(*log).empty()) << "nothing sent once unlocked";
    }
}

// Whichever box a person can reach while locked (the page in front at the lock, and the strip),
// a click, a wheel notch and a typed value send nothing and change nothing; a box of that page
// held the focus when the lock came.
TEST_F(LockGesturesTest, NoValueBoxInReachTakesAWheelNotchOrATypedValueWhileLocked) {
    MainWindow& w = editor();
    for (int page = 0; page < 6; ++page) {
        SCOPED_TRACE(page);
        bringToFront(w, page, page == 5 ? 0 : -1);
        const QList<ValueBox*> boxes = w.findChildren<ValueBox*>();
        const auto inReach = [&](ValueBox* box) {
            return box->isVisibleTo(&w) && w.childAt(centreIn(w, *box)) == box;
        };
        const auto first = std::find_if(boxes.begin(), boxes.end(), [&](ValueBox* box) {
            return inReach(box) && w.PicTap.at(page).isAncestorOf(box);
        });
        ASSERT_NE(first, boxes.end());
        clickAt(w, centreIn(w, **first));
        setLock(w, true);
        const ParamImage before = app->image();
        for (ValueBox* box : boxes) {
            if (!inReach(box)) continue;
            const QPoint at = centreIn(w, *box);
            clickAt(w, at);
            notchAt(w, at, -120);
            QTest::keyClick(w.windowHandle(), Qt::Key_1);
            QTest::keyClick(w.windowHandle(), Qt::Key_Return);
            EXPECT_FALSE(box->hasFocus()) << box->objectName().toStdString();
        }
        EXPECT_TRUE(SentFrames(*log).empty());
        EXPECT_TRUE(app->image().bytes() == before.bytes());
        setLock(w, false);
    }
}

}  // namespace
}  // namespace kp::test
