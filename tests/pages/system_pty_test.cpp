// The KeyShift poll in the real editor against the simulated device on a pseudo-terminal: the
// page follows the device's key, and a device that goes silent leaves the key shown. Real time.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <chrono>
#include <thread>

#include "pages/editor_screen.h"
#include "pages/keyshift/keyshift_frame.h"
#include "pages/keyshift/keyshift_poll.h"
#include "sliders/slider_thumb.h"
#include "support/link_up.h"
#include "support/pages/pty_editor.h"

namespace kp {
namespace {

class SystemPtyTest : public test::PtyScreenRig {};

TEST_F(SystemPtyTest, ThePollFollowsTheDevicesKeyAndSilenceKeepsIt) {
    linkedEditor();
    ASSERT_FALSE(HasFailure());
    KeyShiftFrame& f = app->screen()->keyShiftFrame();
    KeyShiftPoll& poll = app->screen()->keyShiftPoll();
    // The box clears its key by itself at the first query after it was set.
    simulator.withDevice([](sim::SimDevice& d) { d.keyClearAfterQueries = 1; });
    QTest::mouseClick(f.Option1[1], Qt::LeftButton);
    f.HScroll2->setValue(15);
    ASSERT_EQ(simulator.image()[624], 15);
    ASSERT_EQ(simulator.image()[625], 1);
    poll.TimerKey_Timer();  // skipped after the user's key

    const int before = simulator.framesReceived();
    poll.TimerKey_Timer();
    EXPECT_EQ(simulator.framesReceived(), before + 1) << "one query";
    EXPECT_EQ(f.Text14->text(), "0");
    EXPECT_EQ(app->image().GetImageByte(624), 12);

    // A key set again, then the device goes silent: the key shown stays.
    f.HScroll2->setValue(17);
    poll.TimerKey_Timer();
    sim::Faults silent;
    silent.silentAfterFrames = simulator.framesReceived();
    simulator.setFaults(silent);
    poll.TimerKey_Timer();
    EXPECT_EQ(f.Text14->text(), "5");
    EXPECT_EQ(f.HScroll2->value(), 17);
    EXPECT_EQ(app->image().GetImageByte(624), 17);
    EXPECT_FALSE(app->link().LinkDown) << "silence to a query is no link failure";
}

// The running poll beside a fader, over the real port, with a device that answers the key
// late and with one that never does: each tick holds the window for one short wait at most, a
// fader frame sent right after a tick whose answer is still owed is echoed, and the link stays
// up.
TEST_F(SystemPtyTest, ATickHoldsTheWindowBrieflyAndItsOwedAnswerIsNoEcho) {
    MainWindow& w = linkedEditor();
    ASSERT_FALSE(HasFailure());
    KeyShiftFrame& f = app->screen()->keyShiftFrame();
    KeyShiftPoll& poll = app->screen()->keyShiftPoll();
    QTest::mouseClick(f.Option1[1], Qt::LeftButton);
    f.HScroll2->setValue(15);
    SliderThumb& master = w.Image7.at(58);
    sim::Faults late, noKey;
    late.answerDelayMs = 50;
    noKey.noKeyAnswer = true;
    for (const auto& [what, faults] : {std::pair{"key answered 50 ms late", late},
                                       std::pair{"key never answered", noKey}}) {
        SCOPED_TRACE(what);
        simulator.setFaults(faults);
        const int before = simulator.framesReceived();
        double longest = 0;
        for (int tick = 0; tick < 8; ++tick) {
            const auto start = std::chrono::steady_clock::now();
            poll.TimerKey_Timer();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - start)
                                            .count());
            master.MouseDown(0, 0);
            master.MouseMove(Qt::LeftButton, tick % 2 ? 150 : -150, 0);
            master.MouseUp();
            ASSERT_TRUE(test::LinkIsUp(app->link(), dialogs)) << "tick " << tick;
            std::this_thread::sleep_for(std::chrono::milliseconds(KeyShiftPoll::kTickMs));
        }
        // A generous bound: the wait is 12 ms, a try of the start-up's query 100.
        EXPECT_LT(longest, 60);
        EXPECT_EQ(app->image().GetImageByte(ImageMap::kMasterVolume),
                  simulator.image()[ImageMap::kMasterVolume]);
        EXPECT_GT(simulator.framesReceived(), before + 8) << "queries and fader frames";
    }
}

}  // namespace
}  // namespace kp
