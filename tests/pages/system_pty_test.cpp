// The KeyShift poll in the real editor against the simulated device on a pseudo-terminal: the
// page follows the device's key, and a device that goes silent leaves the key shown. Real time.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <chrono>
#include <thread>

#include "link/command_codes.h"
#include "pages/editor_screen.h"
#include "pages/keyshift/keyshift_frame.h"
#include "pages/keyshift/keyshift_poll.h"
#include "sliders/slider_thumb.h"
#include "support/link_up.h"
#include "support/pages/pty_editor.h"

namespace kp {
namespace {

class SystemPtyTest : public test::PtyScreenRig {
protected:
    // A tick of the poll a tick after the last, as its timer runs it.
    void tick() {
        std::this_thread::sleep_for(std::chrono::milliseconds(KeyShiftPoll::kTickMs));
        app->screen()->keyShiftPoll().TimerKey_Timer();
    }
};

TEST_F(SystemPtyTest, ThePollFollowsTheDevicesKeyAndSilenceKeepsIt) {
    linkedEditor();
    ASSERT_FALSE(HasFailure());
    KeyShiftFrame& f = app->screen()->keyShiftFrame();
    // The box clears its key by itself at the first query after it was set.
    simulator.withDevice([](sim::SimDevice& d) { d.keyClearAfterQueries = 1; });
    QTest::mouseClick(f.Option1[1], Qt::LeftButton);
    f.HScroll2->setValue(15);
    ASSERT_EQ(simulator.image()[624], 15);
    ASSERT_EQ(simulator.image()[625], 1);
    tick();  // skipped after the user's key

    const int before = simulator.framesReceived();
    tick();
    EXPECT_EQ(simulator.framesReceived(), before + 1) << "one query";
    EXPECT_EQ(f.Text14->text(), "0");
    EXPECT_EQ(app->image().GetImageByte(624), 12);

    // A key set again, then the device goes silent: the key shown stays.
    f.HScroll2->setValue(17);
    tick();
    sim::Faults silent;
    silent.silentAfterFrames = simulator.framesReceived();
    simulator.setFaults(silent);
    tick();
    EXPECT_EQ(f.Text14->text(), "5");
    EXPECT_EQ(f.HScroll2->value(), 17);
    EXPECT_EQ(app->image().GetImageByte(624), 17);
    EXPECT_FALSE(app->link().LinkDown) << "silence to a query is no link failure";
}

// The running poll beside a fader, over the real port, with a device that answers the key
// late and with one that never does: a tick writes one query at most and none while the thumb
// is held, every fader frame reaches the device and is echoed, and the link stays up. (How long
// a tick holds the window is measured in bench/keyshift_bench.)
TEST_F(SystemPtyTest, ATickAsksOnceAtMostNeverDuringADragAndItsOwedAnswerIsNoEcho) {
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
    const auto isQuery = [](const sim::Frame& fr) { return fr[2] == CmdKeyShift && fr[3] == 0xFF; };
    for (const auto& [what, faults] : {std::pair{"key answered 50 ms late", late},
                                       std::pair{"key never answered", noKey}}) {
        SCOPED_TRACE(what);
        simulator.setFaults(faults);
        int queries = 0, faderFrames = 0;
        for (int tick = 0; tick < 8; ++tick) {
            int before = simulator.framesReceived();
            poll.TimerKey_Timer();
            auto frames = simulator.frames();
            ASSERT_LE(static_cast<int>(frames.size()) - before, 1) << "tick " << tick;
            if (static_cast<int>(frames.size()) > before) {
                EXPECT_TRUE(isQuery(frames.back())) << "tick " << tick;
                ++queries;
            }

            master.MouseDown(0, 0);
            before = simulator.framesReceived();
            poll.TimerKey_Timer();
            EXPECT_EQ(simulator.framesReceived(), before) << "no query while the thumb is held";
            master.MouseMove(Qt::LeftButton, tick % 2 ? 150 : -150, 0);
            master.MouseUp();
            frames = simulator.frames();
            ASSERT_EQ(static_cast<int>(frames.size()), before + 1) << "tick " << tick;
            EXPECT_EQ(frames.back()[2], CmdLevel) << "the fader's frame";
            ++faderFrames;
            ASSERT_TRUE(test::LinkIsUp(app->link(), dialogs)) << "tick " << tick;
            std::this_thread::sleep_for(std::chrono::milliseconds(KeyShiftPoll::kTickMs));
        }
        EXPECT_EQ(app->image().GetImageByte(ImageMap::kMasterVolume),
                  simulator.image()[ImageMap::kMasterVolume]);
        EXPECT_GE(queries, 1);
        EXPECT_EQ(faderFrames, 8);
    }
}

}  // namespace
}  // namespace kp
