#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <vector>

#include "resources/twips.h"
#include "sliders/slider_thumb.h"
#include "sliders/slider_track.h"

namespace kp {
namespace {

// One vertical thumb on the output delay track (Top 1440..3045, 110 steps) in a plain
// container, with its steps recorded.
class ThumbFixture : public ::testing::Test {
protected:
    ThumbFixture() {
        container.resize(400, 400);
        thumb = new SliderThumb(
            Tracks::OutDelay, drag,
            [](ThumbLook l) {
                QPixmap p(17, 21);
                p.fill(l == ThumbLook::Pressed ? Qt::red : Qt::gray);
                return p;
            },
            false, &container);
        thumb->steps = 110;
        thumb->onStep = [this](int v) { steps.push_back(v); };
        thumb->place(55, 110);  // Top 1440 + 1605 / 2 = 2242.5
    }

    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPointF pixels) {
        QMouseEvent e(type, pixels, thumb->mapToGlobal(pixels), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(thumb, &e);
    }

    QWidget container;
    DragState drag;
    SliderThumb* thumb;
    std::vector<int> steps;
};

TEST_F(ThumbFixture, RightPressSetsLookRangeAndPointButOnlyTheLeftButtonAloneDrags) {
    thumb->MouseDown(100, 150.5f);
    EXPECT_EQ(thumb->look(), ThumbLook::Pressed);
    EXPECT_EQ(drag.PressY, 150);  // 150.5 to the even neighbour
    EXPECT_FLOAT_EQ(drag.DragMinTop, 1440);
    EXPECT_FLOAT_EQ(drag.DragMaxTop, 3045);
    thumb->MouseMove(Qt::RightButton, 100, 400);
    thumb->MouseMove(Qt::LeftButton | Qt::RightButton, 100, 400);
    thumb->MouseMove(Qt::NoButton, 100, 400);
    EXPECT_TRUE(steps.empty());
    EXPECT_FLOAT_EQ(thumb->position(), 2242.5f);
    thumb->MouseUp();
    EXPECT_EQ(thumb->look(), ThumbLook::Normal);
    EXPECT_FALSE(thumb->isHeld());
}

TEST_F(ThumbFixture, EveryLeftMoveIsAStepAlsoUnchangedAndPinnedAtTheEnd) {
    thumb->MouseDown(0, 100);
    thumb->MouseMove(Qt::LeftButton, 0, 100);   // no movement: the same step again
    thumb->MouseMove(Qt::LeftButton, 0, 101);   // 2243.5: still 55 steps from the top
    thumb->MouseMove(Qt::LeftButton, 0, -9000); // past the top
    thumb->MouseMove(Qt::LeftButton, 0, 50);    // pinned: moving up again stays at the top
    thumb->MouseMove(Qt::LeftButton, 0, 100);
    EXPECT_EQ(steps, (std::vector<int>{55, 55, 0, 0, 0}));
    EXPECT_FLOAT_EQ(thumb->position(), 1440);
    thumb->MouseMove(Qt::LeftButton, 0, 9000);
    EXPECT_EQ(steps.back(), 110);
    EXPECT_FLOAT_EQ(thumb->position(), 3045);
}

TEST_F(ThumbFixture, QtEventsKeepTheGrabbedPointUnderThePointerInTwips) {
    const QPoint at = thumb->pos();
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {8, 10});
    // The widget stands at round(2242.5 / 15) = 150 px; the model Top stays 2242.5.
    EXPECT_EQ(at.y(), 150);
    // 10 px into the widget: 160 x 15 = 2400 twips, 157.5 below the model Top, taken as 158.
    EXPECT_EQ(drag.PressY, 158);
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {8, 20});  // 10 px lower: 307.5
    EXPECT_FLOAT_EQ(thumb->position(), 2242.5f + 307.5f - 158);
    EXPECT_EQ(thumb->y(), 159);  // 2392 / 15 = 159.47
    EXPECT_EQ(steps, (std::vector<int>{65}));  // 110 x 952 / 1605 = 65.2
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {8, 20});
    EXPECT_EQ(thumb->look(), ThumbLook::Normal);
    EXPECT_EQ(thumb->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace kp
