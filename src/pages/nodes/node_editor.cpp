/*
 * Turns presses, drags and releases on the EQ graph nodes into edits through the edit road, and
 * keeps the thumbs, boxes, value labels and node pictures in step with them. The constructor wires
 * each node's press, move and release callbacks, watches mouse moves on the music and microphone
 * graphs, and chains onto the band gain thumbs' own press and release handlers. A press records
 * the pointer position and the drag limits in the shared drag state, marks the node as held and
 * starts the animation timer. Only a move with the left button alone on the held node reaches
 * dragBand or dragCorner. Each drag step clamps the node, maps its place to codes, sends them to
 * the road and then rewrites the value label.
 */
#include "pages/nodes/node_editor.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <array>
#include <cmath>

#include "base/lookup_tables.h"
#include "curves/curve_set.h"
#include "curves/node_geometry.h"
#include "curves/response.h"
#include "link/register_cache.h"
#include "pages/control_box_texts.h"
#include "pages/main_controls.h"
#include "pages/nodes/graph_nodes.h"
#include "pages/nodes/node_highlights.h"
#include "pages/nodes/slope_labels.h"
#include "params/codec.h"
#include "params/control_map.h"
#include "params/edit_road.h"
#include "params/editor_state.h"
#include "params/param_table.h"
#include "sliders/slider_thumb.h"

namespace kp {

namespace {

// Twips kept clear at a graph's right edge, on top of half a node, when the rightmost drag limit
// is worked out.
constexpr double kDragRightMargin = 20;
// A corner whose frequency text reads below this puts its label right of the node; at or above it,
// the label sits to the left.
constexpr double kCornerLabelSplit = 5000;
// Node index the animation always cycles through the drag frames, even when its row is a crossover
// corner.
constexpr int kMicLowpassNode = 64;

// The left button alone.
bool leftAlone(Qt::MouseButtons buttons) { return buttons == Qt::MouseButtons(Qt::LeftButton); }

// nearbyint follows the current rounding mode; in the default mode halves go to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
double round(double x) { return std::nearbyint(x); }

// The microphone corners show only the two slopes the microphone has.
bool slopeShown(const NodeRow& row, int slope) {
    // Codes outside 1..8 have no slope text, so they are never shown.
    if (slope < 1 || slope > 8) return false;
    // A negative channel marks a microphone corner: slope 3 there gives false, while an output
    // corner shows 3.
    return row.channel >= 0 || slope == 1 || slope == 5;
}

// Output filters and crossover corners are not bands: they have no band frame to highlight and no
// gain thumb to follow.
bool isBand(const NodeRow& row) {
    return row.role == NodeRole::MicBand || row.role == NodeRole::MusicBand;
}

}  // namespace

// saved_ binds to the saved texts held in the road's editor state, so restores write back into
// that same state.
NodeEditor::NodeEditor(MainControls& controls, EditRoad& road, const ControlMap& map,
                       const LookupTables& tables, QTimer& animationTimer)
    : w_(controls), road_(road), map_(map), tables_(tables), saved_(road.state().savedTexts),
      timer_(animationTimer) {
    // The nodes must exist in w_.Image3 before the loop below, and a node added afterwards gets no
    // callbacks.
    BuildGraphNodes(w_, pictures_);
    for (const auto& [index, node] : w_.Image3) {
        // The structured binding is copied into a plain int because such bindings cannot be
        // captured by a lambda before C++20.
        const int i = index;
        node->onPress = [this, i](Qt::MouseButton b, float x, float y) { Image3_MouseDown(i, b, x, y); };
        node->onMove = [this, i](Qt::MouseButtons b, float x, float y) { Image3_MouseMove(i, b, x, y); };
        node->onRelease = [this, i](Qt::MouseButton b, float, float) { Image3_MouseUp(i, b); };
    }
    // Mouse tracking makes the canvas report moves with no button held, so the filter can clear
    // the band highlights as the pointer crosses the empty graph.
    for (const int g : {EqGraphMusic, EqGraphMic}) {
        if (GraphCanvas* graph = w_.PicEQ[g]) {
            graph->setMouseTracking(true);
            graph->installEventFilter(this);
        }
    }
    // Each tick of the shared timer advances the held node by one frame.
    connect(&timer_, &QTimer::timeout, this, [this] { AnimationTimer_Timer(); });
    followBandGainThumbs();
}

// Each band's gain thumb keeps whatever press and release handlers it already had: a press
// animates first and then runs the old handler, while a release runs the old handler first and
// then rests the graph's nodes. Calling this twice would chain the work twice.
void NodeEditor::followBandGainThumbs() {
    for (const NodeRow& row : NodeTable()) {
        if (!isBand(row)) continue;
        auto* thumb = qobject_cast<SliderThumb*>(
            w_.control(row.gainFader.array, row.gainFader.index));
        if (!thumb) continue;
        const int node = row.node, graph = row.graph;
        // The old handler is moved into the closure, so the thumb's slot is replaced but the old
        // behaviour still runs.
        thumb->onPress = [this, node, before = std::move(thumb->onPress)] {
            AnimateBandNode(node);
            if (before) before();
        };
        thumb->onRelease = [this, graph, before = std::move(thumb->onRelease)] {
            if (before) before();
            RestBandNodes(graph);
        };
    }
}

// AnimationFrame is left as it is, so the cycle carries on from where the last animation stopped.
void NodeEditor::AnimateBandNode(int node) {
    AnimatedNode = node;
    timer_.start();
}

void NodeEditor::RestBandNodes(int graph) {
    // The timer stops before the looks are set, so no later tick overwrites the first frame.
    timer_.stop();
    // Every band node of the graph rests, not only the one that was animated.
    for (const NodeRow& row : NodeTable())
        if (isBand(row) && row.graph == graph)
            if (EqNode* node = w_.Image3[row.node]) node->setLook({NodeLook::Drag, 0});
}

NodeEditor::~NodeEditor() = default;

// Returning false lets the canvas handle the move as well.
bool NodeEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        for (const auto& [index, graph] : w_.PicEQ)
            if (graph == watched) PicEQ_MouseMove(index);
    return false;
}

