// The Outputs page in a whole editor on fakes: crossovers, filters, limiter, selectors and the
// OutputCopy button, as the image, the link and the screen see them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "curves/curve_set.h"
#include "curves/eq_graphs.h"
#include "link/command_codes.h"
#include "outlink/out_link_boxes.h"
#include "pages/editor_screen.h"
#include "pages/rows/output_rows.h"
#include "pages/views/switch_view.h"
#include "params/param_table.h"
#include "shell/editor_fixture.h"
#include "support/frame_lines.h"
#include "support/pages/screen_rig.h"
#include "support/pages/thumb_drags.h"

namespace kp::test {
namespace {

// Each test builds its editor with linkedEditor(); the two helpers reach the core directly, so a
// test can set a parameter or look up a ParamId without going through a widget.
class OutputsTest : public ScreenRig {
protected:
    // Passes Origin::Click as the edit's origin; tests that call this before the action under test
    // then clear log->writes, so only the frames of that action are counted.
    void edit(ParamId id, int code) { app->core().road.edit(id, code, Origin::Click); }
    const ParamTable& table() { return app->core().table; }
};

// The demo state is the program's.
class OutputsInProgramTest : public EditorFixture {};

TEST_F(OutputsTest, FilterGainToTheTopWithThePeqBypassedStoresAndSendsButDrawsNothing) {
    MainWindow& w = linkedEditor();
    edit(table().Out(1, OutKind::PeqBlock), 1);  // CH2's PEQ block bypassed
    log->writes.clear();
    // The CH2 total curve is taken before the drag, so the last check shows that with the PEQ
    // block bypassed the drag leaves the graph unchanged while the byte and the frame still
    // change.
    const Curve before = w.graphs().curves().graph(EqGraphCh2).total();
    DragAndRelease(w.Image6.at(26), 0);  // CH2 Filter-4 gain, Top 0: +12 dB
    EXPECT_EQ(w.TxtOutput.at(92).text(), "12.0");
    EXPECT_EQ(byte(403), 48);  // 324 + 64 + 5 x 3
    const auto sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][2], CmdPeqBand);
    // Frame byte 3 carries the channel's section: 16 for CH1, 17 for CH2, 18 for CH3 and 19 for
    // CH4 across these tests.
    EXPECT_EQ(sent[0][3], 17);
    EXPECT_EQ(w.graphs().curves().graph(EqGraphCh2).total(), before);
}

// A filter gain drag on a linked channel reaches each other linked channel once per move: one
// frame for the source, one for each partner, none twice.
TEST_F(OutputsTest, LinkedFilterGainDragSendsOneFramePerChannelPerMove) {
    MainWindow& w = linkedEditor();
    // Each box is checked and then OutLink_Click is called for it, which links CH1 with CH4.
    for (int box : {0, 3}) {  // CH1 and CH4
        w.OutLink.at(box).setChecked(true);
        app->outLinkBoxes().OutLink_Click(box);
    }
    log->writes.clear();
    SliderThumb& thumb = w.Image6.at(221);  // CH1 Filter-2 gain
    DragThumbTo(thumb, 0);                  // +12 dB
    thumb.MouseMove(Qt::LeftButton, 0, 0);  // a second move at the same place
    thumb.MouseUp();
    const auto sent = SentFrames(*log);
    // Four frames are two moves times two channels: each move sends the source CH1 (section 16)
    // and then CH4 (section 19), and the repeated move at the same spot still sends.
    ASSERT_EQ(sent.size(), 4u) << test::FrameLines(sent);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i][2], CmdPeqBand);
        EXPECT_EQ(sent[i][3], i % 2 == 0 ? 16 : 19) << i;  // the source, then CH4
        // Byte 4 is the filter counted from 0 (1 is Filter-2, 3 is Filter-4) and byte 9 carries
        // the gain code, 48 for +12 dB.
        EXPECT_EQ(sent[i][4], 1);
        EXPECT_EQ(sent[i][9], 48);
    }
    // Filter bytes lie 64 apart per channel: CH1's Filter-2 gain at 329 becomes 329 + 3 x 64 = 521
    // for CH4.
    EXPECT_EQ(byte(329), 48);  // CH1 Filter-2
    EXPECT_EQ(byte(521), 48);  // CH4 Filter-2
    EXPECT_EQ(w.TxtOutput.at(39).text(), "12.0");
}

