// The KeyShift poll in the real editor against the simulated device on a pseudo-terminal: the
// page follows the device's key, and a device that goes silent leaves the key shown. Real time.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "pages/editor_screen.h"
#include "pages/keyshift_poll.h"
#include "pages/keyshift_frame.h"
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

}  // namespace
}  // namespace kp