// A corner node yields its frequency and the pass slope from the frequency's own group; a band or
// output filter yields its gain and the frequency and Q paired with it. A node with no binding
// leaves all four as kNoParam.
NodeEditor::Params NodeEditor::paramsOf(const NodeRow& row) const {
    Params p;
    const ControlBinding* b = map_.find(Ctl::Image3, row.node);
    if (!b) return p;
    const ParamTable& t = road_.table();
    if (b->role == Role::CornerNode) {
        p.freq = b->param;
        const Param& f = t[b->param];
        p.slope = t.InGroup(f.group, f.groupIndex, CacheSlot::kPassSlope);
        return p;
    }
    p.gain = b->param;
    p.freq = t.BandPartner(b->param, OutKind::FilterFreq);
    p.q = t.BandPartner(b->param, OutKind::FilterQ);
    return p;
}

// A box's text; where the window has no such box (yet), the text its code reads as.
QString NodeEditor::textOf(const ControlRef& ref, ParamId id) const {
    // An existing box that is a QLineEdit wins, so a label shows what the user sees, even text not
    // yet entered.
    if (ref.exists())
        if (const auto* box = qobject_cast<QLineEdit*>(
                w_.control(ref.array, ref.index)))
            return box->text();
    // With neither a box nor a parameter the text is empty.
    if (id == kNoParam) return {};
    return CodecText(road_.table()[id].codec, road_.shownCode(id), tables_);
}

// Crossover corners choose their label by channel: microphone corners take label 0 and output
// channel c takes c + 2, so channel 1 uses label 3. Every other row names its label directly, and
// the pointer may be null.
NodeLabel* NodeEditor::valueLabelOf(const NodeRow& row) const {
    return w_.LblPEQ[row.role == NodeRole::Crossover
                         ? (row.channel < 0 ? 0 : row.channel + 2)
                         : row.valueLabel];
}

