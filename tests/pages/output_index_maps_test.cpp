// The output pages' irregular Filter-4/5 indexes against the window's own tables, and the
// entries that show and send through them.
#include <gtest/gtest.h>

#include "link/command_codes.h"
#include "params/control_map.h"
#include "params/output_index_maps.h"
#include "params/param_table.h"
#include "support/pages/linked_editor.h"

namespace kp::test {
namespace {

using Frame = std::vector<std::uint8_t>;
// Byte offsets within an 11-byte frame, as the assertions below read them: 2 command, 3 section, 4
// filter unit, 7 frequency index, 8 Q code, 9 gain code.
constexpr int kCmd = 2, kSection = 3, kUnit = 4, kFreq = 7, kQ = 8, kGain = 9;

// TxtOutput boxes by channel CH1..CH6: high-pass, Filter-1..3 (freq, Q, gain), low-pass,
// Filter-4, Filter-5.
struct BoxRow { int hp; int filters[5][3]; int lp; };
// Filter-1..3 boxes count up from each channel's high-pass box. Filter-4/5 come from one
// descending block that runs from 101 for CH1 down to 66 for CH6, so CH1 Filter-4 is 96..98 while
// CH6 Filter-4 is 66..68.
const BoxRow kBoxes[6] = {
    {0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {96, 97, 98}, {99, 100, 101}}, 10},
    {11, {{12, 13, 14}, {15, 16, 17}, {18, 19, 20}, {90, 91, 92}, {93, 94, 95}}, 21},
    {22, {{23, 24, 25}, {26, 27, 28}, {29, 30, 31}, {84, 85, 86}, {87, 88, 89}}, 32},
    {33, {{34, 35, 36}, {37, 38, 39}, {40, 41, 42}, {78, 79, 80}, {81, 82, 83}}, 43},
    {44, {{45, 46, 47}, {48, 49, 50}, {51, 52, 53}, {72, 73, 74}, {75, 76, 77}}, 54},
    {55, {{56, 57, 58}, {59, 60, 61}, {62, 63, 64}, {66, 67, 68}, {69, 70, 71}}, 65},
};

// Gain faders (Image6) by channel and filter, with their gain boxes; CH6 last.
const int kGainThumbs[6][5] = {{218, 221, 224, 32, 35}, {227, 230, 233, 26, 29},
                               {236, 239, 242, 20, 23}, {245, 248, 251, 14, 17},
                               {254, 257, 260, 8, 11},  {263, 266, 269, 2, 5}};
// Each entry equals the gain column of kBoxes for the same channel and filter; the first test
// checks this pairing.
const int kGainBoxes[6][5] = {{3, 6, 9, 98, 101},   {14, 17, 20, 92, 95},  {25, 28, 31, 86, 89},
                              {36, 39, 42, 80, 83}, {47, 50, 53, 74, 77}, {58, 61, 64, 68, 71}};
// CH1..CH5: gain bytes, band switches (ImgCHPEQbypass) and their bypass bytes.
const int kGainBytes[5][5] = {{324, 329, 334, 339, 344}, {388, 393, 398, 403, 408},
                              {452, 457, 462, 467, 472}, {516, 521, 526, 531, 536},
                              {580, 585, 590, 595, 600}};
// Filter-1..3 switches step by three per channel from 0, while Filter-4/5 switches step down in
// pairs from 44/45. Switch bytes step 64 per channel and 5 per filter, and each gain byte sits 4
// above its switch byte, e.g. 320 and 324.
const int kSwitches[5][5] = {{0, 1, 2, 44, 45},    {3, 4, 5, 42, 43},   {6, 7, 8, 40, 41},
                             {9, 10, 11, 38, 39},  {12, 13, 14, 36, 37}};
const int kSwitchBytes[5][5] = {{320, 325, 330, 335, 340}, {384, 389, 394, 399, 404},
                                {448, 453, 458, 463, 468}, {512, 517, 522, 527, 532},
                                {576, 581, 586, 591, 596}};

// All three index functions are checked against the tables, for every channel and filter, so any
// change to one table must keep the others in step.
TEST(OutputIndexMapsTest, IndexesFollowTheWindowsTables) {
    for (int c = 0; c < 6; ++c)
        for (int k = 0; k < 5; ++k) {
            for (int field = 0; field < 3; ++field)
                EXPECT_EQ(OutputFilterBoxIndex(c, k, field), kBoxes[c].filters[k][field])
                    << "CH" << c + 1 << " filter " << k << " field " << field;
            // GainThumbTextIndex turns a fader index into its gain box. The check on the next line
            // ties that result back to the gain column of kBoxes.
            EXPECT_EQ(GainThumbTextIndex(kGainThumbs[c][k]), kGainBoxes[c][k])
                << "thumb " << kGainThumbs[c][k];
            EXPECT_EQ(kGainBoxes[c][k], kBoxes[c].filters[k][2]);
        }
    struct Case { int thumb; int box; };
    // Only the listed faders map to a box. Every other thumb index, including negative ones and
    // those past the last fader, returns 0.
    for (const Case& c : {Case{192, 52}, Case{195, 55}, Case{197, 57}, Case{100, 0}, Case{198, 0},
                          Case{191, 0}, Case{0, 0}, Case{31, 0}, Case{219, 0}, Case{272, 0},
                          Case{36, 0}, Case{-1, 0}})
        EXPECT_EQ(GainThumbTextIndex(c.thumb), c.box) << "thumb " << c.thumb;

    // Filter5IndexShift adds 2 only for Filter-5. Filter45IndexShift adds 1 for Filter-4 and 2 for
    // Filter-5. Both leave Filter-1..3 unshifted.
    const int filter5[5] = {0, 0, 0, 0, 2}, filter45[5] = {0, 0, 0, 1, 2};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Filter5IndexShift(k), filter5[k]);
        EXPECT_EQ(Filter45IndexShift(k), filter45[k]);
    }
    // Worked shifts: 29 + 3 + 0 = 32 and 29 + 4 + 2 = 35, which are CH1's Filter-4/5 faders in
    // kGainThumbs.
    EXPECT_EQ(29 + 3 + Filter5IndexShift(3), 32);  // CH1 Filter-4/5 gain faders
    EXPECT_EQ(29 + 4 + Filter5IndexShift(4), 35);
    EXPECT_EQ(2 * 3 + Filter45IndexShift(3), 7);   // CH5 Filter-4/5 Q faders
    EXPECT_EQ(2 * 4 + Filter45IndexShift(4), 10);
}