TEST_F(OutputsTest, OnlyTheFilter5ColumnsAreHidden) {
    MainWindow& w = linkedEditor();
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(c);
        QWidget& page = w.PicPost.at(c);
        // The boxes step back 6 per channel; for CH3 (c = 2) Filter-4 is boxes 84..86 and Filter-5
        // is 87..89.
        const int filter4Box = 96 - 6 * c, filter5Box = 99 - 6 * c;
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(w.TxtOutput.at(filter4Box + k).isVisibleTo(&page));
            EXPECT_FALSE(w.TxtOutput.at(filter5Box + k).isVisibleTo(&page));
        }
        EXPECT_TRUE(w.Image6.at(32 - 6 * c).isVisibleTo(&page));
        EXPECT_FALSE(w.Image6.at(35 - 6 * c).isVisibleTo(&page));
        EXPECT_FALSE(w.ImgCHPEQbypass.at(45 - 2 * c).isVisibleTo(&page));
        // A control on the same channel page stays visible, so the hidden ones are hidden one by
        // one and the page itself is not.
        EXPECT_TRUE(w.Image6.at(218 + 9 * c).isVisibleTo(&page));
    }
}

// Codes 10 and 60 put the high-pass below the low-pass before the drag; byte 305 is CH1's
// high-pass frequency and 309 its low-pass.
TEST_F(OutputsTest, ACrossoverThumbStopsAtItsPartnerAndSendsThePartnersFrequency) {
    MainWindow& w = linkedEditor();
    const ParamId hp = table().Out(0, OutKind::HpFreq), lp = table().Out(0, OutKind::LpFreq);
    edit(hp, 10);
    edit(lp, 60);
    SliderThumb& hpThumb = w.Image7.at(1);
    SliderThumb& lpThumb = w.Image7.at(2);
    log->writes.clear();
    DragAndRelease(hpThumb, 1725);  // the right end, past the low-pass
    EXPECT_FLOAT_EQ(hpThumb.position(), lpThumb.position());
    EXPECT_EQ(byte(305), 60);
    EXPECT_EQ(w.TxtOutput.at(0).text(), w.TxtOutput.at(10).text());
    auto sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][2], CmdCrossover);
    EXPECT_EQ(sent[0][3], 16);
    // Byte 4 tells the two crossover filters apart, 0 for the high-pass and 1 for the low-pass,
    // and byte 8 carries the frequency code.
    EXPECT_EQ(sent[0][4], 0);
    EXPECT_EQ(sent[0][8], 60);

    // The mirror: the low-pass dragged to the left end stops at the high-pass.
    edit(hp, 30);
    log->writes.clear();
    DragAndRelease(lpThumb, 0);
    EXPECT_FLOAT_EQ(lpThumb.position(), hpThumb.position());
    EXPECT_EQ(byte(309), 30);
    sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][4], 1);
    EXPECT_EQ(sent[0][8], 30);

    // Each clamps only at its own free end: 20 Hz and 20000 Hz.
    DragAndRelease(hpThumb, -500);
    EXPECT_EQ(byte(305), 0);
    EXPECT_EQ(w.TxtOutput.at(0).text(), "20");
    DragAndRelease(lpThumb, 5000);
    EXPECT_EQ(byte(309), 120);
    EXPECT_EQ(w.TxtOutput.at(10).text(), "20000");
}

