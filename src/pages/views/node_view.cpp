/*
 * Moves graph nodes, their Q handles and their number labels to follow parameter codes. The
 * constructor indexes, for each parameter, every node row it positions and which coordinate it
 * sets: gain, frequency, Q or corner. On each edit, showParam places those nodes, skips the node
 * being dragged and moves linked copies to the dragged node's place. After a node drag, it stores
 * the boxes' texts as saved texts. placeAll positions everything from the road's shown codes.
 */
#include "pages/views/node_view.h"

#include "base/lookup_tables.h"
#include "curves/curve_set.h"
#include "curves/node_geometry.h"
#include "curves/response.h"
#include "pages/control_box_texts.h"
#include "pages/main_controls.h"
#include "pages/nodes/graph_nodes.h"
#include "params/control_map.h"
#include "params/param_table.h"
#include "params/saved_texts.h"

namespace kp {

namespace {

const Ctl kOutputBoxes = Ctl::TxtOutput;

}  // namespace

NodeView::NodeView(MainControls& controls, const ControlMap& map, const EditRoad& road,
                   const LookupTables& tables, SavedTexts& saved)
    : controls_(controls), map_(map), road_(road), tables_(tables), saved_(saved),
      byParam_(static_cast<std::size_t>(road.table().size())) {
    const ParamTable& t = road.table();
    auto add = [&](ParamId id, const NodeRow& row, Field field) {
        if (id != kNoParam) byParam_[id].push_back({&row, field});
    };
    for (const NodeRow& row : NodeTable()) {
        // Rows whose node has no binding are skipped.
        const ControlBinding* b = map.find(Ctl::Image3, row.node);
        if (!b) continue;
        // A corner node is bound to its frequency alone. A band node is bound to its gain, and its
        // frequency and Q rows are found as that gain's band partners.
        if (b->role == Role::CornerNode) {
            add(b->param, row, Field::Corner);
            continue;
        }
        add(b->param, row, Field::Gain);
        add(t.BandPartner(b->param, OutKind::FilterFreq), row, Field::Freq);
        add(t.BandPartner(b->param, OutKind::FilterQ), row, Field::Q);
    }
}

void NodeView::showParam(ParamId id, int code, Origin origin) {
    // An id beyond the table, or one with no bound node, does nothing.
    if (id >= byParam_.size() || byParam_[id].empty()) return;
    const NodeRow* dragged = heldRow();
    for (const Bound& b : byParam_[id]) {
        // The dragged node stands where the pointer put it.
        if (origin == Origin::Node && dragged == b.row) continue;
        // The same node of a linked channel goes to the dragged node's place.
        if (origin == Origin::Link && dragged && dragged->role == b.row->role &&
            dragged->item == b.row->item && followDrag(b, *dragged))
            continue;
        place(b, code);
    }
    if (origin == Origin::Node) saveTexts(id);
}

const NodeRow* NodeView::heldRow() const {
    // No held pointer means no drag. A held node that is not found in Image3 also gives null.
    if (!controls_.Drag.held) return nullptr;
    for (const auto& [index, node] : controls_.Image3)
        if (node == controls_.Drag.held) return NodeByIndex(index);
    return nullptr;
}

bool NodeView::followDrag(const Bound& b, const NodeRow& dragged) {
    const EqNode* from = controls_.Image3[dragged.node];
    EqNode* node = controls_.Image3[b.row->node];
    if (!from || !node) return false;
    switch (b.field) {
    case Field::Gain:
        // Gain copies the dragged node's top; frequency and corner copy its left.
        placeTop(*b.row, *node, from->top());
        return true;
    case Field::Freq:
    case Field::Corner:
        placeLeft(*b.row, *node, from->left());
        return true;
    case Field::Q:
        return false;
    }
    return false;
}

void NodeView::place(const Bound& b, int code) {
    switch (b.field) {
    case Field::Gain: return placeGain(*b.row, code);
    case Field::Freq:
    case Field::Corner: return placeFreq(*b.row, code);
    case Field::Q: return placeQ(*b.row, code);
    }
}

void NodeView::placeGain(const NodeRow& row, int code) {
    if (EqNode* node = controls_.Image3[row.node]) placeTop(row, *node, NodeTopOfGain(code));
}

void NodeView::placeTop(const NodeRow& row, EqNode& node, double top) {
    node.setTop(top);
    const HandlePair h = HandlesOf(controls_, row);
    // The handles sit handleDrop below the node's top, and the number label sits kLabelAboveNode
    // above it.
    if (h.left) h.left->setTop(top + row.handleDrop);
    if (h.right) h.right->setTop(top + row.handleDrop);
    if (NodeLabel* number = NumberLabelOf(controls_, row.numberLabel))
        number->setTop(top - kLabelAboveNode);
}

void NodeView::placeFreq(const NodeRow& row, int code) {
    EqNode* node = controls_.Image3[row.node];
    if (!node) return;
    // The code is clamped to the table's range before the lookup. The resulting Hz is then turned
    // into a left position on the per-decade twips scale.
    const double hz = tables_.FreqTable(tables_.FreqTable.clampIndex(code));
    placeLeft(row, *node, NodeLeftOfFreq(hz, NodeTwipsPerDecade()));
}

void NodeView::placeLeft(const NodeRow& row, EqNode& node, double left) {
    node.setLeft(left);
    const HandlePair h = HandlesOf(controls_, row);
    // The handles move only as a pair; if either one is missing, both are left where they are.
    if (h.left && h.right) {
        // A placement from a value keeps the pair's distances, kept under the handle's row.
        const HandleLefts beside = controls_.QHandleOffsets.handlesBeside(row.handle, left);
        h.left->setLeft(beside.left);
        h.right->setLeft(beside.right);
    }
    if (NodeLabel* number = NumberLabelOf(controls_, row.numberLabel))
        number->setLeft(NumberLabelLeft(left, number->widthTwips()));
}

void NodeView::placeQ(const NodeRow& row, int code) {
    EqNode* node = controls_.Image3[row.node];
    const HandlePair h = HandlesOf(controls_, row);
    if (!node || !h.left || !h.right) return;
    // The Q code is clamped to 0..kQCodeMax. The resulting lefts are written under the handle's
    // row, so a later frequency placement keeps this spacing.
    const HandleLefts lefts = QHandleLefts(node->left(), std::clamp(code, 0, kQCodeMax),
                                           row.handleWidth);
    h.left->setLeft(lefts.left);
    h.right->setLeft(lefts.right);
    controls_.QHandleOffsets.write(row.handle, node->left(), lefts);
}

// What a node drag wrote into a box is that box's saved text.
void NodeView::saveTexts(ParamId id) {
    const Param& p = road_.table()[id];
    ControlBoxTexts boxes(controls_);
    for (const auto& [key, binding] : map_.controlsOf(id)) {
        // Only boxes with the Value role are saved.
        if (binding.role != Role::Value) continue;
        // Output boxes are saved through a routine chosen by the parameter's OutKind, and other
        // kinds save nothing there. Other arrays copy the box text into their saved slot, when one
        // exists.
        if (key.array == kOutputBoxes) {
            switch (p.out) {
            case OutKind::FilterFreq: saved_.SaveOutputFreqText(boxes, key.index); break;
            case OutKind::FilterGain: saved_.SaveOutputGainText(boxes, key.index); break;
            case OutKind::HpFreq:
            case OutKind::LpFreq: saved_.SaveOutputHpLpText(boxes, key.index); break;
            default: break;
            }
        } else if (QString* slot = saved_.slotOf(key.array, key.index)) {
            *slot = boxes.boxText(key.array, key.index);
        }
    }
}

void NodeView::placeAll() {
    // Places every bound coordinate from the road's shown code, in parameter order. Crossover
    // nodes are then set to the flat line.
    for (ParamId id = 0; id < byParam_.size(); ++id)
        for (const Bound& b : byParam_[id]) place(b, road_.shownCode(id));
    // Corners that no code has placed yet stand on the 0 dB line.
    for (const NodeRow& row : NodeTable())
        if (row.role == NodeRole::Crossover)
            if (EqNode* node = controls_.Image3[row.node]) node->setTop(kNodeTopFlat);
}

}  // namespace kp
