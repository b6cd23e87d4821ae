// The graph nodes dragged in a whole editor on fakes: what the image, the frames, the node
// places and the value labels show.
#include <gtest/gtest.h>

#include "curves/curve_set.h"
#include "curves/eq_graphs.h"
#include "link/command_codes.h"
#include "outlink/output_linker.h"
#include "pages/editor_screen.h"
#include "pages/nodes/node_editor.h"
#include "pages/nodes/slope_labels.h"
#include "params/control_map.h"
#include "params/param_table.h"
#include "sliders/slider_thumb.h"
#include "support/frame_lines.h"
#include "support/pages/screen_rig.h"

namespace kp::test {
namespace {

using Frame = std::vector<std::uint8_t>;

std::vector<Frame> frames(const FakePortLog& log) {
    std::vector<Frame> out;
    for (const auto& w : log.writes)
        if (w.size() == 11) out.push_back(w);
    return out;
}

// Frame bytes: 2 command, 3 section, 4 band or filter; a band's 7 FreqIndex and 9 GainCode, a
// crossover's 8 FreqIndex.
constexpr int kCmd = 2, kSection = 3, kUnit = 4, kBandFreq = 7, kBandGain = 9, kPassFreq = 8;

class NodeEditorTest : public ScreenRig {
protected:
    void SetUp() override {
        w = &linkedEditor();
        editor = &app->screen()->nodeEditor();
    }
    const ParamTable& table() { return app->core().table; }
    void edit(ParamId id, int code) { app->core().road.edit(id, code, Origin::Typed); }
    EqNode& node(int i) { return w->Image3.at(i); }
    // Presses node i at (100, 100) within it and moves the pointer by (dx, dy) in one event.
    void drag(int i, float dx, float dy) {
        editor->Image3_MouseDown(i, Qt::LeftButton, 100, 100);
        editor->Image3_MouseMove(i, Qt::LeftButton, 100 + dx, 100 + dy);
    }
    MainWindow* w = nullptr;
    NodeEditor* editor = nullptr;
};

TEST_F(NodeEditorTest, BandNodeAtEitherEndGivesTheTableEnds) {
    drag(3, -20000, 0);
    EXPECT_DOUBLE_EQ(node(3).left(), -112.5);
    EXPECT_EQ(w->LblPEQ.at(0).parentWidget(), &w->PicEQ.at(EqGraphMic));
    EXPECT_EQ(byte(26 + 5 * 3), 0);
    EXPECT_TRUE(w->LblPEQ.at(0).caption().startsWith("Fc:20Hz\r\n"));
    editor->Image3_MouseMove(3, Qt::LeftButton, 100 + 20000, 100);
    EXPECT_DOUBLE_EQ(node(3).left(), 8640 - 112.5 - 20);  // where the pointer left it
    EXPECT_EQ(byte(26 + 5 * 3), 120);
    EXPECT_TRUE(w->LblPEQ.at(0).caption().startsWith("Fc:20000Hz\r\n"));
    const auto sent = frames(*log);
    ASSERT_EQ(sent.size(), 2u)  // one frame per move
        << test::FrameLines(sent);
    for (const Frame& f : sent) {
        EXPECT_EQ(f[kCmd], CmdPeqBand);
        EXPECT_EQ(f[kSection], SectionMic);
        EXPECT_EQ(f[kUnit], 3);
    }
    EXPECT_EQ(sent[0][kBandFreq], 0);
    EXPECT_EQ(sent[1][kBandFreq], 120);
    editor->Image3_MouseUp(3, Qt::LeftButton);
    EXPECT_TRUE(w->LblPEQ.at(0).isHidden());
}

// The place-to-index rule is linear while the value-to-place rule is logarithmic: a 23 Hz band
// (index 3) stands at Left 61.7, which a drag reads as index 2, 22 Hz.
TEST_F(NodeEditorTest, AVerticalMoveResendsBothCodesFromTheNodesPlace) {
    edit(table().MusicPeq(0, OutKind::FilterFreq), 3);
    edit(table().MusicPeq(0, OutKind::FilterGain), 24);
    EXPECT_DOUBLE_EQ(node(11).top(), 1920);
    EXPECT_NEAR(node(11).left(), 61.69, 0.01);
    log->writes.clear();
    drag(11, 0, -58);  // one half decibel up
    EXPECT_DOUBLE_EQ(node(11).top(), 1862);
    const auto sent = frames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][kSection], SectionMusic);
    EXPECT_EQ(sent[0][kBandFreq], 2);
    EXPECT_EQ(sent[0][kBandGain], 25);
    EXPECT_EQ(byte(218), 2);
    EXPECT_EQ(byte(220), 25);
    EXPECT_EQ(w->LblPEQ.at(1).caption().section("\r\n", 0, 0), "Fc:22Hz");
}

