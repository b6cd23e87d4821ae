/*
 * Checks the index maps that tie each output filter, shelf and crossover to its switch, and
 * CurveSet, which keeps one curve per element of each EQ graph plus their total. The switches are
 * read through the three callbacks of CurveSwitches at each update call, so a test flips an entry
 * in a set and the next update sees it. An update returns an optional describing what was drawn
 * (gain, slope, q); it is empty where the index does not belong to the graph, and then nothing
 * changes. Values are compared to two decimal places.
 */
#include <gtest/gtest.h>

#include <set>

#include "curves/curve_set.h"

namespace kp {
namespace {

// This is half of the last kept digit, so two values agree when they round to the same two decimal
// places.
constexpr double kTwoPlaces = 0.005;

// A grid point by frequency.
// Tests use 150, 300 and 600 Hz: an octave apart, all grid points.
std::size_t at(int hz) {
    const CurveFreqs& g = CurveFreqGrid();
    for (std::size_t i = 0; i < g.size(); ++i)
        if (g[i] == hz) return i;
    ADD_FAILURE() << hz << " Hz is no grid point";
    return 0;
}

bool flat(const Curve& c) {
    for (double v : c)
        if (v != 0) return false;
    return true;
}

TEST(IndexMapsTest, OutputFiltersSwitchesAndGraphs) {
    struct Case { int channel, k, filter, bypass; };
    // Filters 0 to 2 of a channel take index 3*channel+k (channel 4, k 2 gives 14); filters 3 and
    // 4 take 18+2*channel+(k-3) (channel 1, k 3 gives 20). Filters 0 to 14 use their own index as
    // their switch, while 18 to 27 map elsewhere.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{0, 2, 2, 2}, Case{4, 2, 14, 14},
                          Case{0, 3, 18, 44}, Case{0, 4, 19, 45}, Case{1, 3, 20, 42},
                          Case{2, 4, 23, 41}, Case{3, 3, 24, 38}, Case{4, 4, 27, 37}}) {
        EXPECT_EQ(OutputFilterIndex(c.channel, c.k), c.filter);
        EXPECT_EQ(PeqBypassIndex(c.filter), c.bypass) << "filter " << c.filter;
    }
    // Indexes in the gaps between the two filter ranges, or outside both, have no switch and give
    // -1.
    for (int gap : {15, 16, 17, 28, -1}) EXPECT_EQ(PeqBypassIndex(gap), -1) << gap;
    // A low shelf follows the switch of its channel's first filter (CH3 gives 6, that is 3*2+0)
    // and a high shelf follows its third (CH1 gives 2); the microphone has no shelves.
    EXPECT_EQ(ShelfBypassIndex(PeqLowShelf, EqGraphCh3), 6);
    EXPECT_EQ(ShelfBypassIndex(PeqHighShelf, EqGraphCh1), 2);
    EXPECT_EQ(ShelfBypassIndex(PeqLowShelf, EqGraphMic), -1);
    struct Xo { int kind, graph, active; };
    // Only the microphone and CH1 to CH5 have crossover switches; the music and CH6 graphs give
    // -1.
    for (const Xo& x : {Xo{CrossoverHighPass, EqGraphMic, 10}, Xo{CrossoverLowPass, EqGraphMic, 38},
                        Xo{CrossoverHighPass, EqGraphCh1, 22}, Xo{CrossoverLowPass, EqGraphCh1, 23},
                        Xo{CrossoverHighPass, EqGraphCh2, 24}, Xo{CrossoverLowPass, EqGraphCh5, 31},
                        Xo{CrossoverHighPass, EqGraphMusic, -1}, Xo{CrossoverHighPass, EqGraphCh6, -1}})
        EXPECT_EQ(CrossoverSwitchIndex(x.kind, x.graph), x.active) << x.kind << " on " << x.graph;
}

class CurveSetTest : public ::testing::Test {
protected:
    // Tests add entries here, and the set's callbacks read them at each update.
    std::set<std::pair<int, int>> inputOff;  // (graph, band)
    std::set<int> outputOff, bypassed;
    CurveSet set{CurveSwitches{
        [this](int g, int b) { return inputOff.count({g, b}) != 0; },
        [this](int i) { return outputOff.count(i) != 0; },
        [this](int i) { return bypassed.count(i) != 0; }}};
};

