#include "curves/node_geometry.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "curves/response.h"

namespace kp {

namespace {

constexpr double kHalfNode = kNodeSize / 2;
constexpr double kHandleReach = 770;   // left handle: node Left - 770 at Q code 0
constexpr double kRightReach = 650;    // right handle: node Left + 225 + 650 at Q code 0
constexpr double kDragRightMargin = 20;
constexpr double kValueLabelFreqSplit = 8000;

double round(double x) { return std::nearbyint(x); }

std::optional<NodeTop> nodeTopOf(int channel, int k, int g) {
    const NodeRow* row = nullptr;
    for (const NodeRow& r : NodeTable())
        if (r.role == NodeRole::OutputFilter && r.channel == channel && r.item == k) row = &r;
    if (!row) return std::nullopt;
    return NodeTop{row->node, NodeTopOfGain(g)};
}

}  // namespace

double NodeTopOfGain(int gainCode) { return kNodeTopFlat - kNodeTwipsPerCode * (gainCode - 24); }

int GainCodeOfNodeTop(double top) {
    const double held = std::clamp(top, kNodeTopHighest, kNodeTopLowest);
    return kGainCodeMax - static_cast<int>(round(kGainCodeMax * (held - kNodeTopHighest) /
                                                 (kNodeTopLowest - kNodeTopHighest)));
}

double NodeTwipsPerDecade(double graphWidth) { return graphWidth / Log10(20500.0 / 20.0); }

double NodeLeftOfFreq(double hz, double twipsPerDecade) {
    return Log10(hz / 20.0) * twipsPerDecade - kHalfNode;
}

double NumberLabelLeft(double nodeLeft, double labelWidth, double graphWidth) {
    return std::clamp(nodeLeft + kLabelLeftOfNode, 0.0, std::max(0.0, graphWidth - labelWidth));
}

int FreqIndexOfNodeLeft(double left, double graphWidth) {
    const double l0 = -kHalfNode, l1 = graphWidth - kHalfNode - kDragRightMargin;
    const double held = std::clamp(left, l0, l1);
    return static_cast<int>(round(kFreqIndexMax * (held - l0) / (l1 - l0)));
}

double TrackThumbTop(const TrackEnds& track, double v, double n) {
    return track.y1 + (track.y2 - track.thumbHeight - track.y1) * (n - v) / n;
}

HandleLefts QHandleLefts(double nodeLeft, int q, double handleWidth) {
    const double left = nodeLeft - kHandleReach + (kHandleReach - handleWidth) * q / kQCodeMax;
    const double right = nodeLeft + kNodeSize + kRightReach * (kQCodeMax - q) / kQCodeMax;
    return {left, right};
}

void QHandleOffsetTable::write(int row, double nodeLeft, const HandleLefts& handles) {
    if (row < 0 || row >= kRows) return;
    rows_[static_cast<std::size_t>(row)] = {static_cast<long>(round(nodeLeft - handles.left)),
                                            static_cast<long>(round(handles.right - nodeLeft))};
}

QHandleOffsetTable::Row QHandleOffsetTable::read(int row) const {
    if (row < 0 || row >= kRows) return {};
    return rows_[static_cast<std::size_t>(row)];
}

HandleLefts QHandleOffsetTable::handlesBeside(int row, double nodeLeft) const {
    const Row r = read(row);
    return {nodeLeft - r.left, nodeLeft + r.right};
}

NodeTops PlaceFilterNodeBoost(int node, int handle, int g) {
    const double top = NodeTopOfGain(g);
    return {node, handle, top, top + 50};
}

NodeTops PlaceFilterNodeCut(int node, int handle, int g) {
    return PlaceFilterNodeBoost(node, handle, g);
}

std::optional<NodeTop> PlaceCh1FilterNodeY(int k, int g) { return nodeTopOf(0, k, g); }
std::optional<NodeTop> PlaceCh2FilterNodeY(int k, int g) { return nodeTopOf(1, k, g); }

NodeXPlacement PlaceFilterNodeX(const LookupTables& tables, int box, int node, int freqFader,
                                double twipsPerDecade, const TrackEnds& track, int i) {
    const int shown = tables.FreqTable.clampIndex(i);
    const int hz = tables.FreqTable(shown);
    return {box,
            node,
            freqFader,
            QString::number(hz),
            i,
            NodeLeftOfFreq(hz, twipsPerDecade),
            TrackThumbTop(track, shown, kFreqIndexMax)};
}

QHandlePlacement PlaceFilterQHandles(int box, int qFader, int node, int handle,
                                     const TrackEnds& track, int q, double nodeLeft) {
    const int shown = std::clamp(q, 0, kQCodeMax);
    return {box,
            qFader,
            node,
            handle,
            QString::number(QFromCode(shown), 'f', 1),
            q,
            TrackThumbTop(track, shown, kQCodeMax),
            QHandleLefts(nodeLeft, shown, NodeByHandle(handle) ? NodeByHandle(handle)->handleWidth
                                                               : 135)};
}

std::optional<LabelPlacement> PlaceFilterNumberLabel(int node, const NodePlace& at) {
    const NodeRow* row = NodeByIndex(node);
    if (!row || row->role != NodeRole::OutputFilter) return std::nullopt;
    return LabelPlacement{row->numberLabel, at.left + kLabelLeftOfNode, at.top - kLabelAboveNode};
}

std::optional<LabelPlacement> PlaceFilterNumberLabelByFader(
    int gainFader, const std::function<NodePlace(int node)>& nodeAt) {
    const NodeRow* row = NodeByOutputGainFader(gainFader);
    if (!row) return std::nullopt;
    return PlaceFilterNumberLabel(row->node, nodeAt(row->node));
}

QString ValueLabelCaption(const QString& freq, const QString& q, const QString& gain) {
    return QStringLiteral("Fc:") + freq + QStringLiteral("Hz\r\nQ:") + q +
           QStringLiteral("oct.\r\nG:") + gain + QStringLiteral("dB");
}

NodePlace PlaceValueLabel(const NodePlace& node, const QSizeF& labelSize, const QString& freq,
                          const QString& gain) {
    const double top = ValueOfText(gain) <= 0 ? node.top - labelSize.height() : node.top + kNodeSize;
    const double left = ValueOfText(freq) < kValueLabelFreqSplit ? node.left + kValueLabelRightOfNode
                                                                 : node.left - labelSize.width();
    return {left, top};
}

ValueLabelPlacement ShowFilterValueLabel(int label, int gainBox, const NodePlace& node,
                                         const std::function<QString(int box)>& boxText,
                                         const std::function<QSizeF(const QString&)>& measure) {
    const QString freq = boxText(gainBox - 2), q = boxText(gainBox - 1), gain = boxText(gainBox);
    const QString caption = ValueLabelCaption(freq, q, gain);
    return {label, caption, PlaceValueLabel(node, measure(caption), freq, gain)};
}

double ValueOfText(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) return 0;
    const double v = m.captured(0).toDouble();
    return std::isfinite(v) ? v : 0;
}

}  // namespace kp
