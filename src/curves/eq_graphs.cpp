/*
 * Joins CurveSet's computing half to the canvases. Each Update routine asks curves_ to compute the
 * element and sum the total. Only when an element was drawn does it repaint that graph. Repainting
 * turns the graph's total into pixel points with a plotter built from the FreqToGraphX table, and
 * path_ is reused for those points.
 */
#include "curves/eq_graphs.h"

namespace kp {

namespace {
// The pen of every curve.
const QColor kCurveColour{128, 0, 255};
constexpr int kCurvePenWidth = 2;
}  // namespace

EqGraphs::EqGraphs(const ControlArray<GraphCanvas>& PicEQ, const LookupTables& tables,
                   CurveSwitches switches)
    : PicEQ_(PicEQ), curves_(std::move(switches)), plotter_(tables.FreqToGraphX) {}

int EqGraphs::UpdateInputPeqCurve(int band, int f0, double q, int gain, int graph) {
    const auto drawn = curves_.updateInputPeq(band, f0, q, gain, graph);
    // No element for this index: nothing was computed, so no redraw, and the caller's gain comes
    // back unchanged.
    if (!drawn) return gain;
    redraw(graph);
    // This can be 0 when the band's switch is off, so the caller learns what was actually drawn
    // rather than what it asked for.
    return drawn->gain;
}

int EqGraphs::UpdateOutputPeqCurve(int filter, int f0, double q, int gain, int graph) {
    const auto drawn = curves_.updateOutputPeq(filter, f0, q, gain, graph);
    if (!drawn) return gain;
    redraw(graph);
    return drawn->gain;
}

ShelfDrawn EqGraphs::UpdateOutputShelfCurve(int type, int graph, double f0, double q, int gain) {
    const auto drawn = curves_.updateOutputShelf(type, graph, f0, q, gain);
    // No shelf for this type or graph: the given Q and gain are returned untouched.
    if (!drawn) return {q, gain};
    redraw(graph);
    return *drawn;
}

int EqGraphs::UpdateCrossoverCurve(int fc, int slope, int kind, int graph) {
    const auto drawn = curves_.updateCrossover(fc, slope, kind, graph);
    if (!drawn) return slope;
    redraw(graph);
    return drawn->slope;
}

void EqGraphs::redraw(int graph) {
    GraphCanvas* canvas = PicEQ_[graph];
    // With no canvas, or for CH6, the total in curves_ still changes but nothing is painted.
    if (!canvas || graph == EqGraphCh6) return;
    plotter_.path(curves_.graph(graph).total(), path_);
    canvas->plotPath(path_, kCurveColour, kCurvePenWidth);
}

void EqGraphs::redrawAll() {
    // Covers graphs 0..7, and redraw itself skips CH6.
    for (int g = 0; g < kEqGraphCount; ++g) redraw(g);
}

}  // namespace kp