TEST_F(CurveSetTest, EverythingStartsFlat) {
    for (int g = 0; g < kEqGraphCount; ++g) EXPECT_TRUE(flat(set.graph(g).total())) << g;
    // The microphone's 12 elements are ten bands plus a high-pass and a low-pass; CH4's 9 are five
    // filters, two shelves and two crossovers.
    EXPECT_EQ(set.graph(EqGraphMic).elementCount(), 12);
    EXPECT_EQ(set.graph(EqGraphMusic).elementCount(), 10);
    EXPECT_EQ(set.graph(EqGraphCh4).elementCount(), 9);
    EXPECT_EQ(set.graph(EqGraphCh6).elementCount(), 0);
}

TEST_F(CurveSetTest, MicrophoneTotalSumsBandsAndCrossovers) {
    ASSERT_EQ(set.updateInputPeq(0, 300, 1, 12, EqGraphMic)->gain, 12);
    ASSERT_EQ(set.updateCrossover(300, SlopeBw12, CrossoverHighPass, EqGraphMic)->slope,
              SlopeBw12);
    const Curve& total = set.graph(EqGraphMic).total();
    // At 300 Hz the bell gives +12, and the 12 dB Butterworth high-pass at its own corner gives
    // -3.01. At 150 Hz, an octave below, the bell's skirt gives 3.69 and the high-pass -12.30.
    EXPECT_NEAR(total[at(300)], 12 - 3.01, kTwoPlaces);
    EXPECT_NEAR(total[at(150)], 3.69 - 12.30, kTwoPlaces);
    // Music has no crossover and keeps its own total.
    EXPECT_FALSE(set.updateCrossover(300, SlopeBw12, CrossoverHighPass, EqGraphMusic));
    EXPECT_TRUE(flat(set.graph(EqGraphMusic).total()));
    // A later edit replaces the element; the total follows, whatever came before.
    set.updateInputPeq(0, 600, 1, 12, EqGraphMic);
    // total is a reference into the graph, so it shows the new sum without being fetched again. At
    // 300 Hz it is now the bell's skirt an octave away (3.69) plus the crossover (-3.01).
    EXPECT_NEAR(total[at(600)], 12 + CrossoverDb(SlopeBw12, CrossoverHighPass, 600, 300),
                kTwoPlaces);
    EXPECT_NEAR(total[at(300)], 3.69 - 3.01, kTwoPlaces);
}

TEST_F(CurveSetTest, SwitchOffFlattensOnlyItsElement) {
    set.updateInputPeq(0, 300, 1, 6, EqGraphMic);
    inputOff.insert({EqGraphMic, 1});
    // With band 1 switched off, its update reports gain 0 and its element is flat, so the total
    // holds only band 0's 6 dB.
    EXPECT_EQ(set.updateInputPeq(1, 300, 1, 6, EqGraphMic)->gain, 0);
    EXPECT_TRUE(flat(set.graph(EqGraphMic).element(1)));
    EXPECT_NEAR(set.graph(EqGraphMic).total()[at(300)], 6, kTwoPlaces);
    // The music band of the same number is not the microphone's.
    EXPECT_EQ(set.updateInputPeq(1, 300, 1, 6, EqGraphMusic)->gain, 6);

    // An output band switch: Filter-4 of CH2 (switch 42).
    set.updateOutputPeq(OutputFilterIndex(1, 0), 300, 1, 6, EqGraphCh2);
    outputOff.insert(42);
    // Filter index (1, 3) is 20, whose switch is 42.
    EXPECT_EQ(set.updateOutputPeq(OutputFilterIndex(1, 3), 300, 1, 6, EqGraphCh2)->gain, 0);
    EXPECT_NEAR(set.graph(EqGraphCh2).total()[at(300)], 6, kTwoPlaces);

    // A shelf follows the switch of its own filter on its own channel, never another's.
    outputOff.insert(0);  // CH1 Filter-1
    EXPECT_EQ(set.updateOutputShelf(PeqLowShelf, EqGraphCh2, 300, 1, 12)->gain, 12);
    outputOff.insert(3);  // CH2 Filter-1
    EXPECT_EQ(set.updateOutputShelf(PeqLowShelf, EqGraphCh2, 300, 1, 12)->gain, 0);
    EXPECT_EQ(set.updateOutputShelf(PeqHighShelf, EqGraphCh2, 300, 1, 12)->gain, 12);

    // A bypassed crossover is drawn flat and reports slope 0; its partner stays.
    set.updateCrossover(100, SlopeLr24, CrossoverHighPass, EqGraphCh5);
    // Switch 31 is CH5's low-pass, so the 24 dB Linkwitz-Riley high-pass at 100 Hz is left alone
    // and gives -6.02 at its corner.
    bypassed.insert(31);
    EXPECT_EQ(set.updateCrossover(5000, SlopeLr24, CrossoverLowPass, EqGraphCh5)->slope, SlopeOff);
    EXPECT_TRUE(flat(set.graph(EqGraphCh5).element(slot::kLowPass)));
    EXPECT_NEAR(set.graph(EqGraphCh5).total()[at(100)], -6.02, kTwoPlaces);
}