TEST_F(NodeEditorTest, GainFollowsTheHeightWithinItsLimits) {
    struct Case { float dy; double top; int gain; const char* text; };
    // From Top 1920 (0 dB): far up, far down, and back to the middle.
    for (const Case& c : {Case{-9000, 528, 48, "G:12.0dB"}, Case{9000, 3312, 0, "G:-12.0dB"},
                          Case{0, 1920, 24, "G:0.0dB"}}) {
        edit(table().MicPeq(1, OutKind::FilterGain), 24);
        drag(1, 0, c.dy);
        EXPECT_DOUBLE_EQ(node(1).top(), c.top) << c.dy;
        EXPECT_EQ(byte(28 + 5), c.gain) << c.dy;
        EXPECT_TRUE(w->LblPEQ.at(0).caption().endsWith(c.text)) << c.dy;
        editor->Image3_MouseUp(1, Qt::LeftButton);
    }
}

TEST_F(NodeEditorTest, WithThePeqBypassedTheFrameGoesButTheCurveStays) {
    MainWindow& win = *w;
    edit(table().SentBy(Send::PeqActive, SectionMic, 0), 1);
    const Curve before = win.graphs().curves().graph(EqGraphMic).total();
    log->writes.clear();
    drag(4, 1500, -1000);
    EXPECT_EQ(frames(*log).size(), 1u) << test::FrameLines(frames(*log));
    EXPECT_NE(byte(28 + 5 * 4), 0);
    EXPECT_EQ(win.graphs().curves().graph(EqGraphMic).total(), before);
}

TEST_F(NodeEditorTest, HighPassCornerStopsOnTheLowPassCorner) {
    edit(table().InGroup(Group::MicLowpass, 0, CacheSlot::kPassFreq), 68);  // 1000 Hz
    EXPECT_NEAR(node(64).left(), 4763.1, 0.1);
    log->writes.clear();
    drag(10, 9000, 300);
    EXPECT_DOUBLE_EQ(node(10).left(), node(64).left());
    EXPECT_EQ(byte(77), 68);  // 120 x (4763.1 + 112.5) / 8620 = 67.9
    const auto sent = frames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][kCmd], CmdCrossover);
    EXPECT_EQ(sent[0][kPassFreq], 68);
    // The low-pass corner cannot pass it the other way.
    editor->Image3_MouseUp(10, Qt::LeftButton);
    drag(64, -9000, 0);
    EXPECT_DOUBLE_EQ(node(64).left(), node(10).left());
}

TEST_F(NodeEditorTest, LowPassCornerPastTheRightEndIs120) {
    drag(25, 20000, 0);  // CH1 low-pass
    EXPECT_DOUBLE_EQ(node(25).left(), 8507.5);
    EXPECT_EQ(byte(309), 120);
    const auto sent = frames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][kCmd], CmdCrossover);
    EXPECT_EQ(sent[0][kSection], 16);
    EXPECT_EQ(sent[0][kPassFreq], 120);
    EXPECT_TRUE(w->LblPEQ.at(2).caption().startsWith("Fc:20000Hz"));
}