// The high-pass is kept between the track start and its partner, the low-pass between its partner
// and the track end; for example a high-pass at 900 with its partner at 600 comes back as 600, and
// a low-pass at 2000 comes back as 1725.
TEST(OutputsPageRule, CrossoverDragClamps) {
    struct Case {
        bool highpass;
        float raw, partner, expected;
    };
    // Track 0..1725.
    const Case cases[] = {
        {true, 900, 600, 600},  {true, 300, 600, 300},   {true, -40, 600, 0},
        {true, 600, 600, 600},  {false, 300, 600, 600},  {false, 900, 600, 900},
        {false, 2000, 600, 1725}, {false, 600, 600, 600},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(OutputsPage::DragOutputCrossoverThumb(c.highpass, c.raw, c.partner, 0, 1725),
                        c.expected)
            << c.highpass << " " << c.raw;
}

TEST_F(OutputsTest, SlopeOptionStoresSendsAndLightsOnlyItsCaption) {
    MainWindow& w = linkedEditor();
    // CH3 low-pass "-24dB/oct Linkwitz - Riley": option 95 - 32 - 5 = 58.
    CaptionLabel& option = w.LblOutputHp.at(58);
    ASSERT_EQ(option.text(), "-24dB/oct Linkwitz - Riley");
    QTest::mouseClick(&option, Qt::LeftButton);
    // Byte 438 follows CH3's low-pass frequency at 437 and takes the slope code 6; frame byte 9
    // carries the same 6.
    EXPECT_EQ(byte(438), 6);
    const auto sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][2], CmdCrossover);
    EXPECT_EQ(sent[0][3], 18);
    EXPECT_EQ(sent[0][4], 1);
    EXPECT_EQ(sent[0][9], 6);
    // Only the clicked option takes the chosen colour and a lit lamp; the other five options of
    // the same slope group, 59 to 63, show the other colour.
    EXPECT_EQ(option.foreColor(), SwitchView::chosenColour());
    EXPECT_EQ(w.ImgOutputHp.at(58).state(), LampState::LampLit);
    for (int other : {63, 62, 61, 60, 59})
        EXPECT_EQ(w.LblOutputHp.at(other).foreColor(), SwitchView::otherColour()) << other;
    // Codes 7 and 8 are not offered.
    EXPECT_FALSE(w.LblOutputHp.at(114).isVisibleTo(&w.PicPost.at(2)));
    EXPECT_FALSE(w.ImgOutputHp.at(115).isVisibleTo(&w.PicPost.at(2)));
}

TEST_F(OutputsTest, FilterTypeAndPolarityOptionsStoreAndSend) {
    MainWindow& w = linkedEditor();
    CaptionLabel& shelf = w.LblOutputHp.at(17);  // CH2 Filter-1
    ASSERT_EQ(shelf.text(), "Low Shelving");
    QTest::mouseClick(&shelf, Qt::LeftButton);
    // Clicking the caption stores type code 1 in byte 385 and sends a single CmdPeqBand frame for
    // section 17.
    EXPECT_EQ(byte(385), 1);
    auto sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][2], CmdPeqBand);
    EXPECT_EQ(sent[0][3], 17);
    EXPECT_EQ(w.LblOutputHp.at(25).text(), "High Shelving");
    EXPECT_EQ(w.LblOutputHp.at(16).text(), "Peaking EQ");

    log->writes.clear();
    SelectorLamp& inverted = w.ImgPhase.at(3);  // CH2's 180-degree button
    QTest::mouseClick(&inverted, Qt::LeftButton);
    EXPECT_EQ(byte(377), 1);  // 313 + 64
    EXPECT_EQ(inverted.state(), LampState::LampLit);
    // The two phase lamps act as one choice: lighting the 180-degree lamp 3 unlights lamp 2.
    EXPECT_EQ(w.ImgPhase.at(2).state(), LampState::LampUnlit);
    sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][2], CmdPhase);
}