TEST_F(CurveSetTest, FilterFiveNeverEntersATotal) {
    for (int c = 0; c < kOutputChannels; ++c) {
        const int graph = GraphOfOutputChannel(c);
        // The fifth filter (k 4) gets its own element curve, but no channel's total ever includes
        // it; the fourth filter (k 3) does enter the total.
        ASSERT_EQ(set.updateOutputPeq(OutputFilterIndex(c, 4), 300, 1, 12, graph)->gain, 12);
        EXPECT_NEAR(set.graph(graph).element(slot::kFilter1 + 4)[at(300)], 12, kTwoPlaces);
        EXPECT_TRUE(flat(set.graph(graph).total())) << "CH" << c + 1;
        set.updateOutputPeq(OutputFilterIndex(c, 3), 300, 1, 12, graph);
        EXPECT_NEAR(set.graph(graph).total()[at(300)], 12, kTwoPlaces) << "CH" << c + 1;
    }
}

TEST_F(CurveSetTest, OutputTotalHoldsShelvesCrossoversAndFourBells) {
    const int g = EqGraphCh3, c = 2;
    set.updateOutputShelf(PeqLowShelf, g, 300, 1, 12);
    set.updateOutputShelf(PeqHighShelf, g, 300, 1, 12);
    set.updateCrossover(300, SlopeBw24, CrossoverHighPass, g);
    set.updateCrossover(300, SlopeLr12, CrossoverLowPass, g);
    for (int k = 0; k < 4; ++k) set.updateOutputPeq(OutputFilterIndex(c, k), 300, 1, 1, g);
    // At 300 Hz each shelf gives +6 at its corner, half its 12 dB. The Butterworth 24 high-pass
    // gives -3.01, the Linkwitz-Riley 12 low-pass gives -6.02, and the four 1 dB bells give +4.
    EXPECT_NEAR(set.graph(g).total()[at(300)], 6 + 6 - 3.01 - 6.02 + 4, kTwoPlaces);
}

TEST_F(CurveSetTest, QZeroAndForeignIndexes) {
    // An output filter with Q 0 is drawn with 0.3; a shelf with 1, and says so.
    set.updateOutputPeq(0, 300, 0, 12, EqGraphCh1);
    // An output filter with Q 0 is drawn with Q 0.3, wide enough that the 12 dB bell still gives
    // 9.98 an octave away. A shelf with Q 0 is drawn with Q 1 and reports q 1.0.
    EXPECT_NEAR(set.graph(EqGraphCh1).total()[at(150)], 9.98, kTwoPlaces);
    EXPECT_DOUBLE_EQ(set.updateOutputShelf(PeqHighShelf, EqGraphCh4, 300, 0, 6)->q, 1.0);
    // A filter drawn on another channel's graph, a band past 9, the CH6 graph: nothing changes.
    EXPECT_FALSE(set.updateOutputPeq(OutputFilterIndex(1, 0), 300, 1, 6, EqGraphCh1));
    EXPECT_FALSE(set.updateOutputPeq(15, 300, 1, 6, EqGraphCh1));
    EXPECT_FALSE(set.updateInputPeq(10, 300, 1, 6, EqGraphMic));
    EXPECT_FALSE(set.updateInputPeq(0, 300, 1, 6, EqGraphCh1));
    EXPECT_FALSE(set.updateOutputShelf(PeqLowShelf, EqGraphCh6, 300, 1, 6));
    EXPECT_FALSE(set.updateOutputShelf(3, EqGraphCh1, 300, 1, 6));
    // None of the refused updates above changed CH1: its total at 300 Hz is still only filter 0's
    // 12 dB.
    EXPECT_NEAR(set.graph(EqGraphCh1).total()[at(300)], 12 + 0, kTwoPlaces);
}

}  // namespace
}  // namespace kp
