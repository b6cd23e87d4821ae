/*
 * Checks the response maths behind the drawn curves: the shared frequency grid, bell, shelf and
 * crossover levels in dB, and how stored codes turn into band values. Expected values are given to
 * two decimal places.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "curves/response.h"

namespace kp {
namespace {

// Half a unit in the second decimal place, so each expectation is checked as a rounded two-place
// figure.
constexpr double kTwoPlaces = 0.005;

// Steps of 1 Hz from 10 to 799 give 790 points. Steps of 21 Hz from 820 to 19993 give 914 more,
// and 20000 is appended last: 1705 in all.
TEST(CurveFreqGridTest, WalksByOneThenByTwentyOneToTwentyKilohertz) {
    const CurveFreqs& g = CurveFreqGrid();
    ASSERT_EQ(g.size(), 1705u);
    EXPECT_EQ(g.front(), 10);
    EXPECT_EQ(g[789], 799);
    EXPECT_EQ(g[790], 820);
    EXPECT_EQ(g[791], 841);
    EXPECT_EQ(g[1703], 19993);
    EXPECT_EQ(g[1704], 20000);
    for (std::size_t i = 1; i < g.size(); ++i) EXPECT_LT(g[i - 1], g[i]) << "point " << i;
}

// At Q 1, one octave either side of the centre gives the same 3.69 dB. A lower Q widens the bell,
// so 500 Hz keeps 9.98 dB at Q 0.3. A negative gain mirrors the result.
TEST(BellTest, FormedInDecibelsDirectly) {
    struct Case { double f, f0, q; double gain, expected; };
    for (const Case& c : {Case{1000, 1000, 1, 12, 12.0}, Case{500, 1000, 1, 12, 3.69},
                          Case{2000, 1000, 1, 12, 3.69}, Case{500, 1000, 0.3, 12, 9.98},
                          Case{500, 1000, 1, -12, -3.69},
                          // Q 0: the gain across the whole range.
                          Case{20, 1000, 0, 6, 6.0}, Case{20000, 1000, 0, 6, 6.0}})
        EXPECT_NEAR(BellDb(c.f, c.f0, c.q, c.gain), c.expected, kTwoPlaces)
            << c.f << " Hz, f0 " << c.f0 << ", Q " << c.q;
}

// The corner is 1000 Hz, where either shelf gives half the gain. A low shelf gives full gain at 10
// Hz and -0.02 dB at 20 kHz, and a high shelf mirrors this.
TEST(ShelfTest, AnalogPrototypesGiveFullHalfAndNoGain) {
    struct Case { int type; double f; int gain; double q; double expected; };
    for (const Case& c : {Case{PeqLowShelf, 10, 12, 1, 12.00}, Case{PeqLowShelf, 1000, 12, 1, 6.00},
                          Case{PeqLowShelf, 20000, 12, 1, -0.02},
                          Case{PeqHighShelf, 10, 12, 1, 0.00},
                          Case{PeqHighShelf, 1000, 12, 1, 6.00},
                          Case{PeqHighShelf, 20000, 12, 1, 12.02},
                          Case{PeqLowShelf, 1000, -12, 1, -6.00},
                          // Q 0 is taken as 1.
                          Case{PeqLowShelf, 20000, 12, 0, -0.02},
                          // Not a shelf type: nothing.
                          Case{3, 10, 12, 1, 0.0}})
        EXPECT_NEAR(ShelfResponseDb(c.type, c.f, 1000, c.q, c.gain), c.expected, kTwoPlaces)
            << "type " << c.type << " at " << c.f << " Hz, gain " << c.gain;
}

// Every slope code gives the same corner level for high- and low-pass, and code 0 leaves the
// signal untouched.
TEST(CrossoverTest, LevelAtTheCornerByFamily) {
    const double expected[kSlopeCodeCount] = {0, -3.01, -6.02, -2.86, -3.01, -3.01, -6.02, -6.02,
                                              -6.02};
    for (int code = 0; code < kSlopeCodeCount; ++code)
        for (int kind : {CrossoverHighPass, CrossoverLowPass})
            EXPECT_NEAR(CrossoverDb(code, kind, 1000, 1000), expected[code], kTwoPlaces)
                << "code " << code << " kind " << kind;
}

// One octave into the stop band: below the corner for high-pass, above it for low-pass.
TEST(CrossoverTest, OneOctaveIntoTheStopBand) {
    const double expected[kSlopeCodeCount] = {0,      -12.30, -13.98, -9.48, -18.13,
                                              -24.10, -24.61, -36.26, -48.20};
    for (int code = 0; code < kSlopeCodeCount; ++code) {
        EXPECT_NEAR(CrossoverDb(code, CrossoverHighPass, 500, 1000), expected[code], kTwoPlaces)
            << "high-pass code " << code;
        EXPECT_NEAR(CrossoverDb(code, CrossoverLowPass, 2000, 1000), expected[code], kTwoPlaces)
            << "low-pass code " << code;
    }
    // Far down a 48 dB/oct slope: drawn off the picture.
    EXPECT_NEAR(CrossoverDb(SlopeLr48, CrossoverHighPass, 100, 1000), -160.0, 0.01);
}

// A high-pass filter at fc / 2 and a low-pass filter at 2 × fc give the same level, to 1e-9, for
// every code and corner.
TEST(CrossoverTest, HighPassAtHalfEqualsLowPassAtDouble) {
    for (int code = 0; code < kSlopeCodeCount; ++code)
        for (double fc : {20.0, 315.0, 1000.0, 8000.0}) {
            const double hp = CrossoverDb(code, CrossoverHighPass, fc / 2, fc);
            const double lp = CrossoverDb(code, CrossoverLowPass, fc * 2, fc);
            EXPECT_NEAR(hp, lp, 1e-9) << "code " << code << " fc " << fc;
        }
}

// Every grid point of a filled crossover curve is finite and at most 0, allowing 1e-12 for
// rounding.
TEST(CrossoverTest, NeverAboveZeroAndFiniteOverTheGrid) {
    for (int code = 0; code < kSlopeCodeCount; ++code)
        for (int kind : {CrossoverHighPass, CrossoverLowPass})
            for (int fc : {20, 1000, 20000}) {
                Curve c;
                FillCrossoverCurve(c, code, kind, fc);
                for (double v : c) {
                    ASSERT_TRUE(std::isfinite(v)) << "code " << code << " fc " << fc;
                    ASSERT_LE(v, 1e-12) << "code " << code << " fc " << fc;
                }
            }
}

// Frequency codes 0 and 120 give 20 Hz and 20 kHz, and Q codes 0 and 197 give Q 0.3 and 20. Gain
// is (code - 24) / 2 dB, with halves rounded to even: 29 is 2.5, giving 2; 31 is 3.5, giving 4; 23
// is -0.5, giving 0. Codes out of range read the nearest table entry.
TEST(CodesTest, OutOfTableCodesReadTheNearestEntry) {
    const LookupTables tables;
    struct Case { int freq, q, gain; BandValues expected; };
    for (const Case& c : {Case{0, 0, 24, {20, 0.3, 0}}, Case{120, 197, 48, {20000, 20.0, 12}},
                          Case{68, 7, 0, {1000, 1.0, -12}},
                          // Halves of a dB go to the even neighbour.
                          Case{68, 7, 29, {1000, 1.0, 2}}, Case{68, 7, 31, {1000, 1.0, 4}},
                          Case{68, 7, 23, {1000, 1.0, 0}},
                          // Damaged bytes: nearest table entry.
                          Case{200, 255, 24, {20000, 20.0, 0}}, Case{-1, -5, 24, {20, 0.3, 0}}}) {
        const BandValues v = BandValuesFromCodes(tables, c.freq, c.q, c.gain);
        EXPECT_EQ(v.f0, c.expected.f0) << "FreqIndex " << c.freq;
        EXPECT_DOUBLE_EQ(v.q, c.expected.q) << "QCode " << c.q;
        EXPECT_EQ(v.gain, c.expected.gain) << "GainCode " << c.gain;
    }
}

}  // namespace
}  // namespace kp
