// One curve update of an output graph, as a node or fader drag runs it on every mouse move:
// the filter's element and the channel's total at all 1,705 grid points, then the graph redrawn
// into its canvas. Target: under 1 ms median.
//
// Build and run (optimised, no sanitizers):
//   cmake --preset bench && cmake --build --preset bench --target curve_bench
//   QT_QPA_PLATFORM=offscreen ./build/bench/bench/curve_bench [updates]
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "curves/eq_graphs.h"
#include "resources/control_painter.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int updates = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    using namespace kp;

    const LookupTables tables;
    ControlArray<GraphCanvas> PicEQ;
    std::vector<std::unique_ptr<GraphCanvas>> canvases;
    for (int g = 0; g < kEqGraphCount; ++g) {
        canvases.push_back(std::make_unique<GraphCanvas>(paintGraphGrid()));
        PicEQ.add(g, canvases.back().get());
    }
    EqGraphs graphs(PicEQ, tables);
    // A busy CH3: both shelves, both crossovers and four bells.
    const int g = EqGraphCh3, c = 2;
    graphs.UpdateOutputShelfCurve(PeqLowShelf, g, 80, 0.7, 4);
    graphs.UpdateOutputShelfCurve(PeqHighShelf, g, 8000, 0.7, -3);
    graphs.UpdateCrossoverCurve(40, SlopeLr24, CrossoverHighPass, g);
    graphs.UpdateCrossoverCurve(16000, SlopeBw18, CrossoverLowPass, g);
    for (int k = 0; k < 4; ++k) graphs.UpdateOutputPeqCurve(OutputFilterIndex(c, k), 250 * (k + 1), 2, 6, g);

    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(updates));
    for (int i = 0; i < updates; ++i) {
        // A drag of Filter-2 across gains and frequencies.
        const int gain = i % 25 - 12;
        const int f0 = tables.FreqTable(i % 121);
        const auto t0 = std::chrono::steady_clock::now();
        graphs.UpdateOutputPeqCurve(OutputFilterIndex(c, 1), f0, 1.4, gain, g);
        PicEQ.at(g).layer();  // the canvas draws a plotted curve when it is next shown
        const auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(us.begin(), us.end());
    std::printf("output graph update (element + total of %zu points + redraw), %d runs:\n",
                kCurvePoints, updates);
    std::printf("  min %.1f us  median %.1f us  max %.1f us\n", us.front(), us[us.size() / 2],
                us.back());
    return us[us.size() / 2] < 1000 ? 0 : 1;
}
