// The device locked and unlocked through the "Lock" dialog as a person does it, and the main
// window's controls used as a person uses them: while locked no gesture edits a setting, the
// box that held the focus when the lock came included; unlocked again, the same gestures edit.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

#include "sliders/slider_thumb.h"
#include "support/frame_lines.h"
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
    MainWindow& w = shownEditor();
    for (const Road& r : kRoads) {
        SCOPED_TRACE(r.name);
        if (r.page >= 0) bringToFront(w, r.page, r.page == 5 ? 0 : -1);
        log->writes.clear();
        perform(w, r);
        EXPECT_FALSE(SentFrames(*log).empty()) << "nothing sent before the lock";

        setLock(w, true);
        const ParamImage before = app->image();
        perform(w, r);
        EXPECT_TRUE(SentFrames(*log).empty())
            << "sent while locked" << test::FrameLines(SentFrames(*log));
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
    MainWindow& w = shownEditor();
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
        EXPECT_TRUE(SentFrames(*log).empty()) << test::FrameLines(SentFrames(*log));
        EXPECT_TRUE(app->image().bytes() == before.bytes());
        setLock(w, false);
    }
}

// The music source on the strip: its round lamps take clicks as their captions do. Locked, a
// click on either sends nothing and changes nothing; unlocked, each click sends its one frame.
TEST_F(LockGesturesTest, TheMusicSourceLampsAndCaptionsAreLockedAlike) {
    MainWindow& w = shownEditor();
    constexpr int kMusicSourceByte = 192;
    // Each click changes the source, in this order.
    const struct {
        Ctl array;
        int index;
    } clicks[] = {{Ctl::ImgSourceIN, 1}, {Ctl::ImgSourceIN, 2}, {Ctl::ImgSourceIN, 3},
                  {Ctl::ImgSourceIN, 0}, {Ctl::LblSourceIN, 1}, {Ctl::LblSourceIN, 2},
                  {Ctl::LblSourceIN, 3}, {Ctl::LblSourceIN, 0}};
    ASSERT_EQ(byte(kMusicSourceByte), 0);
    setLock(w, true);
    for (const auto& c : clicks) {
        QWidget* control = w.control(c.array, c.index);
        ASSERT_NE(control, nullptr);
        clickAt(w, centreIn(w, *control));
        EXPECT_TRUE(SentFrames(*log).empty())
            << ObjectName(c.array, c.index).toStdString() << test::FrameLines(SentFrames(*log));
        EXPECT_EQ(byte(kMusicSourceByte), 0);
    }
    setLock(w, false);
    for (const auto& c : clicks) {
        const std::string name = ObjectName(c.array, c.index).toStdString();
        log->writes.clear();
        clickAt(w, centreIn(w, *w.control(c.array, c.index)));
        const auto sent = SentFrames(*log);
        ASSERT_EQ(sent.size(), 1u) << name << test::FrameLines(sent);
        EXPECT_EQ(sent[0][2], 0x30) << name;
        EXPECT_EQ(sent[0][3], 0x02) << name;
        EXPECT_EQ(sent[0][9], c.index) << name;
        EXPECT_EQ(byte(kMusicSourceByte), c.index) << name;
    }
}

// Whether a press on the control does something: a control that handles presses itself, or a
// picture or caption whose click or press someone listens to. Qt tells the latter only by
// taking the connections away, so the control is done with afterwards.
bool takesPressAndForget(QWidget* c) {
    if (c->testAttribute(Qt::WA_TransparentForMouseEvents)) return false;
    if (qobject_cast<QLineEdit*>(c) || qobject_cast<SliderThumb*>(c) ||
        qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) ||
        qobject_cast<QAbstractSlider*>(c))
        return true;
    if (auto* image = qobject_cast<ImageControl*>(c))
        return QObject::disconnect(image, &ImageControl::clicked, nullptr, nullptr) |
               QObject::disconnect(image, &ImageControl::mousePressed, nullptr, nullptr);
    if (auto* caption = qobject_cast<CaptionLabel*>(c))
        return QObject::disconnect(caption, &CaptionLabel::clicked, nullptr, nullptr) |
               QObject::disconnect(caption, &CaptionLabel::mousePressed, nullptr, nullptr);
    return false;
}

// Locked, every control of the window that takes a press is disabled but those the lock leaves
// to the person: the "Lock" button itself, the window's title images (exit, minimise) and the
// clock, by which the window is dragged.
TEST_F(LockGesturesTest, LockedNoControlThatTakesAPressIsLeftEnabledButLockAndTheTitle) {
    MainWindow& w = shownEditor();
    const auto leftOpen = [&w](QWidget* c) {
        if (c == w.ImgLock || c == w.LblLock || c == w.Label2) return true;
        for (const auto& [index, title] : w.ImgClose)
            if (c == title) return true;
        return false;
    };
    setLock(w, true);
    int pressable = 0;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&w) || !takesPressAndForget(c)) continue;
        ++pressable;
        if (leftOpen(c)) continue;
        QString name = c->objectName();
        if (auto* caption = qobject_cast<CaptionLabel*>(c); caption && name.isEmpty())
            name = "caption \"" + caption->text() + "\"";
        EXPECT_FALSE(c->isEnabled()) << name.toStdString() << " (" << c->metaObject()->className()
                                     << ") takes a press while locked";
    }
    EXPECT_GT(pressable, 100);
}

}  // namespace
}  // namespace kp::test