TEST_F(OutputsTest, LimiterThresholdFaderEndsAndOutputGain) {
    MainWindow& w = linkedEditor();
    SliderThumb& threshold = w.ImgLimiter.at(198);
    DragAndRelease(threshold, 0);
    // The threshold shows its code less 15: the top gives code 30, shown as 15, and the bottom
    // 1535 gives code 0, shown as -15.
    EXPECT_EQ(w.TxtLimiter.at(0).text(), "15");
    EXPECT_EQ(byte(319), 30);
    DragAndRelease(threshold, 1535);
    EXPECT_EQ(w.TxtLimiter.at(0).text(), "-15");
    EXPECT_EQ(byte(319), 0);
    DragAndRelease(w.ImgLimiter.at(199), 0);  // attack at the top: the table's last entry
    EXPECT_EQ(w.TxtLimiter.at(1).text(), "480");
    EXPECT_EQ(byte(317), 37);
    const auto sent = SentFrames(*log);
    // Each of the three releases sends one CmdDynamics frame: two for the threshold and one for
    // the attack.
    ASSERT_EQ(sent.size(), 3u) << test::FrameLines(sent);
    for (const auto& f : sent) EXPECT_EQ(f[2], CmdDynamics);
}

// The refresh reads the hidden CH6's gain byte 635 too: its box and thumb show it as CH5's show
// byte 571.
TEST_F(OutputsTest, RefreshShowsTheHiddenCh6GainAsTheOtherGains) {
    MainWindow& w = linkedEditor();
    for (int value : {0, 37, 100}) {
        // Byte 635 lies 64 above CH5's gain byte 571, and both take the same value so the two
        // boxes and thumbs can be compared.
        app->image().SetImageByte(571, static_cast<std::uint8_t>(value));
        app->image().SetImageByte(635, static_cast<std::uint8_t>(value));
        // Sending is switched off for the refresh and back on after it.
        app->link().SendsSuppressed = true;
        w.hooks().LoadGuiFromImage();
        app->link().SendsSuppressed = false;
        EXPECT_EQ(w.TxtLimiter.at(57).text().toStdString(), std::to_string(value));
        EXPECT_EQ(w.TxtLimiter.at(56).text().toStdString(), std::to_string(value));
        EXPECT_FLOAT_EQ(w.Image6.at(197).position(), w.Image6.at(196).position()) << value;
        // The refresh shows byte 635 and leaves it as it was.
        EXPECT_EQ(byte(635), value);
    }
}

TEST_F(OutputsTest, TypedCrossoverKeepsTheHighpassBelowTheLowpass) {
    MainWindow& w = linkedEditor();
    const ParamTable& t = table();
    // Code 118 is 18000 Hz, so a high-pass typed at 20000 must come back as 18000 and store 118 in
    // byte 369, CH2's high-pass, which lies 64 above CH1's 305.
    edit(t.Out(1, OutKind::LpFreq), 118);  // 18000 Hz
    ASSERT_EQ(w.TxtOutput.at(21).text(), "18000");
    log->writes.clear();
    ValueBox& hp = w.TxtOutput.at(11);
    hp.setText("20000");
    QTest::keyClick(&hp, Qt::Key_Return);
    EXPECT_EQ(hp.text(), "18000");
    EXPECT_EQ(byte(369), 118);
    const auto sent = SentFrames(*log);
    ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
    EXPECT_EQ(sent[0][4], 0);
    EXPECT_EQ(sent[0][8], 118);

    // The low-pass typed below its high-pass takes the high-pass's value.
    edit(t.Out(1, OutKind::HpFreq), 28);  // 100 Hz
    ValueBox& lp = w.TxtOutput.at(21);
    lp.setText("40");
    QTest::keyClick(&lp, Qt::Key_Return);
    EXPECT_EQ(lp.text(), "100");
    // With the high-pass at code 28 (100 Hz), the low-pass typed at 40 stores 28 in byte 373.
    EXPECT_EQ(byte(373), 28);
}

