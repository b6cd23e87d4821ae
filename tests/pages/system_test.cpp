// The System page's KeyShift frame and the EQ flat buttons in a whole editor on fakes: what the
// controls show, what the image holds and which frames go out.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <cmath>

#include "link/command_codes.h"
#include "pages/editor_screen.h"
#include "pages/keyshift/keyshift_frame.h"
#include "pages/keyshift/keyshift_poll.h"
#include "params/param_table.h"
#include "shell/editor_fixture.h"
#include "support/frame_lines.h"
#include "support/pages/screen_rig.h"
#include "support/pages/thumb_drags.h"

namespace kp::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

bool isQuery(const Bytes& f) { return f[2] == CmdKeyShift && f[3] == 0xFF; }

// Where a part of the scroll bar (box, arrows, trough) is drawn now, in the bar's pixels.
QRect scrollBarPart(const QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider o;
    o.initFrom(&bar);
    o.orientation = bar.orientation();
    if (o.orientation == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
    o.minimum = bar.minimum();
    o.maximum = bar.maximum();
    o.sliderPosition = bar.sliderPosition();
    o.sliderValue = bar.value();
    o.singleStep = bar.singleStep();
    o.pageStep = bar.pageStep();
    o.upsideDown = bar.invertedAppearance();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &o, part, &bar);
}

class SystemPageTest : public ScreenRig {
protected:
    // A linked editor whose device echoes every frame and answers the key query with
    // `deviceKey`.
    MainWindow& linkedEditor() {
        build();
        linkDevice({[this](const Bytes& w) {
            Bytes r = w;
            if (isQuery(w)) r[9] = static_cast<std::uint8_t>(deviceKey);
            return std::vector<Bytes>{r};
        }});
        MainWindow& w = app->mainWindow();
        w.hooks().LoadGuiFromImage();
        frame = &app->screen()->keyShiftFrame();
        return w;
    }
    int queries() const {
        int n = 0;
        for (const Bytes& f : SentFrames(*log)) n += isQuery(f);
        return n;
    }
    void tick() { app->screen()->keyShiftPoll().TimerKey_Timer(); }

    int deviceKey = 12;
    KeyShiftFrame* frame = nullptr;
};

// The demo state and the start-up load are the program's.
class SystemInProgramTest : public EditorFixture {};

TEST_F(SystemPageTest, KeyMovedByTheUserIsShownStoredSentAndTheNextTickSkips) {
    MainWindow& w = linkedEditor();
    QTest::mouseClick(frame->Option1[1], Qt::LeftButton);  // AutoClear "On"
    frame->HScroll2->setValue(12);
    log->writes.clear();

    frame->HScroll2->setValue(15);
    EXPECT_EQ(frame->Text14->text(), "3");
    EXPECT_EQ(app->image().GetImageByte(624), 15);
    ASSERT_EQ(SentFrames(*log).size(), 1u) << test::FrameLines(SentFrames(*log));
    EXPECT_EQ(SentFrames(*log)[0], (Bytes{0xF0, 0xE6, 0x5F, 0, 0, 0, 0, 0, 0, 15, 0xF7}));
    EXPECT_TRUE(w.KeyShiftEdited);

    tick();
    EXPECT_EQ(queries(), 0);
    // The device has cleared its key after a silence: the page follows, nothing is sent.
    tick();
    EXPECT_EQ(queries(), 1);
    EXPECT_EQ(frame->Text14->text(), "0");
    EXPECT_EQ(frame->HScroll2->value(), 12);
    EXPECT_EQ(app->image().GetImageByte(624), 12);
    EXPECT_EQ(SentFrames(*log).size(), 2u)
        << "the key query only" << test::FrameLines(SentFrames(*log));
    tick();
    EXPECT_EQ(queries(), 1) << "a key of 0 is not polled";
}

