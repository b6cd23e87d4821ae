// The refresh and the MUTE blink find their controls in the name index, built once; a control
// added later is found too.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "pages/editor_screen.h"
#include "pages/rows/page_rows.h"
#include "params/editor_core.h"
#include "resources/pictures.h"
#include "sliders/slider_track.h"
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
    QSignalSpy ticks(&w.MuteTimer, &QTimer::timeout);
    w.hooks().LoadGuiFromImage();  // builds the index on its first lookup
    // Lets the window finish what it posted after its build, and one tick look its labels up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 1; }));
    const int settled = w.nameIndexBuilds();
    w.hooks().LoadGuiFromImage();
    w.hooks().LoadGuiFromImage();
    // A whole blink cycle of four ticks, however late a busy machine runs them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 5; }));
    EXPECT_EQ(w.nameIndexBuilds(), settled);

    // A caption added after the lookups, and one deleted.
    auto* late = new CaptionLabel(QStringLiteral("late"), &w.PicTap.at(0));
    late->setObjectName(QStringLiteral("Label1(999)"));
    EXPECT_EQ(w.control(Ctl::Label1, 999), late);
    delete late;
    EXPECT_EQ(w.control(Ctl::Label1, 999), nullptr);
}

// A row whose array the factory of its kind does not hold, or a thumb without its track or its
// parameter, is refused when the page is built, rather than made into a control that no table,
// handler or test would find or that drags on no range or to no effect.
TEST_F(ControlLookupTest, ARowNamingAnArrayItsFactoryDoesNotHoldIsRefused) {
    build();
    MainWindow& w = app->mainWindow();
    EditorCore& core = app->core();
    const PictureSet pictures;
    RowServices services{w, pictures, core.road, core.controlMap,
                         app->screen()->valueBoxServices()};
    const TwipsRect place{0, 0, 600, 300};
    const auto row = [&](RowKind kind, Ctl array) {
        return PageRow{kind, array, 500, place, nullptr, {}};
    };
    const struct {
        RowKind kind;
        Ctl array;
    } cases[] = {{RowKind::Box, Ctl::Image6},        {RowKind::Switch, Ctl::ImgPhase},
                 {RowKind::Lamp, Ctl::ImgCHPEQbypass}, {RowKind::Option, Ctl::Label1},
                 {RowKind::Caption, Ctl::TxtOutput}, {RowKind::Thumb, Ctl::Image6}};
    for (const auto& c : cases) {
        const PageBlock block{place, {row(c.kind, c.array)}};
        EXPECT_THROW(BuildBlock(w.PicTap.at(0), block, services), std::logic_error)
            << CtlText(c.array);
    }
    PageRow unbound = row(RowKind::Thumb, Ctl::Image7);
    unbound.track = &Tracks::EchoRepeat;
    EXPECT_THROW(BuildBlock(w.PicTap.at(0), PageBlock{place, {unbound}}, services),
                 std::logic_error);
    // The same rows under the arrays their factories hold are made and found.
    const PageBlock held{
        place, {row(RowKind::Box, Ctl::TxtOutput), row(RowKind::Option, Ctl::LblOutputHp)}};
    BuildBlock(w.PicTap.at(0), held, services);
    EXPECT_NE(w.control(Ctl::TxtOutput, 500), nullptr);
    EXPECT_NE(w.control(Ctl::LblOutputHp, 500), nullptr);
}

}  // namespace
}  // namespace kp::test
