/*
 * Builds once, and then looks up, the table that ties each graph node to its graph and role. Each
 * row also holds the node's Q handles, number and value labels, frequency, Q and gain boxes, and
 * gain fader. Rows are added in this order: microphone bands, music bands, each output channel's
 * Filter-1..5, then the crossover corners. NodeTable builds the table on its first call.
 * NodeByIndex searches it from the start and returns the first row with that node number, or null.
 */
#include "curves/node_index.h"

#include <algorithm>

#include "curves/curve_set.h"
#include "params/input_controls.h"
#include "params/output_controls.h"

namespace kp {

namespace {

// Handle widths in twips and handle drops below the node Top; input and output handles differ in
// both.
constexpr double kInputHandleWidth = 105, kInputHandleDrop = 30;
constexpr double kOutputHandleWidth = 135, kOutputHandleDrop = 50;

namespace IC = InputControls;
using OutputControls::kNumberLabels;

void addInputBands(std::vector<NodeRow>& rows) {
    for (int b = 0; b < kInputBands; ++b) {
        const IC::BandControls& c = IC::kMicBands;
        const IC::GraphBands& g = IC::kMicGraph;
        // Fields go in NodeRow order: channel -1, item is the band, value label 0, and columns 0,
        // 1 and 2 of the band's boxes are frequency, Q and gain.
        rows.push_back({g.firstNode + b, EqGraphMic, NodeRole::MicBand, -1, b, g.firstHandles + b,
                        kInputHandleWidth, kInputHandleDrop, {g.numberLabels, g.firstLabel + b}, 0,
                        {c.boxes, c.box(b, 0)}, {c.boxes, c.box(b, 1)}, {c.boxes, c.box(b, 2)},
                        {c.thumbs, c.gainThumb(b)}});
    }
    // The music graph's nodes 11..20 and handles 28..37 find their band and boxes by index.
    for (int node = 11; node < 11 + kInputBands; ++node) {
        // Node 11 is band 0, node 15 is band 4 and node 20 is band 9.
        const int b = MusicNodeBand(node);
        const int handle = 28 + b;
        // For band 3 (handle 31), the offset is 6, so the gain box is 31 + 6 - 26 = 11, the Q box
        // is 10 and the frequency box is 9. For band 0, the boxes are 0, 1 and 2.
        const int gainBox = handle + MusicHandleTextOffset(handle) - 26;
        // The number label is indexed by the node itself, not by the band, and the fader shares
        // the gain box's index in ImgMusic. The value label is 1.
        rows.push_back({node, EqGraphMusic, NodeRole::MusicBand, -1, b, handle,
                        kInputHandleWidth, kInputHandleDrop, {Ctl::MusEQNum_Label, node}, 1,
                        {Ctl::TxtPEQMus, gainBox - 2}, {Ctl::TxtPEQMus, gainBox - 1},
                        {Ctl::TxtPEQMus, gainBox}, {Ctl::ImgMusic, gainBox}});
    }
}

void addOutputFilters(std::vector<NodeRow>& rows) {
    for (int c = 0; c < kOutputChannels; ++c) {
        const int graph = GraphOfOutputChannel(c);
        for (int k = 0; k < 5; ++k) {
            // This is the frequency box; the Q and gain boxes follow it at +1 and +2.
            const int box = OutputControls::FilterBox(c, k, 0);
            // Value label c+2 gives each output channel its own LblPEQ after microphone 0 and
            // music 1.
            rows.push_back({OutputControls::FilterNode(c, k),
                            graph,
                            NodeRole::OutputFilter,
                            c,
                            k,
                            OutputControls::FilterHandles(c, k),
                            kOutputHandleWidth,
                            kOutputHandleDrop,
                            {kNumberLabels[static_cast<std::size_t>(c)], k},
                            c + 2,
                            {Ctl::TxtOutput, box},
                            {Ctl::TxtOutput, box + 1},
                            {Ctl::TxtOutput, box + 2},
                            {Ctl::Image6, OutputControls::FilterGainThumb(c, k)}});
        }
    }
}

void addCrossovers(std::vector<NodeRow>& rows) {
    auto corner = [&](int node, int graph, int channel, int kind, ControlRef box) {
        // A corner row has only a frequency box. It has no handles (-1, with width and drop 0), no
        // number label and no value label (-1).
        rows.push_back({node, graph, NodeRole::Crossover, channel, kind, -1, 0, 0, {}, -1, box,
                        {}, {}, {}});
    };
    // The microphone's high-pass and low-pass corners are nodes 10 and 64, with frequency boxes 30
    // and 41.
    corner(10, EqGraphMic, -1, CrossoverHighPass, {Ctl::TxtPEQMIC, 30});
    corner(64, EqGraphMic, -1, CrossoverLowPass, {Ctl::TxtPEQMIC, 41});
    for (int c = 0; c < kOutputChannels; ++c) {
        // For each channel the high-pass corner comes first, then the low-pass.
        for (const bool low : {false, true})
            corner(OutputControls::CrossoverNode(c, low), GraphOfOutputChannel(c), c,
                   low ? CrossoverLowPass : CrossoverHighPass,
                   {Ctl::TxtOutput, OutputControls::CrossoverBox(c, low)});
    }
}

std::vector<NodeRow> buildTable() {
    std::vector<NodeRow> rows;
    addInputBands(rows);
    addOutputFilters(rows);
    addCrossovers(rows);
    return rows;
}

template <class Pred>
const NodeRow* find(Pred pred) {
    const auto& rows = NodeTable();
    // A linear scan of the table. The returned pointer stays valid because the table is never
    // changed after it is built.
    const auto it = std::find_if(rows.begin(), rows.end(), pred);
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// Node 11, and any node outside 12..20, give band 0.
int MusicNodeBand(int node) { return node >= 12 && node <= 20 ? node - 11 : 0; }

int MusicHandleTextOffset(int handle) {
    // Handle 28, and any handle outside 29..37, give 0.
    return handle >= 29 && handle <= 37 ? 2 * (handle - 28) : 0;
}

const std::vector<NodeRow>& NodeTable() {
    // A function-local static: C++ initialises it exactly once, even with concurrent first calls.
    static const std::vector<NodeRow> rows = buildTable();
    return rows;
}

const NodeRow* NodeByIndex(int node) {
    return find([node](const NodeRow& r) { return r.node == node; });
}

}  // namespace kp
