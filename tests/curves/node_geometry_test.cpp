/*
 * Checks the layout arithmetic for the draggable EQ nodes, which is in twips. It covers how a gain
 * code gives a node's top and a frequency gives its left edge, how number labels stay on the
 * graph, and how Q handles are placed and their offsets stored. It also covers how the value label
 * is worded and which side of the node it goes on, and the fixed table that ties each node to its
 * graph, handle and controls. The music band helpers and ValueOfText, which reads a leading number
 * from a text, are checked last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "curves/curve_set.h"
#include "curves/node_geometry.h"
#include "curves/node_index.h"

namespace kp {
namespace {

// The top is 3312 - 58 × code: 58 twips per gain code, so code 24 gives 1920 and code 25 gives
// 1862.
TEST(NodeHeightTest, GainCodeToTop) {
    struct Case { int g; double top; };
    for (const Case& c : {Case{24, 1920}, Case{48, 528}, Case{0, 3312}, Case{25, 1862}})
        EXPECT_DOUBLE_EQ(NodeTopOfGain(c.g), c.top) << "g " << c.g;
}

// The left edge is T × log10(f / 20) - 112.5, with T = 8640 / log10(1025), about 2870 twips per
// decade. 20 kHz is three decades up, giving 8496.7.
TEST(NodePlaceTest, FrequencyToLeft) {
    const double T = NodeTwipsPerDecade();
    struct Case { double hz, left; };
    for (const Case& c : {Case{20, -112.5}, Case{20000, 8496.7},
                          Case{630, 8640 / std::log10(1025.0) * std::log10(31.5) - 112.5}})
        EXPECT_NEAR(NodeLeftOfFreq(c.hz, T), c.left, 0.05) << c.hz << " Hz";
}

// A band number stands 45 twips right of its node, but a node half off the graph at 20 Hz or
// 20 kHz keeps its number on the graph.
TEST(NumberLabelTest, TheNumberStaysOnTheGraph) {
    const double twipsPerDecade = NodeTwipsPerDecade();
    struct Case { double hz, width, left; };
    const Case cases[] = {
        {20, 150, 0},                                             // node Left -112.5
        {1000, 150, NodeLeftOfFreq(1000, twipsPerDecade) + 45},   // inside: node + 45
        {20000, 150, kGraphWidthTwips - 150},                     // the "10" against the edge
        {20000, 60, NodeLeftOfFreq(20000, twipsPerDecade) + 45},  // a narrow "1" still fits
    };
    // The label goes at node left + 45, clamped to between 0 and kGraphWidthTwips minus its width.
    // At 20 Hz, -67.5 becomes 0. A 150-wide label at 20 kHz is pushed back from the right edge,
    // while a 60-wide one fits unmoved.
    for (const Case& c : cases) {
        const double left = NumberLabelLeft(NodeLeftOfFreq(c.hz, twipsPerDecade), c.width);
        EXPECT_DOUBLE_EQ(left, c.left) << c.hz << " Hz";
        EXPECT_GE(left, 0);
        EXPECT_LE(left + c.width, kGraphWidthTwips);
    }
}

// At Q code 0 the handles stand 770 left and 875 right of the node. At code 197 they stand at the
// width argument left and 225 right, in steps of 1/197. Code 7 gives offsets 747.44 and 851.9,
// which the table stores rounded as 747 and 852. handlesBeside then re-centres them on a new node
// left.
TEST(QHandleTest, PlacedByQCodeAndRecorded) {
    struct Case { int q; double left, right; long col0, col1; };
    for (const Case& c : {Case{0, 1000 - 770, 1000 + 875, 770, 875},
                          Case{197, 1000 - 135, 1000 + 225, 135, 225},
                          Case{7, 1000 - 770 + 635.0 * 7 / 197, 1000 + 225 + 650.0 * 190 / 197,
                               747, 852}}) {
        const HandleLefts h = QHandleLefts(1000, c.q, 135);
        EXPECT_DOUBLE_EQ(h.left, c.left) << "q " << c.q;
        EXPECT_DOUBLE_EQ(h.right, c.right) << "q " << c.q;
        QHandleOffsetTable offsets;
        offsets.write(54, 1000, h);
        EXPECT_EQ(offsets.read(54).left, c.col0) << "q " << c.q;
        EXPECT_EQ(offsets.read(54).right, c.col1) << "q " << c.q;
        const HandleLefts moved = offsets.handlesBeside(54, 2000);
        EXPECT_DOUBLE_EQ(moved.left, 2000 - c.col0);
        EXPECT_DOUBLE_EQ(moved.right, 2000 + c.col1);
    }
    // Microphone and music handles are narrower: touching the node at Q 20.0.
    EXPECT_DOUBLE_EQ(QHandleLefts(0, 197, 105).left, -105);
    // Indexes 256 and -1 are outside the table: writes there are dropped and reads give 0.
    QHandleOffsetTable offsets;
    offsets.write(256, 0, {-1, 1});
    offsets.write(-1, 0, {-1, 1});
    EXPECT_EQ(offsets.read(256).left, 0);
    EXPECT_EQ(offsets.read(-1).right, 0);
}

// The caption joins three fields with CRLF. Placement: a frequency of 8000 or more puts the label
// at node left minus its width, otherwise 300 to the right. A gain above 0 puts it 225 below the
// node top, otherwise its own height above. Empty texts read as 0, so right and above.
TEST(ValueLabelTest, CaptionAndSideByFrequencyAndGain) {
    EXPECT_EQ(ValueLabelCaption("1000", "1.0", "-3.5"), "Fc:1000Hz\r\nQ:1.0oct.\r\nG:-3.5dB");
    const NodePlace node{2000, 1500};
    const QSizeF size(900, 600);
    struct Case { const char* freq; const char* gain; double left, top; };
    for (const Case& c : {Case{"8000", "0.0", 2000 - 900, 1500 - 600},
                          Case{"6300", "0.5", 2300, 1500 + 225},
                          Case{"7999", "-12.0", 2300, 900}, Case{"20000", "12.0", 1100, 1725},
                          Case{"", "", 2300, 900}})
    {
        const NodePlace p = PlaceValueLabel(node, size, c.freq, c.gain);
        EXPECT_DOUBLE_EQ(p.left, c.left) << c.freq << " / " << c.gain;
        EXPECT_DOUBLE_EQ(p.top, c.top) << c.freq << " / " << c.gain;
    }
}

// Every node index appears once, and so does every handle that is not negative. That gives 57
// nodes and 45 handles.
TEST(NodeTableTest, EveryNodeAndHandleOnceWithItsControls) {
    std::set<int> nodes, handles;
    for (const NodeRow& r : NodeTable()) {
        EXPECT_TRUE(nodes.insert(r.node).second) << "node " << r.node;
        if (r.handle >= 0) {
            EXPECT_TRUE(handles.insert(r.handle).second) << "handle " << r.handle;
        }
    }
    EXPECT_EQ(nodes.size(), 10u + 10u + 25u + 12u);
    EXPECT_EQ(handles.size(), 10u + 10u + 25u);

    struct Case { int node; int graph; int handle; Ctl box; int freqBox; int gainFader;
                  int valueLabel; };
    // In every row checked, the gain box sits two indexes after the frequency box, in the same
    // array.
    for (const Case& c : {Case{3, EqGraphMic, 3, Ctl::TxtPEQMIC, 9, 88, 0},
                          Case{20, EqGraphMusic, 37, Ctl::TxtPEQMus, 27, 29, 1},
                          Case{22, EqGraphCh1, 11, Ctl::TxtOutput, 4, 221, 2},
                          Case{42, EqGraphCh3, 17, Ctl::TxtOutput, 26, 239, 4},
                          Case{63, EqGraphCh5, 24, Ctl::TxtOutput, 51, 260, 6},
                          Case{38, EqGraphCh4, 44, Ctl::TxtOutput, 78, 14, 5},
                          Case{54, EqGraphCh2, 51, Ctl::TxtOutput, 93, 29, 3}}) {
        const NodeRow* r = NodeByIndex(c.node);
        ASSERT_TRUE(r) << "node " << c.node;
        EXPECT_EQ(r->graph, c.graph) << "node " << c.node;
        EXPECT_EQ(r->handle, c.handle) << "node " << c.node;
        EXPECT_EQ(r->freqBox.array, c.box);
        EXPECT_EQ(r->freqBox.index, c.freqBox) << "node " << c.node;
        EXPECT_EQ(r->gainBox.index, c.freqBox + 2) << "node " << c.node;
        EXPECT_EQ(r->gainFader.index, c.gainFader) << "node " << c.node;
        EXPECT_EQ(r->valueLabel, c.valueLabel) << "node " << c.node;
    }
    // Output filter nodes carry their channel's number label, numbered by filter.
    struct Label { int node; Ctl label; int index; };
    for (const Label& c : {Label{21, Ctl::CH1Label, 0}, Label{58, Ctl::CH1Label, 3},
                           Label{59, Ctl::CH1Label, 4}, Label{42, Ctl::CH3Label, 1},
                           Label{36, Ctl::CH5Label, 3}, Label{37, Ctl::CH5Label, 4}}) {
        const NodeRow* r = NodeByIndex(c.node);
        ASSERT_TRUE(r) << "node " << c.node;
        EXPECT_EQ(r->numberLabel.array, c.label) << "node " << c.node;
        EXPECT_EQ(r->numberLabel.index, c.index) << "node " << c.node;
    }
    // These nodes carry no number label, and node 27 has no row at all.
    for (int corner : {24, 25, 10, 64}) EXPECT_FALSE(NodeByIndex(corner)->numberLabel.exists());
    EXPECT_EQ(NodeByIndex(35)->role, NodeRole::Crossover);
    EXPECT_EQ(NodeByIndex(35)->item, CrossoverLowPass);
    EXPECT_EQ(NodeByIndex(35)->graph, EqGraphCh2);
    EXPECT_EQ(NodeByIndex(64)->freqBox.index, 41);
    EXPECT_EQ(NodeByIndex(27), nullptr);
}

// Nodes 11 to 20 map to music bands 0 to 9, and any other node maps to 0. For handles 28 to 37 the
// offset is 2 × (handle - 28). Handle 28 + b therefore lands on gain box 3b + 2, the same box as
// node 11 + b; handle 37 gives 37 + 18 - 26 = 29.
TEST(NodeTableTest, MusicNodesAndHandlesFindTheirBand) {
    struct Case { int node; int band; };
    for (const Case& c : {Case{11, 0}, Case{5, 0}, Case{12, 1}, Case{20, 9}, Case{21, 0},
                          Case{-1, 0}})
        EXPECT_EQ(MusicNodeBand(c.node), c.band) << "node " << c.node;
    // The gain box is handle + offset - 26.
    struct Offset { int handle; int offset; int gainBox; };
    for (const Offset& c : {Offset{37, 18, 29}, Offset{29, 2, 5}, Offset{28, 0, 2}})
    {
        EXPECT_EQ(MusicHandleTextOffset(c.handle), c.offset) << "handle " << c.handle;
        EXPECT_EQ(c.handle + MusicHandleTextOffset(c.handle) - 26, c.gainBox);
    }
    for (int handle : {27, 38, 0, 55}) EXPECT_EQ(MusicHandleTextOffset(handle), 0) << handle;
    for (int b = 0; b < 10; ++b) {
        const NodeRow* r = NodeByIndex(11 + b);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->item, b);
        EXPECT_EQ(r->gainBox.index, 3 * b + 2);
        EXPECT_EQ(r->gainFader.index, 3 * b + 2);
    }
}

// Only a leading plain number is read. Trailing text is ignored, so "12.0dB" gives 12 and "1e5"
// gives 1. A leading space or a non-numeric start gives 0.
TEST(TextValueTest, TheNumberATextBeginsWith) {
    struct Case { const char* text; double value; };
    for (const Case& c : {Case{"1000", 1000}, Case{"-3.5", -3.5}, Case{"12.0dB", 12},
                          Case{"", 0}, Case{"abc", 0}, Case{" 5", 0}, Case{"1e5", 1}})
        EXPECT_DOUBLE_EQ(ValueOfText(QString::fromLatin1(c.text)), c.value) << c.text;
}

}  // namespace
}  // namespace kp
