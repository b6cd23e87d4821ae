#include "curves/node_index.h"

#include <algorithm>

#include "curves/curve_set.h"

namespace kp {

namespace {

constexpr double kInputHandleWidth = 105, kInputHandleDrop = 30;
constexpr double kOutputHandleWidth = 135, kOutputHandleDrop = 50;

const char* const kChannelLabels[kOutputChannels] = {"CH1Label", "CH2Label", "CH3Label",
                                                      "CH4Label", "CH5Label"};
// Filter-4 and Filter-5 nodes and handle pairs of CH1..CH5: no formula, the window's own.
constexpr int kFilter4Nodes[kOutputChannels] = {58, 49, 46, 38, 36};
constexpr int kFilter5Nodes[kOutputChannels] = {59, 54, 47, 39, 37};
constexpr int kFilter4Handles[kOutputChannels] = {54, 50, 47, 44, 42};
constexpr int kFilter5Handles[kOutputChannels] = {55, 51, 48, 45, 43};

void addInputBands(std::vector<NodeRow>& rows) {
    for (int b = 0; b < kInputBands; ++b) {
        rows.push_back({b, EqGraphMic, NodeRole::MicBand, -1, b, b, kInputHandleWidth,
                        kInputHandleDrop, {"MicEQNum_Label", b}, 0, {"TxtPEQMIC", 3 * b},
                        {"TxtPEQMIC", 3 * b + 1}, {"TxtPEQMIC", 3 * b + 2},
                        {"ImgMicrophone", 77 + 3 * b}, {"ImgMicrophone", 78 + 3 * b},
                        {"ImgMicrophone", 79 + 3 * b}, 82});
    }
    // The music graph's nodes 11..20 and handles 28..37 find their band and boxes by index.
    for (int node = 11; node < 11 + kInputBands; ++node) {
        const int b = MusicNodeBand(node);
        const int handle = 28 + b;
        const int gainBox = handle + MusicHandleTextOffset(handle) - 26;
        rows.push_back({node, EqGraphMusic, NodeRole::MusicBand, -1, b, handle,
                        kInputHandleWidth, kInputHandleDrop, {"MusEQNum_Label", node}, 1,
                        {"TxtPEQMus", gainBox - 2}, {"TxtPEQMus", gainBox - 1},
                        {"TxtPEQMus", gainBox}, {"ImgMusic", gainBox - 2},
                        {"ImgMusic", gainBox - 1}, {"ImgMusic", gainBox}, 204});
    }
}

void addOutputFilters(std::vector<NodeRow>& rows) {
    for (int c = 0; c < kOutputChannels; ++c) {
        const int graph = GraphOfOutputChannel(c);
        for (int k = 0; k < 5; ++k) {
            int node, handle, box, fader;
            if (k < 3) {
                node = 10 * c + 21 + k;
                handle = 10 + 3 * c + k;
                box = 11 * c + 1 + 3 * k;
                fader = 216 + 9 * c + 3 * k;
            } else {
                node = k == 3 ? kFilter4Nodes[c] : kFilter5Nodes[c];
                handle = k == 3 ? kFilter4Handles[c] : kFilter5Handles[c];
                box = (k == 3 ? 96 : 99) - 6 * c;
                fader = (k == 3 ? 30 : 33) - 6 * c;
            }
            rows.push_back({node, graph, NodeRole::OutputFilter, c, k, handle, kOutputHandleWidth,
                            kOutputHandleDrop, {kChannelLabels[c], k}, c + 2,
                            {"TxtOutput", box}, {"TxtOutput", box + 1}, {"TxtOutput", box + 2},
                            {"Image6", fader}, {"Image6", fader + 1}, {"Image6", fader + 2}, 24});
        }
    }
}

void addCrossovers(std::vector<NodeRow>& rows) {
    auto corner = [&](int node, int graph, int channel, int kind, ControlRef box) {
        rows.push_back({node, graph, NodeRole::Crossover, channel, kind, -1, 0, 0, {}, -1, box,
                        {}, {}, {}, {}, {}, -1});
    };
    corner(10, EqGraphMic, -1, CrossoverHighPass, {"TxtPEQMIC", 30});
    corner(64, EqGraphMic, -1, CrossoverLowPass, {"TxtPEQMIC", 41});
    for (int c = 0; c < kOutputChannels; ++c) {
        const int hp = c == 0 ? 24 : 10 * (c + 2);
        const int lp = c == 0 ? 25 : hp + 5;
        corner(hp, GraphOfOutputChannel(c), c, CrossoverHighPass, {"TxtOutput", 11 * c});
        corner(lp, GraphOfOutputChannel(c), c, CrossoverLowPass, {"TxtOutput", 11 * c + 10});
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
    const auto it = std::find_if(rows.begin(), rows.end(), pred);
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

int MusicNodeBand(int node) { return node >= 12 && node <= 20 ? node - 11 : 0; }

int MusicHandleTextOffset(int handle) {
    return handle >= 29 && handle <= 37 ? 2 * (handle - 28) : 0;
}

const std::vector<NodeRow>& NodeTable() {
    static const std::vector<NodeRow> rows = buildTable();
    return rows;
}

const NodeRow* NodeByIndex(int node) {
    return find([node](const NodeRow& r) { return r.node == node; });
}

}  // namespace kp
