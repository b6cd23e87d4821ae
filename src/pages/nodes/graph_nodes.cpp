/*
 * Creates the EQ graphs' node widgets from the node table and answers lookups on them.
 * BuildGraphNodes adds a node to Image3 for each node row. It adds a Q handle pair to ImgLeft and
 * ImgRight when the row names a handle, and a band number to the label array the row names. Last,
 * it adds one value label per graph to LblPEQ.
 */
#include "pages/nodes/graph_nodes.h"

#include <QString>

#include <stdexcept>
#include <utility>

#include "curves/curve_set.h"
#include "curves/node_geometry.h"
#include "pages/main_controls.h"
#include "resources/look.h"

namespace kp {

namespace {

// This low-pass corner rests with the high-pass picture.
constexpr int kMicLowpassNode = 64;
constexpr int kValueLabels = 8;  // LblPEQ(0..7), one per graph
const QColor kValueLabelText{255, 255, 0};
const QColor kNumberText{235, 235, 235};

// The handle's height: as wide as tall on the output graphs, 150 on the input graphs.
double handleHeight(const NodeRow& row) { return row.handleWidth == 105 ? 150 : row.handleWidth; }

// The band number labels of a node row, which names one of these arrays or none.
ControlArray<NodeLabel>* labelArray(MainControls& w, const ControlRef& ref) {
    using M = MainControls;
    static constexpr std::pair<Ctl, ControlArray<NodeLabel> M::*> kLabels[] = {
        {Ctl::MicEQNum_Label, &M::MicEQNum_Label}, {Ctl::MusEQNum_Label, &M::MusEQNum_Label},
        {Ctl::CH1Label, &M::CH1Label},             {Ctl::CH2Label, &M::CH2Label},
        {Ctl::CH3Label, &M::CH3Label},             {Ctl::CH4Label, &M::CH4Label},
        {Ctl::CH5Label, &M::CH5Label}};
    if (!ref.exists()) return nullptr;
    for (const auto& [array, member] : kLabels)
        if (array == ref.array) return &(w.*member);
    // An array outside this table throws instead of returning nullptr.
    throw std::logic_error("no number labels " + ObjectName(ref.array, ref.index).toStdString());
}

// LblPEQ 0 microphone, 1 music, 2..7 CH1..CH6.
int GraphOfValueLabel(int label) {
    // Label 2 goes to the CH1 graph; labels 3..7 use their own number as the graph index.
    if (label == 0) return EqGraphMic;
    if (label == 1) return EqGraphMusic;
    return label == 2 ? EqGraphCh1 : label;
}

}  // namespace

NodeLook RestingLook(int node) {
    const NodeRow* row = NodeByIndex(node);
    // Unknown nodes and nodes that are not crossovers rest with the drag picture, frame 0.
    if (!row || row->role != NodeRole::Crossover) return {NodeLook::Drag, 0};
    if (row->item == CrossoverHighPass || node == kMicLowpassNode) return {NodeLook::HLp, 3};
    return {NodeLook::HLp, 4};
}

NodeLabel* NumberLabelOf(MainControls& w, const ControlRef& ref) {
    ControlArray<NodeLabel>* a = labelArray(w, ref);
    return a ? (*a)[ref.index] : nullptr;
}

HandlePair HandlesOf(MainControls& w, const NodeRow& row) {
    if (row.handle < 0) return {};
    return {w.ImgLeft[row.handle], w.ImgRight[row.handle]};
}

void BuildGraphNodes(MainControls& w, const NodePictures& pictures) {
    for (const NodeRow& row : NodeTable()) {
        GraphCanvas* graph = w.PicEQ[row.graph];
        // A row whose graph is missing gets no node, no handles and no number.
        if (!graph) continue;
        // Output filter item 4 is the fifth filter, whose number label would read "5".
        const bool hidden = row.role == NodeRole::OutputFilter && row.item == 4;
        auto* node = new EqNode(pictures, RestingLook(row.node), graph);
        w.Image3.add(row.node, node);
        // Starts with its centre on the graph's left edge, at kNodeTopFlat.
        node->setPlace(-kNodeSize / 2, kNodeTopFlat);
        node->setHidden(hidden);
        if (row.handle >= 0) {
            for (ControlArray<QHandleMark>* side : {&w.ImgLeft, &w.ImgRight}) {
                auto* handle = new QHandleMark(graph);
                // A handle width of 105 gives a 105 by 150 handle; any other width gives a square.
                handle->resize(sizeToPixels(row.handleWidth, handleHeight(row)));
                handle->hide();
                side->add(row.handle, handle);
            }
        }
        if (ControlArray<NodeLabel>* numbers = labelArray(w, row.numberLabel)) {
            auto* number = new NodeLabel(graph);
            number->setFont(look::uiFont(10, true));
            number->setForeColor(kNumberText);
            number->setCaption(QString::number(row.item + 1));
            number->setHidden(hidden);
            numbers->add(row.numberLabel.index, number);
        }
        // Raised after its handles and number are made, so it stacks above those later siblings.
        node->raise();
    }
    // Each LblPEQ(l) goes on the graph GraphOfValueLabel picks and starts hidden.
    for (int l = 0; l < kValueLabels; ++l) {
        GraphCanvas* graph = w.PicEQ[GraphOfValueLabel(l)];
        if (!graph) continue;
        auto* label = new NodeLabel(graph);
        label->setFont(look::uiFont(11));
        label->setForeColor(kValueLabelText);
        label->setCaption(QStringLiteral("Label4"));
        label->hide();
        w.LblPEQ.add(l, label);
    }
}

}  // namespace kp