// A hand drags the key's scroll box across nine keys: one key frame goes out, when the box is let
// go, with the key it stands on; the poll leaves the held box alone. An arrow click and a trough
// click send one step each.
TEST_F(SystemPageTest, TheScrollBoxSendsItsKeyOnceOnReleaseArrowAndTroughAStepEach) {
    MainWindow& w = linkedEditor();
    w.show();
    w.ImgTap_Click(4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QScrollBar& bar = *frame->HScroll2;
    QTest::mouseClick(frame->Option1[1], Qt::LeftButton);  // AutoClear "On": the poll would ask
    bar.setValue(13);
    tick();  // the tick after a key of the user's
    log->writes.clear();

    const QRect box = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = scrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    const double perKey = (groove.width() - box.width()) / 24.0;
    const QPoint grab = box.center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
    QPoint pointer = grab;
    for (int key = 1; key <= 9; ++key) {
        pointer.setX(grab.x() + static_cast<int>(std::lround(key * perKey)));
        QTest::mouseMove(&bar, pointer);
        tick();
    }
    EXPECT_EQ(bar.sliderPosition(), 22);
    EXPECT_TRUE(SentFrames(*log).empty())
        << "nothing while the box is held, no query either" << test::FrameLines(SentFrames(*log));
    EXPECT_EQ(frame->Text14->text(), "1");
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, pointer);
    ASSERT_EQ(SentFrames(*log).size(), 1u) << test::FrameLines(SentFrames(*log));
    EXPECT_EQ(SentFrames(*log)[0], (Bytes{0xF0, 0xE6, 0x5F, 0, 0, 0, 0, 0, 0, 22, 0xF7}));
    EXPECT_EQ(frame->Text14->text(), "10");
    EXPECT_EQ(app->image().GetImageByte(624), 22);

    struct Case {
        const char* what;
        QStyle::SubControl part;
        int key;
    };
    const Case cases[] = {{"left arrow", QStyle::SC_ScrollBarSubLine, 21},
                          {"trough left of the box", QStyle::SC_ScrollBarSubPage, 20},
                          {"right arrow", QStyle::SC_ScrollBarAddLine, 21},
                          {"trough right of the box", QStyle::SC_ScrollBarAddPage, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->writes.clear();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, scrollBarPart(bar, c.part).center());
        const auto sent = SentFrames(*log);
        ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
        EXPECT_EQ(sent[0][9], c.key);
        EXPECT_EQ(bar.value(), c.key);
        EXPECT_EQ(app->image().GetImageByte(624), c.key);
    }
}

TEST_F(SystemPageTest, AutoClearOffNeverPollsAndTheTimerRunsThePoll) {
    MainWindow& w = linkedEditor();
    frame->HScroll2->setValue(16);
    QTest::mouseClick(frame->Option1[0], Qt::LeftButton);
    log->writes.clear();
    w.KeyShiftEdited = false;
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_EQ(queries(), 0);

    QTest::mouseClick(frame->Option1[1], Qt::LeftButton);
    // A timeout of TimerKey runs one poll step.
    ASSERT_TRUE(QMetaObject::invokeMethod(&w.TimerKey, "timeout", Qt::DirectConnection));
    EXPECT_EQ(queries(), 1);
    EXPECT_EQ(frame->Text14->text(), "0");
}