// --- press and release ---

void NodeEditor::Image3_MouseDown(int index, Qt::MouseButton button, float x, float y) {
    // The animation resumes at the current AnimationFrame, which a press never resets.
    AnimatedNode = index;
    timer_.start();
    DragState& d = w_.Drag;
    // The press point is rounded to whole units, so a press at y = 10.5 records 10.
    d.PressY = static_cast<int>(round(y));
    d.PressX = static_cast<int>(round(x));
    // The vertical limits are the same for every node.
    d.DragMaxTop = static_cast<float>(kNodeTopLowest);
    d.DragMinTop = static_cast<float>(kNodeTopHighest);
    // A node may reach half its width past the left edge of the graph.
    const float minLeft = static_cast<float>(-kNodeSize / 2);
    const auto maxLeft = [&](int graph) {
        const GraphCanvas* g = w_.PicEQ[graph];
        // The canvas width is turned from pixels into twips, with a fixed width used when the
        // canvas is missing; the limit is that width less half a node and the margin.
        const double width = g ? g->width() * kTwipsPerPixel : kGraphWidthTwips;
        return static_cast<float>(width - kNodeSize / 2 - kDragRightMargin);
    };
    const NodeRow* row = NodeByIndex(index);
    // Music band nodes keep their horizontal limits in their own fields. Every other node,
    // including corners, output filters and spare nodes, writes the drag state from the microphone
    // graph's width.
    if (row && row->role == NodeRole::MusicBand) {
        MusicNodeMaxLeft = maxLeft(EqGraphMusic);
        MusicNodeMinLeft = minLeft;
    } else {
        d.DragMaxLeft = maxLeft(EqGraphMic);
        d.DragMinLeft = minLeft;
    }
    // A spare node is never marked held, so moves never drag it and its release only resets its
    // look.
    if (!row) return;  // spare nodes only animate
    d.held = w_.Image3[index];
    press(*row, button == Qt::LeftButton);
}

// Shows the pressed look on the node's thumb, puts back the saved texts and shows the value label,
// with the button deciding some steps.
void NodeEditor::press(const NodeRow& row, bool left) {
    EqNode* node = w_.Image3[row.node];
    switch (row.role) {
    case NodeRole::MicBand:
    case NodeRole::MusicBand:
        if (row.role == NodeRole::MicBand)
            PressMicGainThumb(w_, row.node);
        else
            PressMusicGainThumb(w_, row.node);
        // The texts are restored before the label is drawn, because the label reads the box texts.
        restoreBandTexts(row);
        showBandLabel(row, *node);  // for any button
        return;
    case NodeRole::OutputFilter:
        PressOutputPeqThumbs(w_, row.node);
        restoreBandTexts(row);
        // An output filter shows its label for the left button only, while a band shows its label
        // for any button.
        if (left) showBandLabel(row, *node);
        return;
    case NodeRole::Crossover:
        PressCrossoverThumb(w_, row.node);
        // The microphone corners put their text back for any button, the outputs' only for
        // the left one.
        if (row.channel < 0 || left) restoreCornerText(row);
        if (left) showCornerLabel(row, *node);
        return;
    }
}

// Bands hand their freq box index to the saved texts. An output filter maps each of its three
// boxes to a saved slot; a negative slot, or an empty saved text, leaves that box as it is.
void NodeEditor::restoreBandTexts(const NodeRow& row) {
    ControlBoxTexts boxes(w_);
    if (row.role == NodeRole::MicBand) return saved_.RestoreMicPeqBandTexts(boxes, row.freqBox.index);
    if (row.role == NodeRole::MusicBand)
        return saved_.RestoreMusicPeqBandTexts(boxes, row.freqBox.index);
    const ControlRef refs[3] = {row.freqBox, row.qBox, row.gainBox};
    for (const ControlRef& ref : refs) {
        const OutputTextPlace place = OutputTextSlot(ref.index);
        if (place.slot < 0) continue;
        const auto slot = static_cast<std::size_t>(place.slot);
        const QString& text = place.field == OutputTextPlace::Freq ? saved_.SavedOutputFreqTexts[slot]
                              : place.field == OutputTextPlace::Q  ? saved_.SavedOutputQTexts[slot]
                                                                   : saved_.SavedOutputGainTexts[slot];
        if (!text.isEmpty()) boxes.setBoxText(ref.array, ref.index, text);
    }
}