TEST_F(NodeEditorTest, OutputFilterMoveSendsTheGainWithTheOldIndexThenTheFrequency) {
    // CH2 Filter-2 (node 32) at 500 Hz, 0 dB.
    edit(table().Out(1, OutKind::FilterFreq, 1), 56);
    edit(table().Out(1, OutKind::FilterGain, 1), 24);
    EXPECT_NEAR(node(32).left(), 3899.23, 0.01);
    log->writes.clear();
    drag(32, 1000, -580);  // Top 1340: 48 x 812 / 2784 = 14, gain 34; Left 4899.23: index 70
    const auto sent = frames(*log);
    ASSERT_EQ(sent.size(), 2u) << test::FrameLines(sent);
    for (const Frame& f : sent) {
        EXPECT_EQ(f[kCmd], CmdPeqBand);
        EXPECT_EQ(f[kSection], 17);
        EXPECT_EQ(f[kUnit], 1);
        EXPECT_EQ(f[kBandGain], 34);
    }
    EXPECT_EQ(sent[0][kBandFreq], 56);
    EXPECT_EQ(sent[1][kBandFreq], 70);
    EXPECT_EQ(byte(391), 70);
    EXPECT_EQ(byte(393), 34);
    // The number label rides with the node.
    EXPECT_DOUBLE_EQ(w->CH2Label.at(1).left(), node(32).left() + 45);
    EXPECT_DOUBLE_EQ(w->CH2Label.at(1).top(), node(32).top() - 300);
}

TEST_F(NodeEditorTest, ALinkedChannelsNodeGoesToTheDraggedPlaceAfterTheSourcesFrames) {
    OutputLinker linker(app->core().road);
    edit(table().Out(3, OutKind::FilterFreq, 0), 100);  // CH4 Filter-1 elsewhere
    app->editorState().OutputLinked[1] = true;           // CH2
    app->editorState().OutputLinked[3] = true;           // CH4
    log->writes.clear();
    drag(31, 700, -300);  // CH2 Filter-1
    EXPECT_DOUBLE_EQ(node(51).left(), node(31).left());
    EXPECT_DOUBLE_EQ(node(51).top(), node(31).top());
    EXPECT_DOUBLE_EQ(w->CH4Label.at(0).left(), node(31).left() + 45);
    const auto sent = frames(*log);
    ASSERT_EQ(sent.size(), 4u) << test::FrameLines(sent);
    const int sections[4] = {17, 17, 19, 19};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(sent[static_cast<std::size_t>(k)][kSection], sections[k]);
    EXPECT_EQ(sent[3][kBandFreq], sent[1][kBandFreq]);
    // Unlinked, CH4 stays.
    editor->Image3_MouseUp(31, Qt::LeftButton);
    app->editorState().OutputLinked[3] = false;
    const double left = node(51).left();
    log->writes.clear();
    drag(31, 700, 0);
    EXPECT_DOUBLE_EQ(node(51).left(), left);
    EXPECT_EQ(frames(*log).size(), 2u) << test::FrameLines(frames(*log));
}

TEST_F(NodeEditorTest, ARightButtonPressShowsAndAnimatesButMovesNothing) {
    const double left = node(2).left(), top = node(2).top();
    editor->Image3_MouseDown(2, Qt::RightButton, 100, 100);
    EXPECT_FALSE(w->LblPEQ.at(0).isHidden());
    EXPECT_TRUE(w->AnimationTimer.isActive());
    editor->Image3_MouseMove(2, Qt::RightButton, 900, 900);
    editor->Image3_MouseMove(2, Qt::LeftButton | Qt::RightButton, 900, 900);
    EXPECT_DOUBLE_EQ(node(2).left(), left);
    EXPECT_DOUBLE_EQ(node(2).top(), top);
    EXPECT_TRUE(frames(*log).empty()) << test::FrameLines(frames(*log));
    editor->Image3_MouseUp(2, Qt::RightButton);
    EXPECT_TRUE(w->LblPEQ.at(0).isHidden());
    EXPECT_FALSE(w->AnimationTimer.isActive());
    // An output corner pressed with the right button shows no label.
    editor->Image3_MouseDown(24, Qt::RightButton, 100, 100);
    EXPECT_TRUE(w->LblPEQ.at(2).isHidden());
    editor->Image3_MouseUp(24, Qt::RightButton);
}