class OutputIndexMapsEntriesTest : public LinkedEditor {
protected:
    void SetUp() override {
        w = &linkedEditor();
        // The maps share the linked editor's road and control map, so their entries reach the
        // image bytes, the boxes and the port log that the tests read.
        maps = std::make_unique<OutputIndexMaps>(app->core().road, app->core().controls);
    }
    // Only writes exactly 11 bytes long count as frames; writes of any other length are dropped.
    std::vector<Frame> frames() {
        std::vector<Frame> out;
        for (const auto& f : log->writes)
            if (f.size() == 11) out.push_back(f);
        return out;
    }
    QString text(int box) { return w->TxtOutput.at(box).text(); }
    MainWindow* w = nullptr;
    std::unique_ptr<OutputIndexMaps> maps;
};

// Every fader, box, switch and byte of a filter of CH1..CH5 names one parameter.
TEST_F(OutputIndexMapsEntriesTest, TheControlMapAgreesWithTheTables) {
    const ControlMap& map = app->core().controls;
    const ParamTable& t = app->core().table;
    // The loop covers only CH1..CH5, because the byte and switch tables hold five channels.
    for (int c = 0; c < 5; ++c)
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(testing::Message() << "CH" << c + 1 << " filter " << k);
            const ControlBinding* thumb = map.find("Image6", kGainThumbs[c][k]);
            const ControlBinding* box = map.find("TxtOutput", GainThumbTextIndex(kGainThumbs[c][k]));
            const ControlBinding* sw = map.find("ImgCHPEQbypass", kSwitches[c][k]);
            ASSERT_TRUE(thumb && box && sw);
            EXPECT_EQ(thumb->param, box->param);
            EXPECT_EQ(t[box->param].image, kGainBytes[c][k]);
            // The switch must bind to the gain parameter's FilterSwitch partner, and the frequency
            // box to its FilterFreq partner.
            EXPECT_EQ(sw->param, t.BandPartner(box->param, OutKind::FilterSwitch));
            EXPECT_EQ(t[sw->param].image, kSwitchBytes[c][k]);
            const ControlBinding* freq = map.find("TxtOutput", kBoxes[c].filters[k][0]);
            ASSERT_TRUE(freq);
            EXPECT_EQ(freq->param, t.BandPartner(box->param, OutKind::FilterFreq));
        }
}

