#include <gtest/gtest.h>

#include <map>
#include <set>

#include "curves/curve_set.h"
#include "curves/node_geometry.h"

namespace kp {
namespace {

TEST(NodeHeightTest, GainCodeToTopAndBack) {
    struct Case { int g; double top; };
    for (const Case& c : {Case{24, 1920}, Case{48, 528}, Case{0, 3312}, Case{25, 1862}}) {
        const NodeTops boost = PlaceFilterNodeBoost(58, 54, c.g);
        const NodeTops cut = PlaceFilterNodeCut(58, 54, c.g);
        EXPECT_DOUBLE_EQ(boost.nodeTop, c.top) << "g " << c.g;
        EXPECT_DOUBLE_EQ(boost.handleTop, c.top + 50) << "g " << c.g;
        EXPECT_DOUBLE_EQ(cut.nodeTop, boost.nodeTop);
        EXPECT_DOUBLE_EQ(cut.handleTop, boost.handleTop);
        EXPECT_EQ(GainCodeOfNodeTop(c.top), c.g) << "top " << c.top;
    }
    // A dragged Top is held within the graph's gain range first.
    EXPECT_EQ(GainCodeOfNodeTop(-400), 48);
    EXPECT_EQ(GainCodeOfNodeTop(4000), 0);
}

TEST(NodeHeightTest, OnlyTheNodeOfCh1AndCh2) {
    const int ch1[5] = {21, 22, 23, 58, 59}, ch2[5] = {31, 32, 33, 49, 54};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(PlaceCh1FilterNodeY(k, 48)->node, ch1[k]);
        EXPECT_EQ(PlaceCh2FilterNodeY(k, 0)->node, ch2[k]);
        EXPECT_DOUBLE_EQ(PlaceCh1FilterNodeY(k, 48)->top, 528);
        EXPECT_DOUBLE_EQ(PlaceCh2FilterNodeY(k, 0)->top, 3312);
    }
    EXPECT_FALSE(PlaceCh1FilterNodeY(5, 24));
    EXPECT_FALSE(PlaceCh2FilterNodeY(-1, 24));
}

TEST(NodePlaceTest, FrequencyIndexToLeftTextAndFader) {
    const LookupTables tables;
    const double T = NodeTwipsPerDecade();
    const TrackEnds track{1000, 4000, 200};  // fader travel 1000 .. 3800
    struct Case { int i; const char* text; double left, fader; };
    for (const Case& c : {Case{0, "20", -112.5, 3800}, Case{120, "20000", 8496.7, 1000},
                          Case{60, "630", 8640 / std::log10(1025.0) * std::log10(31.5) - 112.5,
                               2400},
                          // Past the table: shown and placed as 20000; the code keeps 130.
                          Case{130, "20000", 8496.7, 1000}}) {
        const NodeXPlacement p = PlaceFilterNodeX(tables, 96, 58, 30, T, track, c.i);
        EXPECT_EQ(p.text, QString::fromLatin1(c.text)) << "i " << c.i;
        EXPECT_EQ(p.code, c.i);
        EXPECT_NEAR(p.nodeLeft, c.left, 0.05) << "i " << c.i;
        EXPECT_DOUBLE_EQ(p.faderTop, c.fader) << "i " << c.i;
        EXPECT_EQ(p.box, 96);
        EXPECT_EQ(p.node, 58);
        EXPECT_EQ(p.freqFader, 30);
    }
}

TEST(NodePlaceTest, DraggedLeftBackToAnIndex) {
    const double l0 = -112.5, l1 = 8640 - 112.5 - 20;
    struct Case { double left; int i; };
    for (const Case& c : {Case{l0, 0}, Case{l1, 120}, Case{(l0 + l1) / 2, 60}, Case{-500, 0},
                          Case{9000, 120}})
        EXPECT_EQ(FreqIndexOfNodeLeft(c.left), c.i) << "left " << c.left;
}

TEST(QHandleTest, PlacedByQCodeAndRecorded) {
    const TrackEnds track{100, 3100, 100};  // travel 100 .. 3000
    struct Case { int q; const char* text; double left, right; long col0, col1; double fader; };
    for (const Case& c : {Case{0, "0.3", 1000 - 770, 1000 + 875, 770, 875, 3000},
                          Case{197, "20.0", 1000 - 135, 1000 + 225, 135, 225, 100},
                          Case{7, "1.0", 1000 - 770 + 635.0 * 7 / 197, 1000 + 225 + 650.0 * 190 / 197,
                               747, 852, 100 + 2900.0 * 190 / 197},
                          // A damaged code shows and places as 20.0.
                          Case{250, "20.0", 1000 - 135, 1000 + 225, 135, 225, 100}}) {
        const QHandlePlacement p = PlaceFilterQHandles(97, 31, 58, 54, track, c.q, 1000);
        EXPECT_EQ(p.text, QString::fromLatin1(c.text)) << "q " << c.q;
        EXPECT_EQ(p.code, c.q);
        EXPECT_DOUBLE_EQ(p.handles.left, c.left) << "q " << c.q;
        EXPECT_DOUBLE_EQ(p.handles.right, c.right) << "q " << c.q;
        EXPECT_DOUBLE_EQ(p.faderTop, c.fader) << "q " << c.q;
        QHandleOffsetTable offsets;
        offsets.write(p.handle, 1000, p.handles);
        EXPECT_EQ(offsets.read(54).left, c.col0) << "q " << c.q;
        EXPECT_EQ(offsets.read(54).right, c.col1) << "q " << c.q;
        const HandleLefts moved = offsets.handlesBeside(54, 2000);
        EXPECT_DOUBLE_EQ(moved.left, 2000 - c.col0);
        EXPECT_DOUBLE_EQ(moved.right, 2000 + c.col1);
    }
    // Microphone and music handles are narrower: touching the node at Q 20.0.
    EXPECT_DOUBLE_EQ(QHandleLefts(0, 197, 105).left, -105);
    QHandleOffsetTable offsets;
    offsets.write(256, 0, {-1, 1});
    offsets.write(-1, 0, {-1, 1});
    EXPECT_EQ(offsets.read(256).left, 0);
    EXPECT_EQ(offsets.read(-1).right, 0);
}

TEST(NumberLabelTest, OnlyOutputFilterNodesMoveTheirLabel) {
    const NodePlace at{1000, 2000};
    struct Case { int node; const char* label; int index; };
    for (const Case& c : {Case{21, "CH1Label", 0}, Case{58, "CH1Label", 3}, Case{59, "CH1Label", 4},
                          Case{42, "CH3Label", 1}, Case{36, "CH5Label", 3},
                          Case{37, "CH5Label", 4}}) {
        const auto p = PlaceFilterNumberLabel(c.node, at);
        ASSERT_TRUE(p) << "node " << c.node;
        EXPECT_STREQ(p->label.array, c.label);
        EXPECT_EQ(p->label.index, c.index);
        EXPECT_DOUBLE_EQ(p->left, 1045);
        EXPECT_DOUBLE_EQ(p->top, 1700);
    }
    // Crossover corners, microphone and music bands, spare nodes.
    for (int node : {24, 25, 10, 64, 3, 15, 27, 34, 44, 48, 56, 57, 154, 168})
        EXPECT_FALSE(PlaceFilterNumberLabel(node, at)) << "node " << node;

    auto nodeAt = [](int node) { return NodePlace{node * 10.0, 500}; };
    struct ByFader { int fader, node; };
    for (const ByFader& c : {ByFader{218, 21}, ByFader{224, 23}, ByFader{218 + 9 * 4 + 3, 62},
                             ByFader{32, 58}, ByFader{35, 59}, ByFader{32 - 24, 36},
                             ByFader{35 - 6, 54}}) {
        const auto p = PlaceFilterNumberLabelByFader(c.fader, nodeAt);
        ASSERT_TRUE(p) << "fader " << c.fader;
        EXPECT_DOUBLE_EQ(p->left, c.node * 10.0 + 45) << "fader " << c.fader;
    }
    for (int fader : {216, 217, 31, 34, 0, 300}) EXPECT_FALSE(PlaceFilterNumberLabelByFader(fader, nodeAt)) << fader;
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
    for (const Case& c : cases) {
        const double left = NumberLabelLeft(NodeLeftOfFreq(c.hz, twipsPerDecade), c.width);
        EXPECT_DOUBLE_EQ(left, c.left) << c.hz << " Hz";
        EXPECT_GE(left, 0);
        EXPECT_LE(left + c.width, kGraphWidthTwips);
    }
}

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
    std::map<int, QString> boxes{{96, "8000"}, {97, "2.5"}, {98, "3.0"}};
    const ValueLabelPlacement v = ShowFilterValueLabel(
        2, 98, node, [&](int box) { return boxes[box]; },
        [](const QString&) { return QSizeF(900, 600); });
    EXPECT_EQ(v.label, 2);
    EXPECT_EQ(v.caption, "Fc:8000Hz\r\nQ:2.5oct.\r\nG:3.0dB");
    EXPECT_DOUBLE_EQ(v.at.left, 1100);
    EXPECT_DOUBLE_EQ(v.at.top, 1725);
}