TEST_F(NodeEditorTest, AnimationResumesWhereItStoppedAndCornersComeBackToRest) {
    editor->Image3_MouseDown(5, Qt::LeftButton, 0, 0);
    editor->AnimationTimer_Timer();
    editor->AnimationTimer_Timer();
    EXPECT_EQ(node(5).look(), (NodeLook{NodeLook::Drag, 1}));
    editor->Image3_MouseUp(5, Qt::LeftButton);
    EXPECT_EQ(node(5).look(), (NodeLook{NodeLook::Drag, 1}));  // a band keeps its last frame
    editor->Image3_MouseDown(35, Qt::LeftButton, 0, 0);  // CH2 low-pass
    for (int k : {2, 3, 0}) {
        editor->AnimationTimer_Timer();
        EXPECT_EQ(node(35).look(), (NodeLook{NodeLook::HLp, k + 4}));
    }
    editor->Image3_MouseUp(35, Qt::LeftButton);
    EXPECT_EQ(node(35).look(), (NodeLook{NodeLook::HLp, 4}));
    editor->Image3_MouseDown(64, Qt::LeftButton, 0, 0);  // the microphone low-pass: band frames
    editor->AnimationTimer_Timer();
    EXPECT_EQ(node(64).look(), (NodeLook{NodeLook::Drag, 1}));
    editor->Image3_MouseUp(64, Qt::LeftButton);
    EXPECT_EQ(node(64).look(), (NodeLook{NodeLook::HLp, 3}));
}

// A node drag and the same codes through the road leave the same bytes, frame and texts.
TEST_F(NodeEditorTest, NodeDragAndRoadEditAgree) {
    drag(6, 2500, -700);
    editor->Image3_MouseUp(6, Qt::LeftButton);
    const int freq = byte(26 + 5 * 6), gain = byte(28 + 5 * 6);
    const Frame dragged = frames(*log).back();
    const QString draggedCaption = w->LblPEQ.at(0).caption();
    log->writes.clear();
    const ParamId g7 = table().MicPeq(7, OutKind::FilterGain);
    const ParamId f7 = table().MicPeq(7, OutKind::FilterFreq);
    app->core().road.edit(table().MicPeq(7, OutKind::FilterQ), byte(27 + 5 * 6), Origin::Drag);
    app->core().road.edit(g7, gain, Origin::Drag);
    app->core().road.edit(f7, freq, Origin::Drag);
    Frame thumbed = frames(*log).back();
    thumbed[kUnit] = 6;
    EXPECT_EQ(thumbed, dragged);
    editor->Image3_MouseDown(7, Qt::RightButton, 0, 0);  // shows the band's label
    EXPECT_EQ(w->LblPEQ.at(0).caption(), draggedCaption);
    editor->Image3_MouseUp(7, Qt::RightButton);
    // Placed from the codes, band 7 stands at the height of the gain; the dragged node stays.
    EXPECT_DOUBLE_EQ(node(7).top(), 1920 - 58.0 * (gain - 24));
}