// A key the user moves shows at once, even while its frame waits for the echo; the sync from
// the device, run inside a whole-screen rebuild, leaves its text to the window's next paint.
TEST_F(SystemPageTest, TheUsersKeyPaintsAtOnceTheSyncWaitsForTheNextPaint) {
    MainWindow& w = linkedEditor();
    w.show();
    w.ImgTap_Click(4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::sendPostedEvents();
    struct PaintCounter final : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    frame->Text14->installEventFilter(&counter);

    frame->HScroll2->setValue(15);
    EXPECT_EQ(counter.paints, 1);
    counter.paints = 0;
    deviceKey = 14;
    w.hooks().SyncKeyShiftFromDevice();
    EXPECT_EQ(frame->Text14->text(), "2");
    EXPECT_EQ(counter.paints, 0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(counter.paints, 1);
}

TEST_F(SystemPageTest, OptionsAndListsStoreAndSendTheirItem) {
    linkedEditor();
    struct Case {
        const char* what;
        std::function<void()> act;
        int sub, value;
    } cases[] = {
        {"AutoClear On", [this] { QTest::mouseClick(frame->Option1[1], Qt::LeftButton); }, 1, 1},
        {"AutoClear Off", [this] { QTest::mouseClick(frame->Option1[0], Qt::LeftButton); }, 1, 0},
        {"Time Silence 4.00", [this] { frame->TimeCombo->setCurrentIndex(12); emit frame->TimeCombo->activated(12); }, 2, 12},
        {"Threshold Silence -65.0", [this] { frame->ThrCombo->setCurrentIndex(25); emit frame->ThrCombo->activated(25); }, 3, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->writes.clear();
        c.act();
        EXPECT_EQ(app->image().GetImageByte(624 + c.sub), c.value);
        ASSERT_EQ(SentFrames(*log).size(), 1u) << test::FrameLines(SentFrames(*log));
        EXPECT_EQ(SentFrames(*log)[0],
                  (Bytes{0xF0, 0xE6, 0x5F, static_cast<std::uint8_t>(c.sub), 0, 0, 0, 0, 0,
                         static_cast<std::uint8_t>(c.value), 0xF7}));
    }
    EXPECT_EQ(frame->TimeCombo->currentText(), "4.00");
    EXPECT_EQ(frame->ThrCombo->currentText(), "-65.0");
    EXPECT_EQ(frame->TimeCombo->count(), 13);
    EXPECT_EQ(frame->ThrCombo->itemText(0), "-90.0");
}

TEST_F(SystemInProgramTest, DemoStartUpShowsKeyZeroWithoutTouchingTheImage) {
    build();
    app->enterDemoState();
    MainWindow& w = app->mainWindow();
    finishLoad(w);
    KeyShiftFrame& f = app->screen()->keyShiftFrame();
    EXPECT_EQ(f.Text14->text(), "0");
    EXPECT_EQ(f.HScroll2->value(), 12);
    EXPECT_EQ(app->image().GetImageByte(624), 0) << "the sync stores nothing";
    EXPECT_EQ(f.TimeCombo->currentText(), "0.20") << "byte 626 = 1 of the defaults";
    EXPECT_TRUE(f.Option1[0]->isChecked());
    // The pink-noise level, in no image, shows the level a switch-on would send: 0, its thumb
    // at the bottom of its track.
    EXPECT_EQ(static_cast<ValueBox*>(w.control(Ctl::TxtGEQ, 47))->text(), "0");
    EXPECT_FLOAT_EQ(w.Image6.at(44).position(), 1685);
}

TEST_F(SystemPageTest, EqFlatAsksAndYesSendsTenBandFramesOfItsSection) {
    MainWindow& w = linkedEditor();
    const ParamTable& t = app->core().table;
    for (int b : {0, 9}) {
        app->core().road.edit(t.MicPeq(b, OutKind::FilterGain), 40, Origin::Typed);
        app->core().road.edit(t.MusicPeq(b, OutKind::FilterGain), 10, Origin::Typed);
    }
    struct Case {
        int index;
        DialogAnswer answer;
        int frames;
        int firstGainByte, otherGainByte;  // the section flattened, the other kept
        int otherGain;
    } cases[] = {
        {0, DialogAnswer::No, 0, 28, 220, 10},
        {0, DialogAnswer::Yes, 10, 28, 220, 10},
        {1, DialogAnswer::Yes, 10, 220, 28, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        log->writes.clear();
        dialogs.answers = {c.answer};
        auto* button = qobject_cast<QWidget*>(w.control(Ctl::EQ_FlatImage, c.index));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(dialogs.shown.back().text, "Reset All EQs to Flat, are you sure?");
        EXPECT_EQ(dialogs.shown.back().title, "Message");
        const auto sent = SentFrames(*log);
        ASSERT_EQ(sent.size(), static_cast<size_t>(c.frames)) << test::FrameLines(sent);
        for (const auto& f : sent) EXPECT_EQ(f[2], CmdPeqBand);
        if (c.frames == 0) {
            EXPECT_EQ(app->image().GetImageByte(28), 40);
            continue;
        }
        for (int b = 0; b < 10; ++b) EXPECT_EQ(app->image().GetImageByte(c.firstGainByte + 5 * b), 24);
        EXPECT_EQ(app->image().GetImageByte(c.otherGainByte + 45), c.otherGain);
        EXPECT_TRUE(w.isEnabled());
    }
    EXPECT_EQ(w.TxtPEQMus.at(2).text(), "0.0");
    EXPECT_EQ(app->editorState().savedTexts.SavedMusicGainTexts[0], "0.0");
}

// A frequency typed and not committed gives way to the saved text.
TEST_F(SystemPageTest, EqFlatPutsTheSavedFrequencyBack) {
    MainWindow& w = linkedEditor();
    w.hooks().saveTexts();
    const QString saved = w.TxtPEQMIC.at(0).text();
    w.TxtPEQMIC.at(0).setText("999");
    dialogs.answers = {DialogAnswer::Yes};
    QTest::mouseClick(qobject_cast<QWidget*>(w.control(Ctl::EQ_FlatImage, 0)), Qt::LeftButton);
    EXPECT_EQ(w.TxtPEQMIC.at(0).text(), saved);
    EXPECT_EQ(w.TxtPEQMIC.at(2).text(), "0.0");
}

}  // namespace
}  // namespace kp::test
