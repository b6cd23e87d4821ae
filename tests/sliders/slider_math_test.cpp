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
    const SliderTrack& delay = Tracks::OutDelay;
    EXPECT_FLOAT_EQ(ThumbPlace(delay, 110, 110), 1440);
    EXPECT_FLOAT_EQ(ThumbPlace(delay, 0, 110), 3045);
    // The master volume: Left = 1850 x value / 100.
    const SliderTrack& master = Tracks::Master;
    EXPECT_FLOAT_EQ(ThumbPlace(master, 50, 100), 925);
    EXPECT_FLOAT_EQ(ThumbPlace(master, 100, 100), 1850);
    // Horizontal: X1 + (X2 - W - X1) x code / N; a crossover at FreqIndex 60 of 120.
    EXPECT_FLOAT_EQ(ThumbPlace(Tracks::OutCrossover, 60, 120), 862.5f);
}

TEST(ThumbPlace, PlacedThumbGivesBackItsCode) {
    for (int code = 0; code <= 110; ++code) {
        const SliderTrack& t = Tracks::OutDelay;
        const float top = ThumbPlace(t, code, 110);
        EXPECT_EQ(CodeForStep(t.axis, SliderStep(top, t.minPos(), t.maxPos(), 110), 110), code);
    }
}

TEST(DragTo, HeldWithinTheRange) {
    EXPECT_FLOAT_EQ(DragTo(100, 50, 0, 985), 150);
    EXPECT_FLOAT_EQ(DragTo(100, 5000, 0, 985), 985);
    EXPECT_FLOAT_EQ(DragTo(100, -5000, 0, 985), 0);
}

}  // namespace
}  // namespace kp