// A microphone corner's saved text comes from slotOf, and a null result writes nothing. An output
// corner uses its high-pass or low-pass slot, where a negative slot or an empty text also writes
// nothing.
void NodeEditor::restoreCornerText(const NodeRow& row) {
    ControlBoxTexts boxes(w_);
    const Ctl array = row.freqBox.array;
    if (row.channel < 0) {
        if (const QString* saved = saved_.slotOf(array, row.freqBox.index))
            boxes.setBoxText(array, row.freqBox.index, *saved);
        return;
    }
    const int slot = OutputHpLpTextSlot(row.freqBox.index);
    if (slot < 0) return;
    const QString& text = saved_.SavedOutputFreqTexts[static_cast<std::size_t>(slot)];
    if (!text.isEmpty()) boxes.setBoxText(array, row.freqBox.index, text);
}

void NodeEditor::Image3_MouseUp(int index, Qt::MouseButton) {
    // Every value label hides on any release, including labels shown for other nodes.
    for (const auto& [g, label] : w_.LblPEQ) label->hide();
    timer_.stop();
    EqNode* node = w_.Image3[index];
    const NodeRow* row = NodeByIndex(index);
    // held clears only when this node is the held one, so a release elsewhere leaves the current
    // drag alone.
    if (w_.Drag.held == node) w_.Drag.held = nullptr;
    if (!row) {
        if (node) node->setLook({NodeLook::Drag, 0});
        return;
    }
    switch (row->role) {
    // Only corners set a resting look; bands and output filters only give their thumbs back the
    // normal look.
    case NodeRole::MicBand: return ReleaseMicGainThumb(w_, index);  // keeps its last frame
    case NodeRole::MusicBand: return ReleaseMusicGainThumb(w_, index);
    case NodeRole::OutputFilter: return ReleaseOutputPeqThumbs(w_, index);
    case NodeRole::Crossover:
        if (node) node->setLook(RestingLook(index));
        return ReleaseCrossoverThumb(w_, index);
    }
}

// Cycles frames 0..3. A corner's high-pass shows HLp frame k and its low-pass frame k + 4, so a
// low-pass at frame 2 shows HLp 6.
void NodeEditor::AnimationTimer_Timer() {
    const int k = AnimationFrame;
    // With no node at AnimatedNode, for example -1 before any press, nothing is drawn, but the
    // frame still advances.
    if (EqNode* node = w_.Image3[AnimatedNode]) {
        const NodeRow* row = NodeByIndex(AnimatedNode);
        const bool corner = row && row->role == NodeRole::Crossover && AnimatedNode != kMicLowpassNode;
        if (!corner)
            node->setLook({NodeLook::Drag, k});
        else
            node->setLook({NodeLook::HLp, row->item == CrossoverHighPass ? k : k + 4});
    }
    // After frame 3 the next tick shows frame 0 again.
    AnimationFrame = k + 1 > 3 ? 0 : k + 1;
}

void NodeEditor::PicEQ_MouseMove(int graph) {
    // Band -1 matches no frame, so every frame of that graph goes normal.
    if (graph == EqGraphMusic || graph == EqGraphMic) highlightBandFrames(graph, -1);
}

// Highlights frame `band` of the ten in the graph's frame array and clears the other nine; frames
// that are missing are skipped.
void NodeEditor::highlightBandFrames(int graph, int band) {
    const Ctl frames = graph == EqGraphMic ? Ctl::FrameMicEQ : Ctl::FrameMusEQ;
    for (int b = 0; b < 10; ++b)
        if (auto* frame = qobject_cast<FramePanel*>(w_.control(frames, b)))
            frame->setHighlighted(b == band);
}

