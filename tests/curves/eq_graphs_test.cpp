/*
 * Checks how curves become pixels. CurvePlotter turns a curve into a pen path across the 576-pixel
 * graph, and GraphRowOfDb maps decibels to rows. EqGraphs paints purple curves on each canvas's
 * transparent layer above a painted grid. The tests also check that the update routines return the
 * values they actually drew with. A final test repeats the check in the fully built main window.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "curves/eq_graphs.h"
#include "support/pages/screen_rig.h"
#include "resources/control_painter.h"

namespace kp {
namespace {

// The colour every curve is drawn in.
const QRgb kPurple = qRgb(128, 0, 255);

// True when every pixel of the layer is fully transparent.
bool nothingDrawn(const QImage& layer) {
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(layer.pixel(x, y)) != 0) return false;
    return true;
}

// Point i of the path stands for 10 + i Hz. Points 1 to 9, below 20 Hz, sit at x = -1, just off
// the left edge. X grows 192 pixels per decade, so 200 Hz lands at 192 and 20 kHz at 576.
TEST(CurvePlotterTest, PenPathOverTheGrid) {
    const LookupTables tables;
    const CurvePlotter plotter(tables.FreqToGraphX);
    Curve total{};
    total.fill(12.0);
    const std::vector<QPoint> path = plotter.path(total);
    ASSERT_EQ(path.size(), kCurvePoints);
    EXPECT_EQ(path[0], QPoint(-10, 0));  // the pen only moves here
    for (std::size_t i = 1; i <= 9; ++i) EXPECT_EQ(path[i], QPoint(-1, 45)) << 10 + i << " Hz";
    EXPECT_EQ(path[10], QPoint(0, 45));     // 20 Hz on the left edge
    EXPECT_EQ(path[190], QPoint(192, 45));  // 200 Hz
    EXPECT_EQ(path.back(), QPoint(576, 45));

    // Rows fall about 7.68 per dB from 137 at 0 dB. So 12 dB gives 44.85, which rounds to 45, and
    // -160 dB gives 1366. Infinities go to plus or minus 100000, and NaN goes to the bottom like
    // minus infinity.
    struct Row { double db; int row; };
    for (const Row& r : {Row{0, 137}, Row{12, 45}, Row{-12, 229}, Row{17.8, 0}, Row{-160, 1366},
                         Row{-INFINITY, 100000}, Row{INFINITY, -100000}, Row{NAN, 100000}})
        EXPECT_EQ(GraphRowOfDb(r.db), r.row) << r.db << " dB";
}

// Default switches leave every band and block on. redrawAll then draws a flat curve on each graph
// before any test runs.
class EqGraphsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int g = 0; g < kEqGraphCount; ++g) {
            canvases.push_back(std::make_unique<GraphCanvas>(paintGraphGrid()));
            PicEQ.add(g, canvases.back().get());
        }
        graphs = std::make_unique<EqGraphs>(PicEQ, tables, switches);
        graphs->redrawAll();
    }
    // Reads the curve layer alone, without the grid beneath it.
    QRgb layerAt(int graph, int x, int y) const { return PicEQ.at(graph).layer().pixel(x, y); }

    const LookupTables tables;
    CurveSwitches switches;
    std::vector<std::unique_ptr<GraphCanvas>> canvases;
    ControlArray<GraphCanvas> PicEQ;
    std::unique_ptr<EqGraphs> graphs;
};

// The 2-pixel pen puts the flat line on rows 136 and 137, while row 133 stays clear. grab() shows
// the layer painted over the grid.
TEST_F(EqGraphsTest, FlatCurveOnRow137AndTheGridBeneath) {
    for (int g : {0, 1, 2, 3, 6}) {
        for (int x : {0, 100, 288, 575}) {
            EXPECT_EQ(layerAt(g, x, 136), kPurple) << "graph " << g << " x " << x;
            EXPECT_EQ(layerAt(g, x, 137), kPurple) << "graph " << g << " x " << x;
            EXPECT_EQ(qAlpha(layerAt(g, x, 133)), 0) << "graph " << g << " x " << x;
        }
    }
    const QImage shown = PicEQ.at(2).grab().toImage();
    EXPECT_EQ(shown.pixel(288, 137), kPurple);
    EXPECT_EQ(shown.pixel(5, 60), qRgb(20, 20, 20));  // the ground, clear of every grid line
    // CH6 is never drawn.
    EXPECT_TRUE(nothingDrawn(PicEQ.at(7).layer()));
}

TEST_F(EqGraphsTest, BandPeakAndDipAtTheirPixels) {
    // +12 dB at 500 Hz (x = 192 log10(25) = 268.4) and -12 dB at 5000 Hz (x = 460.4), each
    // taking 12 / 98.97 = 0.12 dB off the other: 11.88 dB on row 45.77 -> 46, and -11.88 dB on
    // row 228.23 -> 228. The 2-pixel pen covers the row above the point too.
    EXPECT_EQ(graphs->UpdateInputPeqCurve(0, 500, 1, 12, EqGraphMic), 12);
    EXPECT_EQ(graphs->UpdateInputPeqCurve(1, 5000, 1, -12, EqGraphMic), -12);
    for (int y : {45, 46}) EXPECT_EQ(layerAt(EqGraphMic, 268, y), kPurple) << "row " << y;
    for (int y : {227, 228}) EXPECT_EQ(layerAt(EqGraphMic, 460, y), kPurple) << "row " << y;
    EXPECT_EQ(qAlpha(layerAt(EqGraphMic, 268, 137)), 0);  // the old flat line is gone
    EXPECT_EQ(qAlpha(layerAt(EqGraphMic, 460, 137)), 0);
    EXPECT_EQ(layerAt(EqGraphMusic, 268, 137), kPurple);  // other graphs keep theirs
}

// A switched-off band or bypassed block is drawn as gain or slope 0 and returns 0. Its switched-on
// neighbour returns its own value. The shelf drawn with Q 0 reports Q 1.0.
TEST_F(EqGraphsTest, RoutinesReturnWhatTheyDrewWith) {
    graphs->curves().switches().outputBandOff = [](int i) { return i == 45; };  // CH1 Filter-5
    graphs->curves().switches().blockBypassed = [](int i) { return i == 23; };  // CH1 low-pass
    EXPECT_EQ(graphs->UpdateOutputPeqCurve(19, 1000, 1, 6, EqGraphCh1), 0);
    EXPECT_EQ(graphs->UpdateOutputPeqCurve(18, 1000, 1, 6, EqGraphCh1), 6);
    EXPECT_EQ(graphs->UpdateCrossoverCurve(1000, SlopeLr24, CrossoverLowPass, EqGraphCh1), 0);
    EXPECT_EQ(graphs->UpdateCrossoverCurve(1000, SlopeLr24, CrossoverHighPass, EqGraphCh1),
              SlopeLr24);
    const ShelfDrawn shelf = graphs->UpdateOutputShelfCurve(PeqLowShelf, EqGraphCh1, 100, 0, 6);
    EXPECT_DOUBLE_EQ(shelf.q, 1.0);
    EXPECT_EQ(shelf.gain, 6);
    // A call naming no element draws nothing and hands its values back.
    EXPECT_EQ(graphs->UpdateCrossoverCurve(1000, 5, CrossoverLowPass, EqGraphMusic), 5);
    EXPECT_EQ(graphs->UpdateInputPeqCurve(12, 1000, 1, 7, EqGraphMic), 7);
}

// ScreenRig builds the whole application, so its main window and its graphs are used here.
class EqGraphsInWindowTest : public test::ScreenRig {};

// All seven graphs start flat at the centre column. A +12 dB, 500 Hz filter on CH3 then lifts that
// graph to row 45 at x 268, the same pixel as the mic test above.
TEST_F(EqGraphsInWindowTest, PagesShowFlatCurvesFromTheStartAndRealOnesAfterAnEdit) {
    build();
    MainWindow& w = app->mainWindow();
    for (int g = 0; g < 7; ++g)
        EXPECT_EQ(w.PicEQ.at(g).layer().pixel(288, 137), kPurple) << "graph " << g;
    w.graphs().UpdateOutputPeqCurve(OutputFilterIndex(2, 1), 500, 1, 12, EqGraphCh3);
    EXPECT_EQ(w.PicEQ.at(EqGraphCh3).layer().pixel(268, 45), kPurple);
    EXPECT_EQ(qAlpha(w.PicEQ.at(EqGraphCh3).layer().pixel(268, 137)), 0);
}

}  // namespace
}  // namespace kp
