// A press on a thumb gives the drag the range of the thumb's own track, on every page.
#include <gtest/gtest.h>

#include "support/pages/screen_rig.h"

namespace kp::test {
namespace {

class ThumbTracksTest : public ScreenRig {};

TEST_F(ThumbTracksTest, APressTakesTheRangeOfTheThumbsTrack) {
    build();
    MainWindow& w = app->mainWindow();
    struct Case {
        Ctl array;
        int index;
        Axis axis;
        float min, max;
    };
    const Case cases[] = {
        {Ctl::Image6, 186, Axis::Vertical, 1440, 3045},  // coarse delay
        {Ctl::Image6, 42, Axis::Vertical, 1440, 3045},   // fine delay CH5
        {Ctl::Image6, 26, Axis::Vertical, 0, 945},       // CH2 Filter-4 gain
        {Ctl::Image6, 260, Axis::Vertical, 0, 945},      // CH5 Filter-3 gain
        {Ctl::Image6, 194, Axis::Vertical, 1320, 2805},  // CH3 output gain
        {Ctl::Image6, 47, Axis::Vertical, 0, 1485},      // echo OUT
        {Ctl::Image6, 44, Axis::Vertical, 0, 1685},      // pink-noise level
        {Ctl::Image7, 58, Axis::Horizontal, 0, 1850},    // master volume
        {Ctl::Image7, 59, Axis::Horizontal, 0, 1365},    // MIC-3 volume
        {Ctl::Image7, 10, Axis::Horizontal, 0, 1725},    // CH5 low-pass
        {Ctl::Image7, 31, Axis::Horizontal, 0, 1885},    // microphone low-pass
        {Ctl::Image7, 17, Axis::Vertical, 0, 835},       // echo "Repeat"
        {Ctl::Image7, 41, Axis::Vertical, 0, 385},       // echo pre-EQ band 3 gain
        {Ctl::Image7, 44, Axis::Vertical, 0, 1385},      // reverb pre-EQ band 1 gain
        {Ctl::Image7, 32, Axis::Vertical, 0, 485},       // reverb EarlyRef
        {Ctl::Image7, 51, Axis::Vertical, 0, 485},       // reverb "Hi-Dump Freq."
        {Ctl::ImgMixer, 33, Axis::Vertical, 0, 985},
        {Ctl::ImgMixer, 35, Axis::Vertical, 0, 985},
        {Ctl::ImgLimiter, 200, Axis::Vertical, 0, 1535},
        {Ctl::ImgMicrophone, 106, Axis::Vertical, 0, 985},   // band 10 gain
        {Ctl::ImgMicrophone, 2, Axis::Vertical, 0, 1685},    // Max Gain
        {Ctl::ImgMicrophone, 0, Axis::Vertical, 0, 685},     // LoBoost
        {Ctl::ImgMusic, 35, Axis::Vertical, 0, 985},         // exciter "Hi Enh."
        {Ctl::Image6, 70, Axis::Vertical, 0, 785},           // music compressor ratio
    };
    for (const Case& c : cases) {
        auto* thumb = qobject_cast<SliderThumb*>(w.control(c.array, c.index));
        ASSERT_NE(thumb, nullptr) << CtlText(c.array) << c.index;
        w.Drag = DragState{};
        thumb->MouseDown(0, 0);
        thumb->MouseUp();
        const bool vertical = c.axis == Axis::Vertical;
        EXPECT_EQ(thumb->axis(), c.axis) << CtlText(c.array) << c.index;
        EXPECT_FLOAT_EQ(vertical ? w.Drag.DragMinTop : w.Drag.DragMinLeft, c.min)
            << CtlText(c.array) << c.index;
        EXPECT_FLOAT_EQ(vertical ? w.Drag.DragMaxTop : w.Drag.DragMaxLeft, c.max)
            << CtlText(c.array) << c.index;
    }
}

}  // namespace
}  // namespace kp::test
