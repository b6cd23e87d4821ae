// The wheel and typed entry in a whole editor on fakes: the master volume and delay boxes
// stepped by wheel events, the pressed-thumb flash, the hook's life across focus moves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

#include "pages/editor_screen.h"
#include "link/command_codes.h"
#include "pages/port_frames.h"
#include "shell/editor_fixture.h"
#include "support/frame_lines.h"
#include "widgets/value_box.h"

namespace kp::test {
namespace {

// A control of the window that counts the wheel events reaching it.
class WheelProbe final : public QWidget {
public:
    using QWidget::QWidget;
    int received = 0;

protected:
    void wheelEvent(QWheelEvent* e) override {
        ++received;
        e->accept();
    }
};

void turn(QWidget& target, int angle) {
    QWheelEvent e(QPointF(5, 5), target.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, angle),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&target, &e);
}

constexpr int kMasterByte = 731;
constexpr int kCh1CoarseByte = 355;

class WheelTest : public EditorFixture {
protected:
    // A linked editor showing the Outputs page, the master volume at 50 and CH1's coarse delay
    // at 10, nothing sent yet.
    MainWindow& editor() {
        build();
        app->enterDemoState();
        MainWindow& w = app->mainWindow();
        finishLoad(w);
        linkDevice();  // a device behind the loaded window
        app->image().SetImageByte(kMasterByte, 50);
        app->image().SetImageByte(kCh1CoarseByte, 10);
        w.hooks().LoadGuiFromImage();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.ImgTap_Click(5);
        probe = new WheelProbe(&w);
        probe->setGeometry(0, 0, 20, 20);
        probe->show();
        log->writes.clear();
        return w;
    }

    void focus(QWidget& box) {
        box.setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), &box) << box.objectName().toStdString();
    }

    WheelProbe* probe = nullptr;
};

TEST_F(WheelTest, EachTurnOfANotchOrMoreIsOneStepAndSmallDeltasAddUpToOne) {
    struct Case {
        const char* name;
        std::vector<int> deltas;
        int change;
    };
    const Case cases[] = {
        {"one notch up", {120}, 1},
        {"two notches in one event", {240}, 1},
        {"one notch down", {-120}, -1},
        {"a fast turn down", {-600}, -1},
        {"eight eighths of a notch", {15, 15, 15, 15, 15, 15, 15, 15}, 1},
        {"seven eighths", {15, 15, 15, 15, 15, 15, 15}, 0},
        {"no vertical part", {0}, 0},
    };
    MainWindow& w = editor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh focus on the box at 50: no part notch left from the case before.
        focus(w.EffectModeCombo.at(0));
        app->image().SetImageByte(kMasterByte, 50);
        focus(*w.TxtMasterVoume);
        log->writes.clear();
        for (int d : c.deltas) turn(w.PicTap.at(3), d);
        EXPECT_EQ(app->image().GetImageByte(kMasterByte), 50 + c.change);
        const auto sent = frames(*log);
        ASSERT_EQ(sent.size(), c.change != 0 ? 1u : 0u) << test::FrameLines(sent);
        if (c.change != 0) {
            EXPECT_EQ(w.TxtMasterVoume->text(), QString::number(50 + c.change));
            EXPECT_EQ(sent[0][2], CmdLevel);
            EXPECT_EQ(sent[0][9], 50 + c.change);
        }
    }
}

TEST_F(WheelTest, AWheelEventWithoutVerticalDeltaPassesOn) {
    MainWindow& w = editor();
    focus(*w.TxtMasterVoume);
    turn(*probe, 0);
    EXPECT_EQ(probe->received, 1);
    turn(*probe, 120);  // a notch is the focused box's
    EXPECT_EQ(probe->received, 1);
    EXPECT_EQ(app->image().GetImageByte(kMasterByte), 51);
}

TEST_F(WheelTest, TheDelayBoxStepsTheCoarseDelayAndFlashesItsThumb) {
    MainWindow& w = editor();
    SliderThumb& coarse = w.Image6.at(186);
    const float top = coarse.position();
    focus(w.TxtLimiter.at(34));
    turn(w.TxtLimiter.at(34), 120);
    EXPECT_EQ(app->image().GetImageByte(kCh1CoarseByte), 11);
    EXPECT_EQ(w.TxtLimiter.at(34).text(), "11.000");
    EXPECT_EQ(w.TxtLimiter.at(18).text(), "3.773");  // 11 x 0.343
    EXPECT_LT(coarse.position(), top);  // a longer delay stands higher
    auto sent = frames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][2], CmdDelay);
    EXPECT_EQ(sent[0][8], 11);
    // The thumb shows pressed until the next input event over the window.
    EXPECT_EQ(coarse.look(), ThumbLook::Pressed);
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), w.mapToGlobal(QPointF(3, 3)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(probe, &move);
    EXPECT_EQ(coarse.look(), ThumbLook::Normal);
}

TEST_F(WheelTest, AtTheTopAStepSendsTheSameValueAgain) {
    MainWindow& w = editor();
    app->image().SetImageByte(kCh1CoarseByte, 110);
    focus(w.TxtLimiter.at(34));
    turn(w.TxtLimiter.at(34), 120);
    turn(w.TxtLimiter.at(34), 120);
    const auto sent = frames(*log);
    ASSERT_EQ(sent.size(), 2u) << test::FrameLines(sent);
    for (const auto& f : sent) EXPECT_EQ(f[8], 110);
    EXPECT_EQ(app->image().GetImageByte(kCh1CoarseByte), 110);
}

