/*
 * Geometry rules for graph nodes, in twips. A gain code maps to the node's Top, and a frequency
 * maps to its Left on a log axis from 20 Hz to 20.5 kHz. A Q code maps to the positions of the
 * handle pair. Other rules place the number and value labels and read the numbers that text boxes
 * hold. QHandleOffsetTable stores whole-twip handle offsets per row, so a node moved sideways can
 * carry its handles along.
 */
#include "curves/node_geometry.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "curves/response.h"

namespace kp {

namespace {

// The node's centre, not its left edge, sits on its frequency.
constexpr double kHalfNode = kNodeSize / 2;
constexpr double kHandleReach = 770;   // left handle: node Left - 770 at Q code 0
constexpr double kRightReach = 650;    // right handle: node Left + 225 + 650 at Q code 0
// Frequency in Hz at which the value label moves from the right of the node to its left.
constexpr double kValueLabelFreqSplit = 8000;

// Uses the current rounding mode, by default to nearest with ties to even, so 2.5 becomes 2.
double round(double x) { return std::nearbyint(x); }

}  // namespace

// Code 24 gives 1920 and code 48 gives 1920 - 58*24 = 528, which match the header constants. Codes
// outside 0..48 are not clamped.
double NodeTopOfGain(int gainCode) { return kNodeTopFlat - kNodeTwipsPerCode * (gainCode - 24); }

// For 8640 twips: log10(1025) is about 3.0107, which gives about 2869.7 twips per decade.
double NodeTwipsPerDecade(double graphWidth) { return graphWidth / Log10(20500.0 / 20.0); }

double NodeLeftOfFreq(double hz, double twipsPerDecade) {
    // 20 Hz gives -112.5, so the node is centred on the left edge. 1 kHz gives 1.699*2869.7 -
    // 112.5, about 4763.
    return Log10(hz / 20.0) * twipsPerDecade - kHalfNode;
}

double NumberLabelLeft(double nodeLeft, double labelWidth, double graphWidth) {
    // max(0, ...) keeps the upper bound at or above 0, as std::clamp requires, even when the label
    // is wider than the graph. A node at -112.5 gives -67.5, clamped to 0.
    return std::clamp(nodeLeft + kLabelLeftOfNode, 0.0, std::max(0.0, graphWidth - labelWidth));
}

HandleLefts QHandleLefts(double nodeLeft, int q, double handleWidth) {
    // At Q code 0 the left handle stands 770 left of the node. At kQCodeMax it stands one handle
    // width left, touching the node. The right handle goes from 650 past the node's right edge
    // down to touching it.
    const double left = nodeLeft - kHandleReach + (kHandleReach - handleWidth) * q / kQCodeMax;
    const double right = nodeLeft + kNodeSize + kRightReach * (kQCodeMax - q) / kQCodeMax;
    return {left, right};
}

void QHandleOffsetTable::write(int row, double nodeLeft, const HandleLefts& handles) {
    if (row < 0 || row >= kRows) return;
    // Both offsets are stored as positive distances from the node's Left, rounded to whole twips.
    rows_[static_cast<std::size_t>(row)] = {static_cast<long>(round(nodeLeft - handles.left)),
                                            static_cast<long>(round(handles.right - nodeLeft))};
}

QHandleOffsetTable::Row QHandleOffsetTable::read(int row) const {
    // An out-of-range row reads as zeros, so handlesBeside puts both handles at the node's Left.
    if (row < 0 || row >= kRows) return {};
    return rows_[static_cast<std::size_t>(row)];
}

HandleLefts QHandleOffsetTable::handlesBeside(int row, double nodeLeft) const {
    const Row r = read(row);
    return {nodeLeft - r.left, nodeLeft + r.right};
}

QString ValueLabelCaption(const QString& freq, const QString& q, const QString& gain) {
    // For example, ("1000", "0.7", "-3.0") gives "Fc:1000Hz", "Q:0.7oct." and "G:-3.0dB" on three
    // lines joined by CR LF.
    return QStringLiteral("Fc:") + freq + QStringLiteral("Hz\r\nQ:") + q +
           QStringLiteral("oct.\r\nG:") + gain + QStringLiteral("dB");
}

NodePlace PlaceValueLabel(const NodePlace& node, const QSizeF& labelSize, const QString& freq,
                          const QString& gain) {
    // A gain text of "abc" reads as 0, so the label goes above the node and its bottom edge meets
    // the node's Top. Below the node, the label starts under the node's bottom edge.
    const double top = ValueOfText(gain) <= 0 ? node.top - labelSize.height() : node.top + kNodeSize;
    const double left = ValueOfText(freq) < kValueLabelFreqSplit ? node.left + kValueLabelRightOfNode
                                                                 : node.left - labelSize.width();
    return {left, top};
}

double ValueOfText(const QString& text) {
    // Compiled once and anchored at the start. "12.5dB" gives 12.5, while " 5", "+5" and ".5" give
    // 0, and "5." gives 5.
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) return 0;
    const double v = m.captured(0).toDouble();
    // A non-finite conversion result is read as 0.
    return std::isfinite(v) ? v : 0;
}

}  // namespace kp
