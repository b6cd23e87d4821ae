#include <gtest/gtest.h>

#include "sliders/slider_math.h"
#include "sliders/slider_track.h"

namespace kp {
namespace {

// Mixer level track: Y1 0, Y2 1300, thumbs 315 high, so Top 0..985; limiter: Y 0..1850, Top
// 0..1535.
const SliderTrack kMixer{"Line6", 5, Axis::Vertical, 0, 1300, 315};
const SliderTrack kLimiter{"Line6", -1, Axis::Vertical, 0, 1850, 315};

struct StepCase {
    const char* what;
    float pos, min, max;
    int n;
    int step;
};

TEST(SliderStep, NearestStepWithHalvesToEven) {
    const StepCase cases[] = {
        {"mixer Top 495: 100 x 495 / 985 = 50.25", 495, 0, 985, 100, 50},
        {"limiter Top 767.5: the middle of 30 steps", 767.5f, 0, 1535, 30, 15},
        {"top end", 0, 0, 985, 100, 0},
        {"bottom end", 985, 0, 985, 100, 100},
        {"delay track top", 1440, 1440, 3045, 110, 0},
        {"delay track bottom", 3045, 1440, 3045, 110, 110},
        {"0.5 goes to 0", 4, 0, 1024, 128, 0},
        {"1.5 goes to 2", 12, 0, 1024, 128, 2},
        {"2.5 goes to 2", 20, 0, 1024, 128, 2},
        {"3.5 goes to 4", 28, 0, 1024, 128, 4},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(SliderStep(c.pos, c.min, c.max, c.n), c.step) << c.what;
}

TEST(SliderStep, CodeCountsFromTheTopOrTheLeft) {
    EXPECT_EQ(CodeForStep(Axis::Vertical, 0, 110), 110);  // a vertical thumb at the top: maximum
    EXPECT_EQ(CodeForStep(Axis::Vertical, 110, 110), 0);
    EXPECT_EQ(CodeForStep(Axis::Horizontal, 0, 100), 0);  // a horizontal thumb at the left: 0
    EXPECT_EQ(CodeForStep(Axis::Horizontal, 37, 100), 37);
}

TEST(ThumbPlace, PlacementRuleOnBothAxes) {
    // Vertical: Y1 + (Y2 - H - Y1) x (N - code) / N.
    EXPECT_FLOAT_EQ(ThumbPlace(kMixer, 50, 100), 492.5f);
    EXPECT_FLOAT_EQ(ThumbPlace(kLimiter, 15, 30), 767.5f);
    EXPECT_FLOAT_EQ(ThumbPlace(kLimiter, 30, 30), 0);
    EXPECT_FLOAT_EQ(ThumbPlace(kLimiter, 0, 30), 1535);
    const SliderTrack& delay = ThumbTrack(Ctl::Image6, 186);
    EXPECT_FLOAT_EQ(ThumbPlace(delay, 110, 110), 1440);
    EXPECT_FLOAT_EQ(ThumbPlace(delay, 0, 110), 3045);
    // The master volume: Left = 1850 x value / 100.
    const SliderTrack& master = ThumbTrack(Ctl::Image7, 58);
    EXPECT_FLOAT_EQ(ThumbPlace(master, 50, 100), 925);
    EXPECT_FLOAT_EQ(ThumbPlace(master, 100, 100), 1850);
    // Horizontal: X1 + (X2 - W - X1) x code / N; a crossover at FreqIndex 60 of 120.
    EXPECT_FLOAT_EQ(ThumbPlace(ThumbTrack(Ctl::Image7, 3), 60, 120), 862.5f);
}

TEST(ThumbPlace, PlacedThumbGivesBackItsCode) {
    for (int code = 0; code <= 110; ++code) {
        const SliderTrack& t = ThumbTrack(Ctl::Image6, 188);
        const float top = ThumbPlace(t, code, 110);
        EXPECT_EQ(CodeForStep(t.axis, SliderStep(top, t.minPos(), t.maxPos(), 110), 110), code);
    }
}

TEST(DragTo, HeldWithinTheRange) {
    EXPECT_FLOAT_EQ(DragTo(100, 50, 0, 985), 150);
    EXPECT_FLOAT_EQ(DragTo(100, 5000, 0, 985), 985);
    EXPECT_FLOAT_EQ(DragTo(100, -5000, 0, 985), 0);
}

struct TrackCase {
    Ctl family;
    int index;
    Axis axis;
    float min, max;
};

TEST(ThumbTrack, RangesOfTheGroups) {
    const TrackCase cases[] = {
        {Ctl::Image6, 186, Axis::Vertical, 1440, 3045},  // coarse delay
        {Ctl::Image6, 42, Axis::Vertical, 1440, 3045},   // fine delay CH5
        {Ctl::Image6, 26, Axis::Vertical, 0, 945},       // CH2 Filter-4 gain
        {Ctl::Image6, 260, Axis::Vertical, 0, 945},      // CH5 Filter-3 gain
        {Ctl::Image6, 194, Axis::Vertical, 1320, 2805},  // CH3 output gain
        {Ctl::Image6, 47, Axis::Vertical, 0, 1485},      // echo OUT
        {Ctl::Image6, 100, Axis::Vertical, 945, 2865},   // no parameter
        {Ctl::Image7, 58, Axis::Horizontal, 0, 1850},    // master volume
        {Ctl::Image7, 59, Axis::Horizontal, 0, 1365},    // MIC-3 volume
        {Ctl::Image7, 10, Axis::Horizontal, 0, 1725},    // CH5 low-pass
        {Ctl::Image7, 41, Axis::Vertical, 0, 385},       // echo pre-EQ band 3 gain
        {Ctl::Image7, 32, Axis::Vertical, 0, 485},       // reverb EarlyRef
        {Ctl::Image7, 20, Axis::Horizontal, 320, 2235},  // no parameter
        {Ctl::ImgMixer, 35, Axis::Vertical, 0, 985},
        {Ctl::ImgLimiter, 200, Axis::Vertical, 0, 1535},
    };
    for (const TrackCase& c : cases) {
        const SliderTrack& t = ThumbTrack(c.family, c.index);
        const std::string what =
            std::string(CtlText(c.family)) + "(" + std::to_string(c.index) + ")";
        EXPECT_EQ(t.axis, c.axis) << what;
        EXPECT_FLOAT_EQ(t.minPos(), c.min) << what;
        EXPECT_FLOAT_EQ(t.maxPos(), c.max) << what;
    }
}

}  // namespace
}  // namespace kp
