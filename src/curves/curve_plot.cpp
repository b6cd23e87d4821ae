/*
 * Precomputes one graph column per curve grid point, then turns each total into pen points of
 * those columns and their dB rows.
 */
#include "curves/curve_plot.h"

#include <algorithm>
#include <cmath>

namespace kp {

namespace {
constexpr double kFarOff = 100000;  // rows; well past the picture, well inside int
const QPoint kPenStart{-10, 0};
}  // namespace

// A level of 0 dB gives row 137, and +10 dB gives 137 - 76.8 = 60.2, which rounds to 60. NaN and
// infinities are pinned to ±100000.
int GraphRowOfDb(double db) {
    double row = kZeroDbRow - kRowsPerDb * db;
    if (std::isnan(row)) row = kFarOff;
    return static_cast<int>(std::nearbyint(std::clamp(row, -kFarOff, kFarOff)));
}

CurvePlotter::CurvePlotter(const IndexedTable<double>& freqToGraphX) {
    const CurveFreqs& grid = CurveFreqGrid();
    for (std::size_t i = 0; i < kCurvePoints; ++i)
        columns_[i] = static_cast<int>(std::nearbyint(freqToGraphX(grid[i])));
}

void CurvePlotter::path(const Curve& total, std::vector<QPoint>& out) const {
    out.resize(kCurvePoints);
    // The first point is fixed whatever total[0] holds.
    out[0] = kPenStart;
    for (std::size_t i = 1; i < kCurvePoints; ++i) out[i] = {columns_[i], GraphRowOfDb(total[i])};
}

std::vector<QPoint> CurvePlotter::path(const Curve& total) const {
    std::vector<QPoint> out;
    path(total, out);
    return out;
}

}  // namespace kp
