/*
 * Tests the output-link routines on a LinkRig, whose five output channels start with distinct
 * settings so that a frame's bytes show which channel they came from. The main test first makes
 * CH3's own edit and counts the frames already out. It then calls one routine and compares only
 * the frames sent after that count. Other tests check three more things: foreign indexes and
 * out-of-range values send nothing and leave the image alone; gates and index maps answer for the
 * channel that owns a control; and the link tuple table agrees with the parameter table and the
 * control map.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "link_rig.h"
#include "params/control_map.h"

namespace kp {
namespace {

using namespace test;
using K = OutKind;

// One entry per routine, with the expected frames listed CH1 then CH5 (sections 16 and 20). The
// bytes not edited are each partner's own, e.g. CH5's filters keep FreqIndex 44 and QCode 24.
struct RoutineCase {
    const char* routine;
    std::function<void(LinkRig&)> source;  // the handler's own edit of CH3, which links nothing
    std::function<void(LinkRoutines&)> link;
    std::vector<Bytes> linked;  // frames after the source's own
};

// Every source edit goes to CH3, the channel between the two linked partners, through the road
// with Origin::Apply.
void apply(LinkRig& r, OutKind kind, int unit, int code) {
    r.road.edit(r.out(3, kind, unit), code, Origin::Apply);
}

// CH1, CH3 and CH5 linked: each entry, handed CH3's control, gives CH1 and then CH5 the value
// CH3 has just taken.
TEST(LinkRoutines, EntriesByControlIndexLinkTheSourcesParameter) {
    // Slope, limiter and coarse-delay cases show that only the edited byte follows. For example,
    // DispatchHpSlopeLink gives CH5 slope 6 but keeps its FreqIndex 14, and the coarse fader keeps
    // CH5's fine step 4. LinkDelayValue, by contrast, carries CH3's fine step 2 to both partners
    // as well.
    const RoutineCase cases[] = {
        {"DispatchXoverSliderLink", [](LinkRig& r) { apply(r, K::HpFreq, -1, 60); },
         [](LinkRoutines& l) { l.DispatchXoverSliderLink(5); },
         {crossover(16, 0, 0, 60, 1), crossover(20, 0, 0, 60, 5)}},
        {"DispatchGraphNodeLink, Filter-2",
         [](LinkRig& r) {
             // Two source edits, so the routine sends two frames per partner, gain before
             // frequency. CH1 first gets gain 30 at its own frequency 40, then frequency 70 with
             // that gain.
             apply(r, K::FilterGain, 1, 30);
             apply(r, K::FilterFreq, 1, 70);
         },
         [](LinkRoutines& l) { l.DispatchGraphNodeLink(42); },
         {peqBand(16, 1, 0, 0, 40, 20, 30), peqBand(16, 1, 0, 0, 70, 20, 30),
          peqBand(20, 1, 0, 0, 44, 24, 30), peqBand(20, 1, 0, 0, 70, 24, 30)}},
        {"DispatchGraphNodeLink, Filter-4",
         [](LinkRig& r) {
             apply(r, K::FilterGain, 3, 0);
             apply(r, K::FilterFreq, 3, 120);
         },
         [](LinkRoutines& l) { l.DispatchGraphNodeLink(46); },
         {peqBand(16, 3, 0, 0, 40, 20, 0), peqBand(16, 3, 0, 0, 120, 20, 0),
          peqBand(20, 3, 0, 0, 44, 24, 0), peqBand(20, 3, 0, 0, 120, 24, 0)}},
        {"DispatchGraphNodeLink, low-pass", [](LinkRig& r) { apply(r, K::LpFreq, -1, 5); },
         [](LinkRoutines& l) { l.DispatchGraphNodeLink(45); },
         {crossover(16, 1, 0, 5, 2), crossover(20, 1, 0, 5, 2)}},
        {"DispatchHpSlopeLink", [](LinkRig& r) { apply(r, K::HpSlope, -1, 6); },
         [](LinkRoutines& l) { l.DispatchHpSlopeLink(50); },
         {crossover(16, 0, 0, 10, 6), crossover(20, 0, 0, 14, 6)}},
        {"DispatchLpSlopeLink, code 7", [](LinkRig& r) { apply(r, K::LpSlope, -1, 7); },
         [](LinkRoutines& l) { l.DispatchLpSlopeLink(114); },
         {crossover(16, 1, 0, 100, 7), crossover(20, 1, 0, 104, 7)}},
        {"DispatchFilterTypeLink, high shelf", [](LinkRig& r) { apply(r, K::FilterType, 2, 2); },
         [](LinkRoutines& l) { l.DispatchFilterTypeLink(41); },
         {peqBand(16, 2, 0, 2, 40, 20, 24), peqBand(20, 2, 0, 2, 44, 24, 24)}},
        {"DispatchActiveLink, high-pass", [](LinkRig& r) { apply(r, K::HpSwitch, -1, 1); },
         [](LinkRoutines& l) { l.DispatchActiveLink(26); },
         {crossover(16, 0, 1, 10, 1), crossover(20, 0, 1, 14, 5)}},
        {"CHKBypass, Filter-4", [](LinkRig& r) { apply(r, K::FilterSwitch, 3, 1); },
         [](LinkRoutines& l) { l.CHKBypass(40); },
         {peqBand(16, 3, 1, 0, 40, 20, 24), peqBand(20, 3, 1, 0, 44, 24, 24)}},
        {"CHKPhase, 180 degrees", [](LinkRig& r) { apply(r, K::Polarity, -1, 1); },
         [](LinkRoutines& l) { l.CHKPhase(5); },
         {phase(16, 1), phase(20, 1)}},
        {"DispatchLimiterLink, threshold",
         [](LinkRig& r) { apply(r, K::LimiterThreshold, -1, 30); },
         [](LinkRoutines& l) { l.DispatchLimiterLink(204); },
         {limiter(16, 0, 5, 3, 30), limiter(20, 0, 9, 7, 30)}},
        {"LinkGainFader, step 45", [](LinkRig& r) { apply(r, K::Gain, -1, 55); },
         [](LinkRoutines& l) { l.LinkGainFader({192, 193, 194, 195, 196}, 194, 45); },
         {level(16, 55), level(20, 55)}},
        {"LinkDelayCoarseFader, step 80", [](LinkRig& r) { apply(r, K::DelayCoarse, -1, 30); },
         [](LinkRoutines& l) { l.LinkDelayCoarseFader({186, 187, 188, 189, 190}, 188, 80); },
         {delay(16, 30, 0), delay(20, 30, 4)}},
        {"LinkDelayFineFader, step 0", [](LinkRig& r) { apply(r, K::DelayFine, -1, 47); },
         [](LinkRoutines& l) { l.LinkDelayFineFader({38, 39, 40, 41, 42}, 40, 0); },
         {delay(16, 10, 47), delay(20, 10, 47)}},
        {"LinkDelayValue", [](LinkRig& r) { apply(r, K::DelayCoarse, -1, 30); },
         [](LinkRoutines& l) { l.LinkDelayValue({34, 35, 36, 37, 38}, 30, 36, 2); },
         {delay(16, 30, 2), delay(20, 30, 2)}},
        {"LinkPeqFreqValue, Filter-2 box 26", [](LinkRig& r) { apply(r, K::FilterFreq, 1, 70); },
         [](LinkRoutines& l) { l.LinkPeqFreqValue({4, 15, 26, 37, 48}, 70, 26); },
         {peqBand(16, 1, 0, 0, 70, 20, 24), peqBand(20, 1, 0, 0, 70, 24, 24)}},
        {"LinkHpFreqValue", [](LinkRig& r) { apply(r, K::HpFreq, -1, 120); },
         [](LinkRoutines& l) { l.LinkHpFreqValue(120, 22); },
         {crossover(16, 0, 0, 120, 1), crossover(20, 0, 0, 120, 5)}},
        {"LinkLimiterAttackValue", [](LinkRig& r) { apply(r, K::LimiterAttack, -1, 37); },
         [](LinkRoutines& l) { l.LinkLimiterAttackValue({1, 4, 7, 10, 13}, 37, 7); },
         {limiter(16, 0, 37, 3, 15), limiter(20, 0, 37, 7, 15)}},
    };
    // Each case gets a fresh rig, so no earlier case's edits or frames carry over.
    for (const RoutineCase& c : cases) {
        SCOPED_TRACE(c.routine);
        LinkRig rig;
        rig.linkChannels({1, 3, 5});
        c.source(rig);
        // The frames counted here belong to the source edit; only those sent after this point are
        // compared.
        const std::size_t own = rig.writes().size();
        c.link(rig.routines);
        // The cast is needed because iterator offsets are signed.
        const std::vector<Bytes> linked(rig.writes().begin() + static_cast<long>(own),
                                        rig.writes().end());
        EXPECT_EQ(linked, c.linked);
    }
}

// The gain thumb's sender dispatches through the editor state once its own frame is out.
TEST(LinkRoutines, GainFaderSenderReachesTheLinkedChannels) {
    // The sender is driven directly, with no source edit made first, so all three frames are
    // expected: CH3's own (section 18) comes first, then CH1's and CH5's.
    LinkRig rig;
    rig.linkChannels({1, 3, 5});
    rig.cacheSenders.SendOutputCh3FilterGainFader(236, 18, 25);
    EXPECT_EQ(rig.writes(), (std::vector<Bytes>{peqBand(18, 0, 0, 0, 42, 22, 30),
                                                peqBand(16, 0, 0, 0, 40, 20, 30),
                                                peqBand(20, 0, 0, 0, 44, 24, 30)}));
    // Byte 324 is CH1's block start (304) plus offset 20, the Filter-1 gain. Byte 580 is CH5's
    // block start (304 + 4 × 64) plus offset 20, which ends up at the same gain code 30.
    EXPECT_EQ(rig.image.GetImageByte(324), 30);
    EXPECT_EQ(rig.image.GetImageByte(580), 30);
}

// Indexes of no CH1..CH5 column, values out of range and tuples of another family do nothing.
TEST(LinkRoutines, ForeignIndexesAndValuesDoNothing) {
    // The entries miss in different ways. Some indexes belong to no CH1..CH5 column. Some values
    // go past what the routines accepted in the cases above, such as gain step 101, fine delay 48
    // or Q 198. One passes the coarse-delay tuple to the gain routine.
    const std::function<void(LinkRoutines&)> calls[] = {
        [](LinkRoutines& l) { l.DispatchXoverSliderLink(11); },  // CH6
        [](LinkRoutines& l) { l.DispatchGraphNodeLink(70); },
        [](LinkRoutines& l) { l.DispatchActiveLink(4); },
        [](LinkRoutines& l) { l.CHKPhase(10); },
        [](LinkRoutines& l) { l.CHKBypass(46); },
        [](LinkRoutines& l) { l.DispatchPeqGainFaderLink(219, 25, 18); },
        [](LinkRoutines& l) { l.LinkGainFader({192, 193, 194, 195, 196}, 194, 101); },
        [](LinkRoutines& l) { l.LinkGainFader({186, 187, 188, 189, 190}, 188, 45); },
        [](LinkRoutines& l) { l.LinkPeqQValue({5, 16, 27, 38, 49}, 198, 27); },
        [](LinkRoutines& l) { l.LinkDelayValue({34, 35, 36, 37, 38}, 30, 36, 48); },
    };
    for (const auto& call : calls) {
        LinkRig rig;
        // All five channels are linked, so an empty result can only come from the index or value
        // being rejected, not from a missing partner.
        rig.linkChannels({1, 2, 3, 4, 5});
        const auto before = rig.image.bytes();
        call(rig.routines);
        EXPECT_TRUE(rig.writes().empty());
        EXPECT_EQ(rig.image.bytes(), before);
    }
}

// Only CH1, CH3 and CH5 are linked. A gate answers true only for a control owned by a linked
// channel and of the gate's own kind, so a filter box fails the crossover gate.
TEST(LinkRoutines, GatesAnswerForTheChannelOwningTheControl) {
    LinkRig rig;
    rig.linkChannels({1, 3, 5});
    const LinkRoutines& l = rig.routines;
    EXPECT_TRUE(l.IsHpLpLinked(22));
    EXPECT_TRUE(l.IsHpLpLinked(54));
    EXPECT_FALSE(l.IsHpLpLinked(11));   // CH2
    EXPECT_FALSE(l.IsHpLpLinked(55));   // CH6
    EXPECT_FALSE(l.IsHpLpLinked(23));   // a filter box
    EXPECT_TRUE(l.IsPeqFreqLinked(99));  // CH1 Filter-5
    EXPECT_FALSE(l.IsPeqFreqLinked(93));
    EXPECT_TRUE(l.IsPeqQLinked(73));     // CH5 Filter-4
    EXPECT_FALSE(l.IsPeqQLinked(67));    // CH6
    EXPECT_TRUE(l.IsPeqGainLinked(31));
    EXPECT_FALSE(l.IsPeqGainLinked(30));
    EXPECT_TRUE(l.IsBandSwitchLinked(40));
    EXPECT_TRUE(l.IsBandSwitchLinked(37));
    EXPECT_FALSE(l.IsBandSwitchLinked(42));
    EXPECT_FALSE(l.IsBandSwitchLinked(46));
}

// Indexes 219 and 192 give 0, the same as the first gain thumb 218. A result of 0 therefore does
// not by itself show that the index was a gain thumb.
TEST(LinkRoutines, GainThumbsMapToTheirBandSwitches) {
    const std::pair<int, int> cases[] = {{218, 0}, {221, 1}, {227, 3}, {260, 14},
                                         {8, 36},  {11, 37}, {32, 44}, {35, 45},
                                         {219, 0}, {192, 0}};
    for (const auto& [fader, bandSwitch] : cases)
        EXPECT_EQ(LinkRoutines::CHKOFFNum(fader), bandSwitch) << fader;
}

// The band number is zero-based. A frequency box for Filter-4 sets 3, a Q box leaves the previous
// value in place, and a gain box for Filter-3 sets 2.
TEST(LinkRoutines, LinkedBandNumberFollowsFrequencyAndGainBoxesOnly) {
    LinkRig rig;
    LinkRoutines& l = rig.routines;
    l.SetLinkedBandNumber(90);  // CH2 Filter-4 frequency
    EXPECT_EQ(l.LinkedBandNumber, 3);
    l.SetLinkedBandNumber(27);  // CH3 Filter-2 Q
    EXPECT_EQ(l.LinkedBandNumber, 3);
    l.SetLinkedBandNumber(9);  // CH1 Filter-3 gain
    EXPECT_EQ(l.LinkedBandNumber, 2);
}

// Every column of the link table names that channel's parameter of the row's kind, no control
// stands in two rows of one family, and where the control map binds a control it binds the
// same parameter.
TEST(LinkTuples, EveryColumnIsThatChannelsParameter) {
    // The table and map are built fresh here, without a rig, so this test checks only the static
    // tables.
    const ParamTable table;
    const ControlMap map{table};
    // Uniqueness is keyed by family, so one control index may appear once in each family but not
    // twice within one.
    std::set<std::tuple<LinkFamily, int>> seen;
    for (const LinkTupleRow& row : LinkTuples()) {
        for (int k = 0; k < 5; ++k) {
            const int index = row.tuple[static_cast<std::size_t>(k)];
            const ParamId id = table.Out(k, row.kind, row.unit);
            // This assertion ends the test at the first column with no parameter, because the
            // checks after it would index the table with kNoParam.
            ASSERT_NE(id, kNoParam) << row.array << "(" << index << ")";
            EXPECT_EQ(table[id].channel, k);
            EXPECT_TRUE(seen.insert({row.family, index}).second)
                << row.array << "(" << index << ")";
            // Controls the map does not bind are skipped; only bindings that exist have to agree
            // with the tuple's parameter.
            if (const ControlBinding* bound = map.find(QString::fromLatin1(row.array), index)) {
                EXPECT_EQ(bound->param, id) << row.array << "(" << index << ")";
            }
        }
    }
}

}  // namespace
}  // namespace kp
