#include <gtest/gtest.h>

#include <QScopedValueRollback>

#include <functional>
#include <memory>
#include <utility>

#include "link_rig.h"
#include "support/frame_lines.h"

namespace kp {
namespace {

using namespace test;
using K = OutKind;

struct RoadCase {
    const char* road;
    std::function<void(LinkRig&)> edit;  // an edit on CH3
    std::vector<Bytes> frames;
    std::vector<std::pair<int, int>> bytes;  // image address, value afterwards
};

// CH1, CH3 and CH5 linked, every road edits CH3: its frame goes first, then CH1's and CH5's,
// each with that channel's own section and its own other group bytes; CH2 and CH4 stay as
// they were.
TEST(OutputLink, EveryRoadSendsTheSourceFirstThenTheLinkedChannelsUpwards) {
    const RoadCase cases[] = {
        {"high-pass thumb drag",
         [](LinkRig& r) { r.road.edit(r.out(3, K::HpFreq), 60, Origin::Drag); },
         {crossover(18, 0, 0, 60, 3), crossover(16, 0, 0, 60, 1), crossover(20, 0, 0, 60, 5)},
         {{433, 60}, {305, 60}, {561, 60}}},
        {"high-pass node drag",
         [](LinkRig& r) { r.road.edit(r.out(3, K::HpFreq), 7, Origin::Node); },
         {crossover(18, 0, 0, 7, 3), crossover(16, 0, 0, 7, 1), crossover(20, 0, 0, 7, 5)},
         {{433, 7}, {305, 7}, {561, 7}}},
        {"Filter-2 node drag: gain with the old frequency, then the frequency",
         [](LinkRig& r) {
             r.road.editNode(r.out(3, K::FilterGain, 1), 30, r.out(3, K::FilterFreq, 1), 70);
         },
         {peqBand(18, 1, 0, 0, 42, 22, 30), peqBand(18, 1, 0, 0, 70, 22, 30),
          peqBand(16, 1, 0, 0, 40, 20, 30), peqBand(16, 1, 0, 0, 70, 20, 30),
          peqBand(20, 1, 0, 0, 44, 24, 30), peqBand(20, 1, 0, 0, 70, 24, 30)},
         {{327, 70}, {329, 30}, {583, 70}, {585, 30}}},
        {"Filter-4 node drag",
         [](LinkRig& r) {
             r.road.editNode(r.out(3, K::FilterGain, 3), 0, r.out(3, K::FilterFreq, 3), 120);
         },
         {peqBand(18, 3, 0, 0, 42, 22, 0), peqBand(18, 3, 0, 0, 120, 22, 0),
          peqBand(16, 3, 0, 0, 40, 20, 0), peqBand(16, 3, 0, 0, 120, 20, 0),
          peqBand(20, 3, 0, 0, 44, 24, 0), peqBand(20, 3, 0, 0, 120, 24, 0)},
         {{465, 120}, {467, 0}, {337, 120}, {339, 0}, {593, 120}, {595, 0}}},
        {"Filter-4 gain thumb drag",
         [](LinkRig& r) { r.road.edit(r.out(3, K::FilterGain, 3), 36, Origin::Drag); },
         {peqBand(18, 3, 0, 0, 42, 22, 36), peqBand(16, 3, 0, 0, 40, 20, 36),
          peqBand(20, 3, 0, 0, 44, 24, 36)},
         {{467, 36}, {339, 36}, {595, 36}}},
        {"Filter-4 Q wheel",
         [](LinkRig& r) { r.road.edit(r.out(3, K::FilterQ, 3), 50, Origin::Wheel); },
         {peqBand(18, 3, 0, 0, 42, 50, 24), peqBand(16, 3, 0, 0, 40, 50, 24),
          peqBand(20, 3, 0, 0, 44, 50, 24)},
         {{466, 50}, {338, 50}, {594, 50}}},
        {"low-pass typed",
         [](LinkRig& r) { r.road.edit(r.out(3, K::LpFreq), 90, Origin::Typed); },
         {crossover(18, 1, 0, 90, 2), crossover(16, 1, 0, 90, 2), crossover(20, 1, 0, 90, 2)},
         {{437, 90}, {309, 90}, {565, 90}}},
        {"Filter-1 gain typed",
         [](LinkRig& r) { r.road.edit(r.out(3, K::FilterGain, 0), 40, Origin::Typed); },
         {peqBand(18, 0, 0, 0, 42, 22, 40), peqBand(16, 0, 0, 0, 40, 20, 40),
          peqBand(20, 0, 0, 0, 44, 24, 40)},
         {{452, 40}, {324, 40}, {580, 40}}},
        {"low-pass slope option",
         [](LinkRig& r) { r.road.edit(r.out(3, K::LpSlope), 6, Origin::Click); },
         {crossover(18, 1, 0, 102, 6), crossover(16, 1, 0, 100, 6), crossover(20, 1, 0, 104, 6)},
         {{438, 6}, {310, 6}, {566, 6}}},
        {"Filter-3 type option",
         [](LinkRig& r) { r.road.edit(r.out(3, K::FilterType, 2), 2, Origin::Click); },
         {peqBand(18, 2, 0, 2, 42, 22, 24), peqBand(16, 2, 0, 2, 40, 20, 24),
          peqBand(20, 2, 0, 2, 44, 24, 24)},
         {{459, 2}, {331, 2}, {587, 2}}},
        {"high-pass block switch",
         [](LinkRig& r) { r.road.edit(r.out(3, K::HpSwitch), 1, Origin::Click); },
         {crossover(18, 0, 1, 12, 3), crossover(16, 0, 1, 10, 1), crossover(20, 0, 1, 14, 5)},
         {{435, 1}, {307, 1}, {563, 1}}},
        {"limiter block switch",
         [](LinkRig& r) { r.road.edit(r.out(3, K::LimiterSwitch), 1, Origin::Click); },
         {limiter(18, 1, 7, 5, 15), limiter(16, 1, 5, 3, 15), limiter(20, 1, 9, 7, 15)},
         {{444, 1}, {316, 1}, {572, 1}}},
        {"PEQ block switch",
         [](LinkRig& r) { r.road.edit(r.out(3, K::PeqBlock), 1, Origin::Click); },
         {peqActive(18, 1), peqActive(16, 1), peqActive(20, 1)},
         {{479, 1}, {351, 1}, {607, 1}}},
        {"Filter-4 band switch",
         [](LinkRig& r) { r.road.edit(r.out(3, K::FilterSwitch, 3), 1, Origin::Click); },
         {peqBand(18, 3, 1, 0, 42, 22, 24), peqBand(16, 3, 1, 0, 40, 20, 24),
          peqBand(20, 3, 1, 0, 44, 24, 24)},
         {{463, 1}, {335, 1}, {591, 1}}},
        {"180 degree polarity",
         [](LinkRig& r) { r.road.edit(r.out(3, K::Polarity), 1, Origin::Click); },
         {phase(18, 1), phase(16, 1), phase(20, 1)},
         {{441, 1}, {313, 1}, {569, 1}}},
        {"output gain thumb drag",
         [](LinkRig& r) { r.road.edit(r.out(3, K::Gain), 55, Origin::Drag); },
         {level(18, 55), level(16, 55), level(20, 55)},
         {{443, 55}, {315, 55}, {571, 55}}},
        {"coarse delay drag keeps each channel's fine step",
         [](LinkRig& r) { r.road.edit(r.out(3, K::DelayCoarse), 30, Origin::Drag); },
         {delay(18, 30, 2), delay(16, 30, 0), delay(20, 30, 4)},
         {{483, 30}, {355, 30}, {356, 0}, {611, 30}, {612, 4}}},
        {"fine delay drag keeps each channel's whole milliseconds",
         [](LinkRig& r) { r.road.edit(r.out(3, K::DelayFine), 47, Origin::Drag); },
         {delay(18, 10, 47), delay(16, 10, 47), delay(20, 10, 47)},
         {{484, 47}, {356, 47}, {612, 47}}},
        {"delay wheel copies both halves",
         [](LinkRig& r) { r.road.edit(r.out(3, K::DelayCoarse), 30, Origin::Wheel); },
         {delay(18, 30, 2), delay(16, 30, 2), delay(20, 30, 2)},
         {{355, 30}, {356, 2}, {611, 30}, {612, 2}}},
        {"limiter threshold thumb at the top",
         [](LinkRig& r) { r.road.edit(r.out(3, K::LimiterThreshold), 30, Origin::Drag); },
         {limiter(18, 0, 7, 5, 30), limiter(16, 0, 5, 3, 30), limiter(20, 0, 9, 7, 30)},
         {{447, 30}, {319, 30}, {575, 30}}},
        {"limiter attack wheel",
         [](LinkRig& r) { r.road.edit(r.out(3, K::LimiterAttack), 37, Origin::Wheel); },
         {limiter(18, 0, 37, 5, 15), limiter(16, 0, 37, 3, 15), limiter(20, 0, 37, 7, 15)},
         {{445, 37}, {317, 37}, {573, 37}}},
    };
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(c.road);
        LinkRig rig;
        rig.linkChannels({1, 3, 5});
        const auto before = rig.image.bytes();
        c.edit(rig);
        EXPECT_EQ(rig.writes(), c.frames);
        for (const auto& [address, value] : c.bytes)
            EXPECT_EQ(rig.image.GetImageByte(address), value) << "byte " << address;
        for (int address = 368; address < 432; ++address)  // CH2
            EXPECT_EQ(rig.image.GetImageByte(address), before[address]) << "byte " << address;
        for (int address = 496; address < 560; ++address)  // CH4
            EXPECT_EQ(rig.image.GetImageByte(address), before[address]) << "byte " << address;
    }
}

// Every row of a linked channel follows a click on the other linked channels, read from the
// rows rather than listed: a new output row links the moment it exists. Only the routing mixer
// and the mute stay on their channel. CH1, CH3 and CH5 linked, CH3's row set to a code none of
// them holds; no other byte of the image moves.
TEST(OutputLink, EveryRowOfALinkedChannelFollowsButMixerAndMute) {
    const ParamTable rows;
    for (ParamId id = 0; id < rows.size(); ++id) {
        const Param& p = rows[id];
        if (p.channel != 2) continue;
        SCOPED_TRACE(p.name);
        const bool links =
            p.out != K::MixerLevel && p.out != K::MixerPolarity && p.out != K::Mute;
        LinkRig rig;
        rig.linkChannels({1, 3, 5});
        const auto before = rig.image.bytes();
        auto on = [&](int k) { return rows[rows.sameOnChannel(id, k)].image; };
        int code = p.max;
        while (code > p.min && (before[on(0)] == code || before[on(2)] == code ||
                                before[on(4)] == code))
            --code;
        rig.road.edit(id, code, Origin::Click);

        auto expected = before;
        for (int k : {0, 2, 4})
            if (k == 2 || links) expected[on(k)] = static_cast<std::uint8_t>(code);
        for (int a = 0; a < ImageMap::kSize; ++a) {
            const auto row = rows.byImage(a);
            EXPECT_EQ(rig.image.GetImageByte(a), expected[a])
                << (row ? rows[*row].name : "byte " + std::to_string(a));
        }
        EXPECT_EQ(rig.writes().size(), links ? 3u : 1u)
            << "a frame for each channel it reached" << test::FrameLines(rig.writes());
    }
}

// The linked channels' switches and curves are drawn before any frame; their bytes wait for the
// source's frame. CH1 and CH3 linked, CH1's Filter-4 switched off.
TEST(OutputLink, BandSwitchShowsTheLinkedChannelsBeforeTheFirstFrame) {
    LinkRig rig;
    rig.linkChannels({1, 3});
    rig.road.edit(rig.out(1, K::FilterSwitch, 3), 1, Origin::Click);
    EXPECT_EQ(rig.screen.steps, (std::vector<std::string>{
                                    "show CH1 Filter-4 switch = 1 after 0 frames",
                                    "graph CH1 Filter-4 switch = 1 after 0 frames",
                                    "show CH3 Filter-4 switch = 1 after 0 frames",
                                    "graph CH3 Filter-4 switch = 1 after 0 frames",
                                    "show CH3 Filter-4 switch = 1 after 1 frames",
                                }));
    EXPECT_EQ(rig.writes(), (std::vector<Bytes>{peqBand(16, 3, 1, 0, 40, 20, 24),
                                                peqBand(18, 3, 1, 0, 42, 22, 24)}));
    EXPECT_EQ(rig.image.GetImageByte(463), 1);
}

// Only the source is linked, or the source is not: one frame, the source's.
TEST(OutputLink, AnEditLinksOnlyFromALinkedChannelToOtherLinkedChannels) {
    struct Case {
        std::initializer_list<int> linked;
        int source;
    };
    for (const Case& c : {Case{{3}, 3}, Case{{1, 5}, 3}, Case{{}, 3}}) {
        LinkRig rig;
        rig.linkChannels(c.linked);
        rig.road.edit(rig.out(c.source, K::Gain), 55, Origin::Drag);
        EXPECT_EQ(rig.writes(), (std::vector<Bytes>{level(15 + c.source, 55)}));
        EXPECT_EQ(rig.image.GetImageByte(315), 80);
        EXPECT_EQ(rig.image.GetImageByte(571), 80);
    }
}

// Mixer levels and polarities, mutes and the Filter-1..3 frequency and Q thumbs never link.
TEST(OutputLink, PerChannelControlsNeverLink) {
    struct Case {
        OutKind kind;
        int unit;
        Origin origin;
    };
    const Case cases[] = {{K::MixerLevel, 0, Origin::Drag}, {K::MixerPolarity, 2, Origin::Click},
                          {K::Mute, -1, Origin::Click},     {K::FilterFreq, 0, Origin::Drag},
                          {K::FilterQ, 2, Origin::Drag}};
    for (const Case& c : cases) {
        LinkRig rig;
        rig.linkChannels({1, 2, 3, 4, 5});
        rig.road.edit(rig.out(3, c.kind, c.unit), 1, c.origin);
        EXPECT_EQ(rig.writes().size(), 1u)
            << rig.table[rig.out(3, c.kind, c.unit)].name << test::FrameLines(rig.writes());
    }
}

// While a copy runs, the click, typed and limiter / delay / gain wheel roads stay on the source;
// the drags, the nodes and the EQ and crossover wheel still link.
TEST(OutputLink, DuringACopyOnlyTheDragAndEqWheelRoadsLink) {
    struct Case {
        const char* road;
        OutKind kind;
        int unit;
        int code;
        Origin origin;
        std::size_t frames;
    };
    const Case cases[] = {
        {"polarity click", K::Polarity, -1, 1, Origin::Click, 1},
        {"band switch click", K::FilterSwitch, 0, 1, Origin::Click, 1},
        {"slope click", K::HpSlope, -1, 4, Origin::Click, 1},
        {"typed filter gain", K::FilterGain, 1, 30, Origin::Typed, 1},
        {"typed high-pass", K::HpFreq, -1, 30, Origin::Typed, 1},
        {"gain wheel", K::Gain, -1, 30, Origin::Wheel, 1},
        {"delay wheel", K::DelayCoarse, -1, 30, Origin::Wheel, 1},
        {"limiter release wheel", K::LimiterRelease, -1, 9, Origin::Wheel, 1},
        {"gain drag", K::Gain, -1, 30, Origin::Drag, 3},
        {"limiter drag", K::LimiterAttack, -1, 9, Origin::Drag, 3},
        {"filter frequency wheel", K::FilterFreq, 4, 30, Origin::Wheel, 3},
        {"high-pass wheel", K::HpFreq, -1, 30, Origin::Wheel, 3},
    };
    for (const Case& c : cases) {
        LinkRig rig;
        rig.linkChannels({1, 3, 5});
        const QScopedValueRollback copy(rig.outputLink.CopyInProgress, true);
        rig.road.edit(rig.out(3, c.kind, c.unit), c.code, c.origin);
        EXPECT_EQ(rig.writes().size(), c.frames) << c.road << test::FrameLines(rig.writes());
        EXPECT_EQ(rig.screen.steps.size(), c.frames == 1 ? 2u : 6u) << c.road;
    }
}

// A linker that goes releases the road only while the road is its own: a second linker that
// took the road over keeps linking.
TEST(OutputLink, OnlyTheRoadsOwnLinkerReleasesIt) {
    LinkRig rig;
    rig.linkChannels({1, 3});
    auto first = std::make_unique<OutputLinker>(rig.road);
    {
        const OutputLinker second{rig.road};
        first.reset();
        rig.road.edit(rig.out(3, K::Gain), 55, Origin::Drag);
        EXPECT_EQ(rig.writes(), (std::vector<Bytes>{level(18, 55), level(16, 55)}));
    }
    // The owner has gone: nothing links, and nothing reaches a linker that is no more.
    rig.road.edit(rig.out(3, K::Gain), 60, Origin::Drag);
    EXPECT_EQ(rig.writes().size(), 3u) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.image.GetImageByte(315), 55);
}

// The device stops answering after CH3's frame: CH1's frame fails and ends the link (the
// link's own release frame follows it), and CH5 still follows on screen, in the image and in
// its cache, without a frame.
TEST(OutputLink, ALinkFailureMidwayLeavesTheLaterChannelsUpdatedWithoutFrames) {
    LinkRig rig{test::echoFirst(1)};
    rig.linkChannels({1, 3, 5});
    rig.road.edit(rig.out(3, K::HpFreq), 60, Origin::Drag);
    EXPECT_TRUE(rig.link.LinkDown);
    ASSERT_EQ(rig.writes().size(), 3u) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.writes()[0], crossover(18, 0, 0, 60, 3));
    EXPECT_EQ(rig.writes()[1], crossover(16, 0, 0, 60, 1));
    EXPECT_EQ(rig.writes()[2][2], 0x0F);
    EXPECT_EQ(rig.image.GetImageByte(561), 60);
    EXPECT_EQ(rig.cache.OutputHighpass[4][1], 60);
    EXPECT_EQ(rig.screen.steps.back(), "graph CH5 high-pass frequency = 60 after 3 frames");
}

}  // namespace
}  // namespace kp