TEST(NodeTableTest, EveryNodeAndHandleOnceWithItsControls) {
    std::set<int> nodes, handles;
    for (const NodeRow& r : NodeTable()) {
        EXPECT_TRUE(nodes.insert(r.node).second) << "node " << r.node;
        if (r.handle >= 0) EXPECT_TRUE(handles.insert(r.handle).second) << "handle " << r.handle;
    }
    EXPECT_EQ(nodes.size(), 10u + 10u + 25u + 12u);
    EXPECT_EQ(handles.size(), 10u + 10u + 25u);

    struct Case { int node; int graph; int handle; const char* box; int freqBox; int qFader;
                  int gainFader; int valueLabel; };
    for (const Case& c : {Case{3, EqGraphMic, 3, "TxtPEQMIC", 9, 87, 88, 0},
                          Case{20, EqGraphMusic, 37, "TxtPEQMus", 27, 28, 29, 1},
                          Case{22, EqGraphCh1, 11, "TxtOutput", 4, 220, 221, 2},
                          Case{42, EqGraphCh3, 17, "TxtOutput", 26, 238, 239, 4},
                          Case{63, EqGraphCh5, 24, "TxtOutput", 51, 259, 260, 6},
                          Case{38, EqGraphCh4, 44, "TxtOutput", 78, 13, 14, 5},
                          Case{54, EqGraphCh2, 51, "TxtOutput", 93, 28, 29, 3}}) {
        const NodeRow* r = NodeByIndex(c.node);
        ASSERT_TRUE(r) << "node " << c.node;
        EXPECT_EQ(r->graph, c.graph) << "node " << c.node;
        EXPECT_EQ(r->handle, c.handle) << "node " << c.node;
        EXPECT_STREQ(r->freqBox.array, c.box);
        EXPECT_EQ(r->freqBox.index, c.freqBox) << "node " << c.node;
        EXPECT_EQ(r->gainBox.index, c.freqBox + 2) << "node " << c.node;
        EXPECT_EQ(r->qFader.index, c.qFader) << "node " << c.node;
        EXPECT_EQ(r->gainFader.index, c.gainFader) << "node " << c.node;
        EXPECT_EQ(r->valueLabel, c.valueLabel) << "node " << c.node;
        EXPECT_EQ(NodeByHandle(c.handle), r);
    }
    EXPECT_EQ(NodeByIndex(35)->role, NodeRole::Crossover);
    EXPECT_EQ(NodeByIndex(35)->item, CrossoverLowPass);
    EXPECT_EQ(NodeByIndex(35)->graph, EqGraphCh2);
    EXPECT_EQ(NodeByIndex(64)->freqBox.index, 41);
    EXPECT_EQ(NodeByIndex(27), nullptr);
}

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

TEST(TextValueTest, TheNumberATextBeginsWith) {
    struct Case { const char* text; double value; };
    for (const Case& c : {Case{"1000", 1000}, Case{"-3.5", -3.5}, Case{"12.0dB", 12},
                          Case{"", 0}, Case{"abc", 0}, Case{" 5", 0}, Case{"1e5", 1}})
        EXPECT_DOUBLE_EQ(ValueOfText(QString::fromLatin1(c.text)), c.value) << c.text;
}

}  // namespace
}  // namespace kp
