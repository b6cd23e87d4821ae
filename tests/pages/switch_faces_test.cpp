// The switch faces on every page: each word fits its face, and each switch lies wholly inside
// the block that holds it, so no face is cut at an edge.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "resources/control_painter.h"
#include "support/pages/screen_rig.h"

namespace kp::test {
namespace {

TEST(SwitchFacesTest, EveryWordFitsItsFace) {
    struct Case { QPixmap face; const char* word; };
    const Case cases[] = {
        {paintBlockSwitch(BlockState::BlockActive), "Active"},
        {paintBlockSwitch(BlockState::BlockBypassed), "Bypass"},
        {paintOnOffSwitch(OnOffState::SwitchOn), "ON"},
        {paintOnOffSwitch(OnOffState::SwitchOff), "OFF"},
    };
    for (const Case& c : cases) {
        const QString word = QString::fromLatin1(c.word);
        const double room = FaceWordWidth(c.face.size());
        // Each case pairs a painted switch face with the word it carries; the font chosen for that
        // word in the face's room must fit the room and stay at least 8 px tall.
        const QFont font = FaceWordFont(word, room);
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(word), room) << c.word;
        EXPECT_GE(font.pixelSize(), 8) << c.word;
    }
}

class SwitchPlacesTest : public ScreenRig {};

TEST_F(SwitchPlacesTest, EverySwitchLiesInsideItsBlock) {
    build();
    MainWindow& w = app->mainWindow();
    // The GUI is loaded from the image first, so each switch's visibility and place are as after a
    // real load.
    w.hooks().LoadGuiFromImage();
    // The bypassed face's size is the least width every block switch must have.
    const QSize block = paintBlockSwitch(BlockState::BlockBypassed).size();
    auto check = [&](const auto& array, Ctl name, QSize face) {
        for (const auto& [index, sw] : array) {
            // Switches hidden from the window are skipped.
            if (!sw->isVisibleTo(&w)) continue;
            SCOPED_TRACE(testing::Message() << CtlText(name) << "(" << index << ")");
            EXPECT_GE(sw->width(), face.width());
            ASSERT_TRUE(sw->parentWidget());
            // The switch's geometry is in its parent's coordinates and rect() starts at 0,0 there,
            // so containment means no edge of the face is cut.
            EXPECT_TRUE(sw->parentWidget()->rect().contains(sw->geometry()))
                << sw->geometry().x() << "," << sw->geometry().y() << " " << sw->width() << "x"
                << sw->height() << " in " << sw->parentWidget()->width() << "x"
                << sw->parentWidget()->height();
        }
    };
    check(w.ImgActive, Ctl::ImgActive, block);
    // One off-face size serves as the least width for all three on/off arrays.
    const QSize onOff = paintOnOffSwitch(OnOffState::SwitchOff).size();
    check(w.ImgCHPEQbypass, Ctl::ImgCHPEQbypass, onOff);
    check(w.ImgPEQbypass, Ctl::ImgPEQbypass, onOff);
    check(w.ImgPEQbypassX, Ctl::ImgPEQbypassX, onOff);
}

}  // namespace
}  // namespace kp::test
