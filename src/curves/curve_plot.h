#pragma once

#include <QPoint>

#include <vector>

#include "curves/response.h"

namespace kp {

// Graph pixels: 0 dB on row 137, 7.68 rows per dB.
inline constexpr double kZeroDbRow = 137;
inline constexpr double kRowsPerDb = 7.68;

// The row of a level, halves to even; a level too far off the picture (or not finite) stays far
// off it, so nothing wraps.
int GraphRowOfDb(double db);

// Turns a total into the pen path of the graph: the first point (10 Hz) is where the pen moves to
// without drawing, (-10, 0); every later point is drawn to from the one before.
class CurvePlotter {
public:
    // freqToGraphX: whole Hz to graph pixels, read once at the grid frequencies.
    explicit CurvePlotter(const IndexedTable<double>& freqToGraphX);
    void path(const Curve& total, std::vector<QPoint>& out) const;
    std::vector<QPoint> path(const Curve& total) const;

private:
    std::array<int, kCurvePoints> columns_{};
};

}  // namespace kp
