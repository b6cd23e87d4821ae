// The refresh and the MUTE blink find their controls in the name index, built once; a control
// added later is found too.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "support/pages/screen_rig.h"
#include "widgets/controls.h"

namespace kp::test {
namespace {

class ControlLookupTest : public ScreenRig {};

TEST_F(ControlLookupTest, RefreshAndBlinkUseTheIndexAndLaterControlsAreFound) {
    build();
    MainWindow& w = app->mainWindow();
    ASSERT_TRUE(w.MuteTimer.isActive());
    w.LoadGUITimer.stop();  // no start-up ticks opening their wait box meanwhile
    w.hooks().LoadGuiFromImage();  // builds the index on its first lookup
    QTest::qWait(450);             // lets the window finish what it posted after its build
    const int settled = w.nameIndexBuilds();
    QSignalSpy ticks(&w.MuteTimer, &QTimer::timeout);
    w.hooks().LoadGuiFromImage();
    w.hooks().LoadGuiFromImage();
    QTest::qWait(450);  // a whole blink cycle of four 100 ms ticks
    EXPECT_GE(ticks.count(), 4);
    EXPECT_EQ(w.nameIndexBuilds(), settled);

    // A caption added after the lookups, and one deleted.
    auto* late = new CaptionLabel(QStringLiteral("late"), &w.PicTap.at(0));
    late->setObjectName(QStringLiteral("Label1(999)"));
    EXPECT_EQ(w.control(Ctl::Label1, 999), late);
    delete late;
    EXPECT_EQ(w.control(Ctl::Label1, 999), nullptr);
}

}  // namespace
}  // namespace kp::test