TEST_F(WheelTest, TheFlashEndsOnThePressedThumbWhenTheFocusMovesOn) {
    MainWindow& w = editor();
    focus(w.TxtLimiter.at(34));
    turn(w.TxtLimiter.at(34), -120);
    ASSERT_EQ(w.Image6.at(186).look(), ThumbLook::Pressed);
    focus(w.TxtLimiter.at(35));
    EXPECT_EQ(w.Image6.at(186).look(), ThumbLook::Normal);
    EXPECT_EQ(w.Image6.at(187).look(), ThumbLook::Normal);
    turn(w.TxtLimiter.at(35), -120);
    EXPECT_EQ(w.Image6.at(187).look(), ThumbLook::Pressed);
    EXPECT_EQ(w.Image6.at(186).look(), ThumbLook::Normal);
}

// Each reverb frequency box, "Hi-Dump Freq." with the others, flashes its own thumb for a step.
TEST_F(WheelTest, EveryReverbFrequencyBoxFlashesItsThumb) {
    MainWindow& w = editor();
    w.ImgTap_Click(1);  // the Effects page
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), w.mapToGlobal(QPointF(3, 3)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    for (int box : {34, 35, 36, 37}) {
        ValueBox& b = w.TxtEffect.at(box);
        SliderThumb& thumb = w.Image7.at(box + 17);
        QTest::mouseClick(&b, Qt::LeftButton, {}, b.rect().center());
        ASSERT_EQ(QApplication::focusWidget(), &b) << box;
        log->writes.clear();
        turn(b, 120);
        EXPECT_EQ(frames(*log).size(), 1u) << box << test::FrameLines(frames(*log));
        EXPECT_EQ(thumb.look(), ThumbLook::Pressed) << box;
        QCoreApplication::sendEvent(probe, &move);
        EXPECT_EQ(thumb.look(), ThumbLook::Normal) << box;
    }
}

TEST_F(WheelTest, FromBoxToBoxOneHookAndAfterTheLastFocusLossTheWheelPassesOn) {
    MainWindow& w = editor();
    focus(*w.TxtMasterVoume);
    focus(w.TxtLimiter.at(34));
    ASSERT_TRUE(w.wheelHook().hooked());
    turn(*probe, 120);  // one step of the box that has the focus now, not two, not the master's
    EXPECT_EQ(app->image().GetImageByte(kCh1CoarseByte), 11);
    EXPECT_EQ(app->image().GetImageByte(kMasterByte), 50);
    EXPECT_EQ(frames(*log).size(), 1u) << test::FrameLines(frames(*log));
    EXPECT_EQ(probe->received, 0);

    focus(w.EffectModeCombo.at(0));
    EXPECT_FALSE(w.wheelHook().hooked());
    log->writes.clear();
    turn(*probe, 120);
    turn(*probe, -240);
    EXPECT_EQ(probe->received, 2);
    EXPECT_EQ(app->image().GetImageByte(kCh1CoarseByte), 11);
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
}

TEST_F(WheelTest, NoStepWhileAnotherExchangeHoldsThePort) {
    MainWindow& w = editor();
    focus(w.TxtLimiter.at(34));
    {
        DeviceLink::BusyGuard busy(app->link());
        turn(w.TxtLimiter.at(34), 120);
        EXPECT_EQ(w.Image6.at(186).look(), ThumbLook::Normal);
    }
    EXPECT_EQ(app->image().GetImageByte(kCh1CoarseByte), 10);
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
    EXPECT_EQ(probe->received, 0);  // taken, not passed to the control under the pointer
    // The window took no input while the port was held, so the box is focused again first.
    focus(w.TxtLimiter.at(34));
    turn(w.TxtLimiter.at(34), 120);
    EXPECT_EQ(app->image().GetImageByte(kCh1CoarseByte), 11);
}

TEST_F(WheelTest, EnterInAnOutputBoxCommitsOrWarnsAndKeepsTheText) {
    MainWindow& w = editor();
    ValueBoxServices& services = app->screen()->valueBoxServices();
    // Boxes of CH1 as its page makes them: the Filter-1 gain box and the high-pass box.
    auto* gain = new ValueBox(Ctl::TxtOutput, 3, services, &w.PicPost.at(0));
    auto* highpass = new ValueBox(Ctl::TxtOutput, 0, services, &w.PicPost.at(0));
    gain->show();
    highpass->show();

    focus(*gain);
    gain->setText("5.3");
    QTest::keyClick(gain, Qt::Key_Return);
    EXPECT_EQ(app->image().GetImageByte(324), 35);  // 5.5 dB: 24 + 2 x 5.5
    auto sent = frames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][2], CmdPeqBand);
    EXPECT_EQ(sent[0][9], 35);
    EXPECT_TRUE(dialogs.shown.empty());

    focus(*highpass);
    const int before = app->image().GetImageByte(305);
    highpass->setText("");
    QTest::keyClick(highpass, Qt::Key_Return);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Incorrect Value!");
    EXPECT_EQ(dialogs.shown[0].title, "Warning");
    EXPECT_EQ(highpass->text(), "");
    EXPECT_EQ(app->image().GetImageByte(305), before);
    EXPECT_EQ(frames(*log).size(), 1u) << test::FrameLines(frames(*log));
}

}  // namespace
}  // namespace kp::test