// --- moves ---

void NodeEditor::Image3_MouseMove(int index, Qt::MouseButtons buttons, float x, float y) {
    const NodeRow* row = NodeByIndex(index);
    EqNode* node = w_.Image3[index];
    if (!row || !node) return;
    // Hovering a band highlights its frame even with no button down.
    if (isBand(*row)) highlightBandFrames(row->graph, row->item);
    // Left plus any other button does not drag; a move on a node other than the held one does not
    // drag either.
    if (!leftAlone(buttons) || w_.Drag.held != node) return;
    if (row->role == NodeRole::Crossover)
        dragCorner(*row, *node, x);
    else
        dragBand(*row, *node, x, y);
}

void NodeEditor::dragBand(const NodeRow& row, EqNode& node, float x, float y) {
    const DragState& d = w_.Drag;
    const bool music = row.role == NodeRole::MusicBand;
    const double minLeft = music ? MusicNodeMinLeft : d.DragMinLeft;
    const double maxLeft = music ? MusicNodeMaxLeft : d.DragMaxLeft;

    // The node moves by the pointer's distance from the press point and is kept between the
    // highest and lowest tops.
    double top = node.top() + y - d.PressY;
    if (top > d.DragMaxTop) top = d.DragMaxTop;
    if (top < d.DragMinTop) top = d.DragMinTop;
    node.setTop(top);
    // The handles keep the distances they have before the node moves sideways; an output
    // filter keeps them under its node's row, a band under its handles' row.
    const HandlePair h = HandlesOf(w_, row);
    const int offsetRow = row.role == NodeRole::OutputFilter ? row.node : row.handle;
    // The handles move only when both of them exist; their sideways offsets are recorded against
    // the node's left before it moves.
    if (h.left && h.right) {
        h.left->setTop(top + row.handleDrop);
        h.right->setTop(top + row.handleDrop);
        w_.QHandleOffsets.write(offsetRow, node.left(), {h.left->left(), h.right->left()});
    }
    // The node's height maps to 0..48: at DragMinTop p is 0 and g is kGainCodeMax, at DragMaxTop p
    // is 48 and g is kGainCodeMax - 48, and halfway p is 24.
    const int p = static_cast<int>(round(48 * (top - d.DragMinTop) / (d.DragMaxTop - d.DragMinTop)));
    const int g = kGainCodeMax - p;

    double left = node.left() + x - d.PressX;
    if (left > maxLeft) left = maxLeft;
    if (left < minLeft) left = minLeft;
    node.setLeft(left);
    if (h.left && h.right) {
        // The handles are placed at the offsets written above, measured from the new left.
        const HandleLefts beside = w_.QHandleOffsets.handlesBeside(offsetRow, left);
        h.left->setLeft(beside.left);
        h.right->setLeft(beside.right);
    }
    // A missing number label is skipped; otherwise it sits kLabelAboveNode above the node.
    if (NodeLabel* number = NumberLabelOf(w_, row.numberLabel))
        number->setPlace(NumberLabelLeft(left, number->widthTwips()), top - kLabelAboveNode);
    // left maps to 0..kFreqIndexMax: at minLeft i is 0, at maxLeft i is kFreqIndexMax, and halfway
    // it is half of that, rounded.
    const int i = static_cast<int>(round(kFreqIndexMax * (left - minLeft) / (maxLeft - minLeft)));

    const Params params = paramsOf(row);
    if (row.role == NodeRole::OutputFilter) {
        // Two frames: the gain with the frequency the device still has, then the frequency.
        road_.editNode(params.gain, g, params.freq, i);
    } else {
        // One frame for the whole move: the gain is shown and stored, the frequency's frame
        // carries both.
        road_.present(params.gain, g, Origin::Node);
        road_.store(params.gain, g);
        road_.edit(params.freq, i, Origin::Node);
    }
    // The label is drawn after the edits, so its texts show the new quantised values.
    showBandLabel(row, node);
}