TEST_F(OutputIndexMapsEntriesTest, GainEntriesShowAndSendTheFilter) {
    // Gain code 30 shows as 3.0 and code 20 as -2.0, i.e. (code - 24) / 2 dB. Byte 339 is CH1's
    // Filter-4 gain byte; section 16 is CH1 and 17 is CH2.
    maps->ShowSendCh1FilterGain(3, 30);
    EXPECT_EQ(text(98), "3.0");
    EXPECT_EQ(byte(339), 30);
    auto sent = frames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][kCmd], CmdPeqBand);
    EXPECT_EQ(sent[0][kSection], 16);
    EXPECT_EQ(sent[0][kUnit], 3);
    EXPECT_EQ(sent[0][kGain], 30);

    log->writes.clear();
    maps->ShowSendCh2FilterGain(1, 20);  // Filter-2: box 17
    EXPECT_EQ(text(17), "-2.0");
    sent = frames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][kSection], 17);
    EXPECT_EQ(sent[0][kUnit], 1);
    EXPECT_EQ(sent[0][kGain], 20);
}

TEST_F(OutputIndexMapsEntriesTest, Filter45GainTextShowsOnly) {
    const int before = byte(388 + 15);  // CH2 Filter-4 gain byte
    // Fader 26 is CH2's Filter-4 gain fader. Here the value is a fader position, read the other
    // way round: 0 shows 12.0 and 48 shows -12.0.
    maps->ShowFilter45GainText(26, 0);
    EXPECT_EQ(text(92), "12.0");
    maps->ShowFilter45GainText(26, 48);
    EXPECT_EQ(text(92), "-12.0");
    EXPECT_EQ(byte(403), before);
    EXPECT_TRUE(frames().empty());
}

TEST_F(OutputIndexMapsEntriesTest, Filter45EntriesServeOnlyFilter4And5) {
    // These are the CH1 and CH2 Filter-1 frequency and Q boxes. Unit indexes 0..2 must leave them
    // unchanged and send no frame.
    const QString boxes[] = {text(1), text(2), text(12), text(13)};
    for (int k = 0; k < 3; ++k) {
        maps->ShowSendCh1Filter45Freq(k, 10);
        maps->ShowSendCh1Filter45Q(k, 10);
        maps->ShowCh2Filter45Freq(k, 10);
        maps->ShowCh2Filter45Q(k, 10);
        maps->SendCh2Filter45Freq(k, 10);
        maps->SendCh2Filter45Q(k, 10);
    }
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(text(1), boxes[0]);
    EXPECT_EQ(text(2), boxes[1]);
    EXPECT_EQ(text(12), boxes[2]);
    EXPECT_EQ(text(13), boxes[3]);

    // CH1 shows and sends in one call; CH2 shows and sends in two.
    maps->ShowSendCh1Filter45Freq(4, 68);  // 1000 Hz
    EXPECT_EQ(text(99), "1000");
    auto sent = frames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][kSection], 16);
    EXPECT_EQ(sent[0][kUnit], 4);
    EXPECT_EQ(sent[0][kFreq], 68);

    log->writes.clear();
    maps->ShowCh2Filter45Q(3, 7);  // (7 + 3) / 10
    EXPECT_EQ(text(91), "1.0");
    EXPECT_TRUE(frames().empty());
    // The Send entry alone produces the frame, and it carries the raw Q code 7 rather than the
    // shown 1.0.
    maps->SendCh2Filter45Q(3, 7);
    sent = frames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][kSection], 17);
    EXPECT_EQ(sent[0][kUnit], 3);
    EXPECT_EQ(sent[0][kQ], 7);
}

}  // namespace
}  // namespace kp::test