// Filter-4 sits apart in the box numbering (CH1 96..98, CH2 90..92): a value typed there
// reaches that filter's own byte and frame.
TEST_F(OutputsTest, TypedFilter4ValuesReachTheirOwnFilter) {
    MainWindow& w = linkedEditor();
    struct Case {
        int box;
        const char *typed, *shown;
        int address, code, section, slot;  // slot: frame byte of the field
    };
    // Filter-4 of CH1 keeps frequency at 337 and gain at 339; CH2's Q at 402 sits just below its
    // gain byte 403. The slot shows the field's byte in the frame: 7 frequency, 8 Q, 9 gain.
    const Case cases[] = {
        {98, "3", "3.0", 339, 30, 16, 9},      // CH1 Filter-4 gain
        {96, "1000", "1000", 337, 68, 16, 7},  // CH1 Filter-4 frequency
        {91, "1", "1.0", 402, 7, 17, 8},       // CH2 Filter-4 Q
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        log->writes.clear();
        ValueBox& box = w.TxtOutput.at(c.box);
        box.setText(c.typed);
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(box.text(), c.shown);
        EXPECT_EQ(byte(c.address), c.code);
        const auto sent = SentFrames(*log);
        ASSERT_EQ(sent.size(), 1u) << test::FrameLines(sent);
        EXPECT_EQ(sent[0][2], CmdPeqBand);
        EXPECT_EQ(sent[0][3], c.section);
        // Byte 4 is 3 in each case, Filter-4 counted from 0.
        EXPECT_EQ(sent[0][4], 3);
        EXPECT_EQ(sent[0][c.slot], c.code);
    }
}

TEST_F(OutputsTest, ACrossoverSwitchPutsTheSavedTextBack) {
    MainWindow& w = linkedEditor();
    edit(table().Out(1, OutKind::HpFreq), 28);
    ValueBox& hp = w.TxtOutput.at(11);  // CH2 high-pass, switch 24
    ASSERT_EQ(hp.text(), "100");
    hp.setText("150");
    // Switch 21 is another switch, so the typed but unsent "150" stays; clicking the box's own
    // switch 24 puts back the text of the stored code 28.
    emit w.ImgActive.at(21).clicked();  // the music PEQ block
    EXPECT_EQ(hp.text(), "150");
    emit w.ImgActive.at(24).clicked();
    EXPECT_EQ(hp.text(), "100");
}

TEST_F(OutputsTest, NormalizePeqBandTextsBringsTheTextsIntoRange) {
    MainWindow& w = linkedEditor();
    struct Case {
        const char *freq, *q, *gain, *freqOut, *qOut, *gainOut;
    };
    // Each field is pulled into its range: frequency 20 to 20000, Q 0.3 to 20.0, gain -12.0 to
    // 12.0; an empty box takes the lower end, and a gain of 1.2 comes back as 1.0.
    const Case cases[] = {
        {"25000", "25", "13", "20000", "20.0", "12.0"},
        {"", "", "-13", "20", "0.3", "-12.0"},
        {"5", "0.25", "1.2", "20", "0.3", "1.0"},
    };
    for (const Case& c : cases) {
        w.TxtOutput.at(4).setText(c.freq);  // CH1 Filter-2
        w.TxtOutput.at(5).setText(c.q);
        w.TxtOutput.at(6).setText(c.gain);
        app->screen()->outputsPage().NormalizePeqBandTexts(4);
        EXPECT_EQ(w.TxtOutput.at(4).text(), c.freqOut) << c.freq;
        EXPECT_EQ(w.TxtOutput.at(5).text(), c.qOut) << c.q;
        EXPECT_EQ(w.TxtOutput.at(6).text(), c.gainOut) << c.gain;
    }
    // Normalizing only rewrites the three texts; nothing goes out on the port.
    EXPECT_TRUE(SentFrames(*log).empty()) << test::FrameLines(SentFrames(*log));
}

TEST_F(OutputsInProgramTest, OutputCopyIsRefusedInTheDemo) {
    build();
    app->enterDemoState();
    MainWindow& w = app->mainWindow();
    finishLoad(w);
    // The caption is found through the control lookup with index -1 and must cast to CaptionLabel
    // for the text check to run.
    auto* caption = qobject_cast<CaptionLabel*>(w.control(Ctl::LblOutCopy, -1));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "OutputCopy");
    dialogs.shown.clear();
    app->screen()->outputsPage().ImgOutCopy_Click();
    // The click shows one dialog and the test checks its text.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Demo mode, This function disabled!");
}

}  // namespace
}  // namespace kp::test