// The partner is the other crossover on the same graph, and when several match, the last one found
// wins. A corner moves sideways only.
void NodeEditor::dragCorner(const NodeRow& row, EqNode& node, float x) {
    const DragState& d = w_.Drag;
    const NodeRow* partnerRow = nullptr;
    for (const NodeRow& r : NodeTable())
        if (r.role == NodeRole::Crossover && r.graph == row.graph && r.item != row.item) partnerRow = &r;
    const EqNode* partner = partnerRow ? w_.Image3[partnerRow->node] : nullptr;

    double left = node.left() + x - d.PressX;
    // A high-pass may not pass its partner to the right, and a low-pass may not pass it to the
    // left. When the partner lies beyond a limit, the high-pass keeps its own minimum, but the
    // low-pass takes the partner's left over its maximum.
    if (row.item == CrossoverHighPass) {
        if (partner && left > partner->left()) left = partner->left();
        if (left < d.DragMinLeft) left = d.DragMinLeft;
    } else {
        if (left > d.DragMaxLeft) left = d.DragMaxLeft;
        if (partner && partner->left() > left) left = partner->left();
    }
    node.setLeft(left);
    // The index always uses the drag state's range, so a corner maps against the microphone
    // graph's width that the press recorded.
    const int i = static_cast<int>(
        round(kFreqIndexMax * (left - d.DragMinLeft) / (d.DragMaxLeft - d.DragMinLeft)));
    road_.edit(paramsOf(row).freq, i, Origin::Node);
    showCornerLabel(row, node);
}

// --- value labels ---

void NodeEditor::showBandLabel(const NodeRow& row, const EqNode& node) {
    // A row with no label draws nothing.
    NodeLabel* label = valueLabelOf(row);
    if (!label) return;
    const Params p = paramsOf(row);
    // Each text comes from its box, or from the shown code when there is no box; with neither, it
    // is empty.
    const QString freq = textOf(row.freqBox, p.freq), q = textOf(row.qBox, p.q),
                  gain = textOf(row.gainBox, p.gain);
    label->show();
    label->setCaption(ValueLabelCaption(freq, q, gain));
    const NodePlace at = PlaceValueLabel({node.left(), node.top()},
                                         {label->widthTwips(), label->heightTwips()}, freq, gain);
    label->setPlace(at.left, at.top);
    // raise keeps the label above the nodes it may overlap.
    label->raise();
}

void NodeEditor::showCornerLabel(const NodeRow& row, const EqNode& node) {
    NodeLabel* label = valueLabelOf(row);
    if (!label) return;
    const Params p = paramsOf(row);
    const QString freq = textOf(row.freqBox, p.freq);
    // With no slope parameter the code is 0, which slopeShown rejects, so the caption stays as it
    // was.
    const int slope = p.slope == kNoParam ? 0 : road_.shownCode(p.slope);
    label->show();
    // A slope the corner cannot show leaves the caption as it was; the two hidden slopes of
    // the output corners have their own writers.
    const bool hidden = row.channel >= 0 && (slope == 7 || slope == 8);
    // The high-pass branch needs channel > 0. An output high-pass on channel 0 with slope 7 or 8
    // falls through to slopeShown, which accepts 7 and 8 for any output channel, and so writes the
    // caption itself.
    if (hidden && row.item == CrossoverHighPass && row.channel > 0)
        ShowHighpassSlopeLabel(w_, slope, row.node);
    else if (hidden && row.item == CrossoverLowPass)
        ShowLowpassSlopeLabel(w_, slope, row.node);
    else if (slopeShown(row, slope))
        label->setCaption(QStringLiteral("Fc:") + freq + QStringLiteral("Hz\r\n") + SlopeLabelText(slope));
    // A frequency text of 4000 puts the label right of the node; 5000 puts it left, by the label's
    // width.
    const double left = ValueOfText(freq) < kCornerLabelSplit ? node.left() + kValueLabelRightOfNode
                                                              : node.left() - label->widthTwips();
    // The label always sits just below the node.
    label->setPlace(left, node.top() + kNodeSize);
    label->raise();
}

}  // namespace kp
