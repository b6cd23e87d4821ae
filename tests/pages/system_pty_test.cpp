// The KeyShift poll in the real editor against the simulated device on a pseudo-terminal: the
// page follows the device's key, and a device that goes silent leaves the key shown. Real time.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "link/command_codes.h"
#include "pages/editor_screen.h"
#include "pages/keyshift/keyshift_frame.h"
#include "pages/keyshift/keyshift_poll.h"
#include "sliders/slider_thumb.h"
#include "support/frame_lines.h"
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
    // Ticks until `shown` holds (or 20 s have passed): an answer that comes after a tick's
    // short wait, as on a busy machine, is taken by a later tick.
    void tickUntil(const std::function<bool()>& shown) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do tick();
        while (!shown() && std::chrono::steady_clock::now() < deadline);
    }
    static bool isQuery(const sim::Frame& fr) { return fr[2] == CmdKeyShift && fr[3] == 0xFF; }
    static bool isLevel(const sim::Frame& fr) { return fr[2] == CmdLevel; }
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

    const int before = simulator.framesReceived();  // all in: the key's frames were echoed
    tickUntil([&] { return f.Text14->text() == "0"; });
    EXPECT_EQ(f.Text14->text(), "0");
    EXPECT_EQ(app->image().GetImageByte(624), 12);

    // A key set again, then the device goes silent: the key shown stays.
    f.HScroll2->setValue(17);
    // The new key's frames were echoed: the device has taken every query written before them.
    const auto frames = simulator.frames();
    ASSERT_GT(static_cast<int>(frames.size()), before) << test::FrameLines(frames);
    EXPECT_FALSE(isQuery(frames.back()));
    EXPECT_EQ(std::count_if(frames.begin() + before, frames.end(), isQuery), 1) << "one query";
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
// is held, every fader frame reaches the device and is echoed, and the link stays up. A query
// gets no echo: what a tick wrote is read from the device only behind a fader frame whose
// echo came, when the device has taken everything written before it. (How long a tick holds
// the window is measured in bench/keyshift_bench.)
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
    // One fader frame, echoed; with `tickHeld` a tick runs while the thumb is held.
    const auto drag = [&](int dx, bool tickHeld) {
        master.MouseDown(0, 0);
        if (tickHeld) poll.TimerKey_Timer();
        master.MouseMove(Qt::LeftButton, dx, 0);
        master.MouseUp();
    };
    // The frames the device took since `from`, up to the fader's frame at their end.
    const auto framesSince = [&](int& from) {
        const auto all = simulator.frames();
        std::vector<sim::Frame> since(all.begin() + std::min<std::size_t>(from, all.size()),
                                      all.end());
        from = static_cast<int>(all.size());
        if (since.empty() || !isLevel(since.back())) ADD_FAILURE() << "no fader frame last";
        return since;
    };
    for (const auto& [what, faults] : {std::pair{"key answered 50 ms late", late},
                                       std::pair{"key never answered", noKey}}) {
        SCOPED_TRACE(what);
        simulator.setFaults(faults);
        int queries = 0, faderFrames = 0;
        int seen = simulator.framesReceived();  // all in: the last frame was echoed
        for (int tick = 0; tick < 8; ++tick) {
            SCOPED_TRACE(tick);
            poll.TimerKey_Timer();
            drag(-150, false);
            ASSERT_TRUE(test::LinkIsUp(app->link(), dialogs));
            auto frames = framesSince(seen);
            ASSERT_LE(frames.size(), 2u)
                << "one query at most, then the fader's frame" << test::FrameLines(frames);
            if (frames.size() == 2) {
                EXPECT_TRUE(isQuery(frames[0]));
                ++queries;
            }
            faderFrames += static_cast<int>(std::count_if(frames.begin(), frames.end(), isLevel));
            // A tick on, a late answer taken by the fader's read: the poll would ask now, were
            // the thumb not held.
            std::this_thread::sleep_for(std::chrono::milliseconds(KeyShiftPoll::kTickMs));
            drag(150, true);
            ASSERT_TRUE(test::LinkIsUp(app->link(), dialogs));
            frames = framesSince(seen);
            EXPECT_EQ(frames.size(), 1u)
                << "no query while the thumb is held" << test::FrameLines(frames);
            faderFrames += static_cast<int>(std::count_if(frames.begin(), frames.end(), isLevel));
            std::this_thread::sleep_for(std::chrono::milliseconds(KeyShiftPoll::kTickMs));
        }
        EXPECT_EQ(app->image().GetImageByte(ImageMap::kMasterVolume),
                  simulator.image()[ImageMap::kMasterVolume]);
        EXPECT_GE(queries, 1);
        EXPECT_EQ(faderFrames, 16);
    }
}

}  // namespace
}  // namespace kp
