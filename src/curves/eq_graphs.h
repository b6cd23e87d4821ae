#pragma once

#include <vector>

#include <QPoint>

#include "curves/curve_plot.h"
#include "curves/curve_set.h"
#include "widgets/control_array.h"
#include "widgets/panels.h"

namespace kp {

// The eight EQ graphs with their curves: every update computes one element, sums its graph and
// redraws that graph at once. The pages reach the graphs only through the four update routines.
// Each takes its values by value and returns what it drew with (a gain or slope of 0 when the
// element's switch is off, a shelf's Q of 0 taken as 1); an index naming no element of the graph
// draws nothing and returns what it was given.
class EqGraphs {
public:
    EqGraphs(const ControlArray<GraphCanvas>& PicEQ, const LookupTables& tables,
             CurveSwitches switches = {});

    CurveSet& curves() { return curves_; }
    const CurveSet& curves() const { return curves_; }

    // Microphone (graph 2) or music (graph 1) band 0..9; returns the gain drawn.
    int UpdateInputPeqCurve(int band, int f0, double q, int gain, int graph);
    // Output Filter-1..5 by OutputFilterIndex on its channel's graph; returns the gain drawn.
    int UpdateOutputPeqCurve(int filter, int f0, double q, int gain, int graph);
    // Filter-1 as a low shelf (type 1) or Filter-3 as a high shelf (type 2).
    ShelfDrawn UpdateOutputShelfCurve(int type, int graph, double f0, double q, int gain);
    // High-pass (4) or low-pass (5) of the microphone (graph 2) or an output; returns the slope
    // drawn.
    int UpdateCrossoverCurve(int fc, int slope, int kind, int graph);

    // Redraws a graph from its current total; the CH6 graph is never drawn.
    void redraw(int graph);
    void redrawAll();

private:
    const ControlArray<GraphCanvas>& PicEQ_;
    CurveSet curves_;
    CurvePlotter plotter_;
    std::vector<QPoint> path_;  // reused, so a drag allocates nothing
};

}  // namespace kp