// Holding a band gain thumb animates that band's node; letting go rests every band node of the
// graph. Ticks are driven by hand.
TEST_F(NodeEditorTest, ABandGainThumbAnimatesItsNodeUntilReleased) {
    struct Case { ControlArray<SliderThumb>* thumbs; int thumb; int node; int firstNode; };
    const Case cases[] = {{&w->ImgMusic, 3 * 2 + 2, 13, 11}, {&w->ImgMicrophone, 79 + 3 * 4, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // Another node of the same graph left on a later frame must come back to rest too.
        const int other = c.firstNode + 9;
        node(other).setLook({NodeLook::Drag, 2});
        editor->AnimationFrame = 0;
        c.thumbs->at(c.thumb).MouseDown(0, 0);
        EXPECT_TRUE(w->AnimationTimer.isActive());
        EXPECT_EQ(editor->AnimatedNode, c.node);
        for (int k : {0, 1, 2, 3, 0}) {
            editor->AnimationTimer_Timer();
            EXPECT_EQ(node(c.node).look(), (NodeLook{NodeLook::Drag, k}));
        }
        editor->AnimationTimer_Timer();
        c.thumbs->at(c.thumb).MouseUp();
        EXPECT_FALSE(w->AnimationTimer.isActive());
        for (int n = c.firstNode; n < c.firstNode + 10; ++n)
            EXPECT_EQ(node(n).look(), (NodeLook{NodeLook::Drag, 0})) << n;
    }
}

TEST_F(NodeEditorTest, ExciterThumbsStartNoAnimation) {
    for (int thumb = 30; thumb <= 35; ++thumb) {
        editor->AnimatedNode = -1;
        w->ImgMusic.at(thumb).MouseDown(0, 0);
        EXPECT_FALSE(w->AnimationTimer.isActive()) << thumb;
        EXPECT_EQ(editor->AnimatedNode, -1);
        w->ImgMusic.at(thumb).MouseUp();
    }
}

// The hidden slopes 7 and 8 write an output corner's value label; every other code, and the
// CH1 high-pass corner, leave it as it is.
TEST_F(NodeEditorTest, HiddenSlopesWriteTheCornerLabel) {
    using Show = void (*)(MainControls&, int, int);
    struct Case { Show show; int slope; int node; int box; int label; const char* caption; };
    const Case cases[] = {
        {ShowHighpassSlopeLabel, 6, 30, 11, 3, nullptr},
        {ShowHighpassSlopeLabel, 7, 30, 11, 3, "Fc:150Hz\r\nSlope: -36dB Lz"},
        {ShowHighpassSlopeLabel, 8, 60, 44, 6, "Fc:150Hz\r\nSlope: -48dB Lz"},
        {ShowHighpassSlopeLabel, 7, 24, 0, 2, nullptr},
        {ShowLowpassSlopeLabel, 7, 25, 10, 2, "Fc:150Hz\r\nSlope: -36dB Lz"},
        {ShowLowpassSlopeLabel, 8, 65, 54, 6, "Fc:150Hz\r\nSlope: -48dB Lz"},
        {ShowLowpassSlopeLabel, 1, 45, 32, 4, nullptr},
        {ShowLowpassSlopeLabel, 8, 30, 11, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.node << " slope " << c.slope);
        w->TxtOutput.at(c.box).setText(QStringLiteral("150"));
        w->LblPEQ.at(c.label).setCaption(QStringLiteral("before"));
        c.show(*w, c.slope, c.node);
        EXPECT_EQ(w->LblPEQ.at(c.label).caption(),
                  c.caption ? QString::fromLatin1(c.caption) : QStringLiteral("before"));
    }
}

// A CH3 low-pass corner dragged with slope 8 shows it; the CH1 high-pass corner, which the
// writers above do not serve, still shows its own.
TEST_F(NodeEditorTest, DraggedCornersShowTheHiddenSlopes) {
    edit(table().InGroup(Group::OutputLowpass, 2, CacheSlot::kPassSlope), 8);
    drag(45, -300, 0);
    EXPECT_TRUE(w->LblPEQ.at(4).caption().endsWith("Hz\r\nSlope: -48dB Lz"));
    EXPECT_EQ(w->LblPEQ.at(4).caption(),
              QStringLiteral("Fc:") + w->TxtOutput.at(32).text() +
                  QStringLiteral("Hz\r\nSlope: -48dB Lz"));
    editor->Image3_MouseUp(45, Qt::LeftButton);
    edit(table().InGroup(Group::OutputHighpass, 0, CacheSlot::kPassSlope), 7);
    drag(24, 300, 0);
    EXPECT_TRUE(w->LblPEQ.at(2).caption().endsWith("Hz\r\nSlope: -36dB Lz"));
}

}  // namespace
}  // namespace kp::test
