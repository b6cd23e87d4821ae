/*
 * Checks that each CacheSenders routine turns a box or fader index into one filter or band, writes
 * the value into one byte of that cached group and sends the whole group as one frame. Each test
 * builds a fresh SenderRig, seeds its cache from the rig's image, calls a routine through a member
 * pointer taken from a table and compares the cache and the rig's recorded writes. Indexes outside
 * a routine's own list, and values that do not fit, must leave both the writes and the cache
 * unchanged. For gain faders, a hook on the output link must be called after the source frame, and
 * only for a linked channel.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/sender_rig.h"

namespace kp {
namespace {

using test::Bytes;
using test::frame;
using test::SenderRig;

using ItemRoutine = void (CacheSenders::*)(int, int);
using FaderRoutine = void (CacheSenders::*)(int, int, int);

// A band record's frame: CmdPeqBand, section, band, then the five group bytes.
Bytes bandFrame(int section, int band, const BandGroup& g) {
    // Compares whole frames, so a wrong section, band or any group byte fails the test. Output
    // channels use section 15 + channel, so CH1 is 16 and CH5 is 20.
    return frame(CmdPeqBand, {section, band, g[0], g[1], g[2], g[3], g[4]});
}

// Does a linear search of the five indexes. The probing loops use it to skip a routine's own
// indexes, so that only foreign indexes are tried.
bool contains(const std::array<int, 5>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// One row per routine: slot is the BandGroup byte the routine writes (2 frequency, 3 Q, 4 gain),
// and items[f] is the box index for Filter-(f + 1).
struct FilterFieldRoutine {
    const char* name;
    ItemRoutine routine;
    int channel;
    int slot;                  // band record byte set
    std::array<int, 5> items;  // Filter-1..5
};

// Fifteen rows, five channels by three fields. Within a channel, the Q and gain lists are the
// frequency list shifted by 1 and 2. For example, CH1 Filter-4 is box 96 for frequency, 97 for Q
// and 98 for gain.
const FilterFieldRoutine kFilterFieldRoutines[] = {
    {"Ch1Freq", &CacheSenders::SendOutputCh1FilterFreq, 1, 2, {1, 4, 7, 96, 99}},
    {"Ch1Q", &CacheSenders::SendOutputCh1FilterQ, 1, 3, {2, 5, 8, 97, 100}},
    {"Ch1Gain", &CacheSenders::SendOutputCh1FilterGain, 1, 4, {3, 6, 9, 98, 101}},
    {"Ch2Freq", &CacheSenders::SendOutputCh2FilterFreq, 2, 2, {12, 15, 18, 90, 93}},
    {"Ch2Q", &CacheSenders::SendOutputCh2FilterQ, 2, 3, {13, 16, 19, 91, 94}},
    {"Ch2Gain", &CacheSenders::SendOutputCh2FilterGain, 2, 4, {14, 17, 20, 92, 95}},
    {"Ch3Freq", &CacheSenders::SendOutputCh3FilterFreq, 3, 2, {23, 26, 29, 84, 87}},
    {"Ch3Q", &CacheSenders::SendOutputCh3FilterQ, 3, 3, {24, 27, 30, 85, 88}},
    {"Ch3Gain", &CacheSenders::SendOutputCh3FilterGain, 3, 4, {25, 28, 31, 86, 89}},
    {"Ch4Freq", &CacheSenders::SendOutputCh4FilterFreq, 4, 2, {34, 37, 40, 78, 81}},
    {"Ch4Q", &CacheSenders::SendOutputCh4FilterQ, 4, 3, {35, 38, 41, 79, 82}},
    {"Ch4Gain", &CacheSenders::SendOutputCh4FilterGain, 4, 4, {36, 39, 42, 80, 83}},
    {"Ch5Freq", &CacheSenders::SendOutputCh5FilterFreq, 5, 2, {45, 48, 51, 72, 75}},
    {"Ch5Q", &CacheSenders::SendOutputCh5FilterQ, 5, 3, {46, 49, 52, 73, 76}},
    {"Ch5Gain", &CacheSenders::SendOutputCh5FilterGain, 5, 4, {47, 50, 53, 74, 77}},
};

// Each routine sets its byte of the right filter group and sends that group to its channel;
// every other box index sends nothing.
TEST(CacheSendersOutputFilter, ItemTablesOfAllFifteenRoutines) {
    // Each row gets its own rig, so the write count always starts at zero and earlier rows cannot
    // leave a frame behind.
    for (const auto& r : kFilterFieldRoutines) {
        SCOPED_TRACE(r.name);
        SenderRig rig;
        // Seeds every output filter with the default record {0, 0, 68, 27, 24}, which the expected
        // groups below are built from.
        rig.cache.loadFromImage(rig.image);
        for (int f = 0; f < 5; ++f) {
            // Values 30..34 differ per filter, so a write that lands in the wrong filter shows up
            // as a wrong byte.
            const int value = 30 + f;
            (rig.cacheSenders.*r.routine)(r.items[f], value);
            // Each call touches a different filter, so only this filter's slot has moved off the
            // default.
            BandGroup expected{0, 0, 68, 27, 24};  // the default filter record
            expected[r.slot] = static_cast<std::uint8_t>(value);
            // Channels in the table are 1-based, while the cache's OutputFilter rows are 0-based.
            EXPECT_EQ(rig.cache.OutputFilter[r.channel - 1][f], expected) << "Filter-" << f + 1;
            // Stops this row at once if a frame is missing or extra, because back() would then
            // compare the wrong frame.
            ASSERT_EQ(rig.writes().size(), static_cast<std::size_t>(f + 1));
            EXPECT_EQ(rig.writes().back(), bandFrame(15 + r.channel, f, expected));
        }
        // Tries every index from -1 to 110, which covers all indexes in the table (the largest is
        // 101), except this routine's own five.
        for (int item = -1; item <= 110; ++item)
            if (!contains(r.items, item)) (rig.cacheSenders.*r.routine)(item, 9);
        // The five frames from the loop above must be the only ones.
        EXPECT_EQ(rig.writes().size(), 5u) << "an item outside the routine's list sent a frame";
    }
}

// Box 85 is CH3's fourth Q box, so the frame carries section 18 (15 + 3) and band 3. The value 27
// equals the default Q, and the frame is still sent.
TEST(CacheSendersOutputFilter, Ch3QOfFilter4) {
    SenderRig rig;
    rig.cache.loadFromImage(rig.image);
    rig.cacheSenders.SendOutputCh3FilterQ(85, 27);
    EXPECT_EQ(rig.writes(), std::vector<Bytes>{frame(0x05, {18, 3, 0, 0, 68, 27, 24})});

    // Box 13 is CH2 Filter-1's Q box, so the frequency routine must ignore it.
    rig.cacheSenders.SendOutputCh2FilterFreq(13, 50);  // a Q box, not a frequency box
    rig.cacheSenders.SendOutputCh3FilterQ(85, 256);    // does not fit the byte
    EXPECT_EQ(rig.writes().size(), 1u);
    // Neither refused call changed the cache: CH3 Filter-4 Q stays 27 and CH2 Filter-1 frequency
    // stays 68.
    EXPECT_EQ(rig.cache.OutputFilter[2][3][CacheSlot::kBandQ], 27);
    EXPECT_EQ(rig.cache.OutputFilter[1][0][CacheSlot::kBandFreq], 68);
}

// One row per gain-fader routine. faders[f] is the fader index for Filter-(f + 1).
struct GainFaderRoutine {
    FaderRoutine routine;
    int channel;
    std::array<int, 5> faders;  // Filter-1..5
};

// Within each list the fader indexes step by 3. CH1 runs 218, 221, 224, then 32, 35 for Filter-4
// and Filter-5.
const GainFaderRoutine kGainFaderRoutines[] = {
    {&CacheSenders::SendOutputCh1FilterGainFader, 1, {218, 221, 224, 32, 35}},
    {&CacheSenders::SendOutputCh2FilterGainFader, 2, {227, 230, 233, 26, 29}},
    {&CacheSenders::SendOutputCh3FilterGainFader, 3, {236, 239, 242, 20, 23}},
    {&CacheSenders::SendOutputCh4FilterGainFader, 4, {245, 248, 251, 14, 17}},
    {&CacheSenders::SendOutputCh5FilterGainFader, 5, {254, 257, 260, 8, 11}},
};

// Records one call to the output link's hook. writesBefore shows whether the hook ran after the
// source frame.
struct DispatchCall {
    int fader, gainBox, step;
    std::size_t writesBefore;  // frames written when the link took over
    // The defaulted comparison lets EXPECT_EQ compare whole vectors of calls.
    bool operator==(const DispatchCall&) const = default;
};

// The fader sets GainCode 48 - step and sends the source channel's frame, whatever the link
// state; only then, and only while its channel is linked, the output link takes over.
TEST(CacheSendersGainFader, FaderTablesAndTheHandOffToTheOutputLink) {
    for (const auto& r : kGainFaderRoutines) {
        for (bool linked : {false, true}) {
            SCOPED_TRACE(testing::Message() << "CH" << r.channel << (linked ? " linked" : ""));
            SenderRig rig;
            rig.cache.loadFromImage(rig.image);
            // Every other channel is marked linked, so only this channel's own flag can decide
            // whether the hook runs.
            rig.outputLink.OutputLinked.fill(true);
            rig.outputLink.OutputLinked[r.channel - 1] = linked;
            std::vector<DispatchCall> calls;
            // The lambda captures rig by reference, so it reads the write count at the moment of
            // the call.
            rig.outputLink.DispatchPeqGainFaderLink = [&](int fader, int box, int step) {
                calls.push_back({fader, box, step, rig.writes().size()});
            };
            std::vector<DispatchCall> expectedCalls;
            for (int f = 0; f < 5; ++f) {
                // Steps 0, 10, 20, 30 and 40 give GainCodes 48, 38, 28, 18 and 8.
                const int step = 10 * f;
                (rig.cacheSenders.*r.routine)(r.faders[f], step, 500 + f);
                const BandGroup expected{0, 0, 68, 27, static_cast<std::uint8_t>(48 - step)};
                EXPECT_EQ(rig.cache.OutputFilter[r.channel - 1][f], expected);
                ASSERT_EQ(rig.writes().size(), static_cast<std::size_t>(f + 1));
                EXPECT_EQ(rig.writes().back(), bandFrame(15 + r.channel, f, expected));
                if (linked)
                    expectedCalls.push_back({r.faders[f], 500 + f, step, rig.writes().size()});
            }
            // Covers -1..300, past the largest fader index, 260.
            for (int fader = -1; fader <= 300; ++fader)
                if (!contains(r.faders, fader)) (rig.cacheSenders.*r.routine)(fader, 0, 1);
            (rig.cacheSenders.*r.routine)(r.faders[0], 49, 1);
            (rig.cacheSenders.*r.routine)(r.faders[0], -1, 1);
            // Steps 49 and -1 would give GainCodes -1 and 49, outside 0..48, so they add no frame
            // and no hook call.
            EXPECT_EQ(rig.writes().size(), 5u);
            EXPECT_EQ(calls, expectedCalls);
        }
    }
}

// Fader 11 is CH5 Filter-5. Step 0 gives GainCode 48, and the frame carries section 20 and band 4.
// With the hook left empty, a linked channel still yields only the source frame.
TEST(CacheSendersGainFader, Ch5Filter5AtTheTopWithoutALinkHook) {
    for (bool linked : {false, true}) {
        SenderRig rig;
        rig.cache.loadFromImage(rig.image);
        rig.outputLink.OutputLinked[4] = linked;  // no hook filled in: the source frame alone
        rig.cacheSenders.SendOutputCh5FilterGainFader(11, 0, 77);
        EXPECT_EQ(rig.writes(), std::vector<Bytes>{frame(0x05, {20, 4, 0, 0, 68, 27, 48})});
    }
}

// firstItem is the index of band 0. Band b sits at firstItem + 3b, for ten bands.
struct InputPeqRoutine {
    const char* name;
    ItemRoutine routine;
    int section;
    int slot;
    int firstItem;  // band b at firstItem + 3b
};

// Microphone indexes start at 77, 78 and 79; music indexes at 0, 1 and 2. For example, music gain
// for band 9 is 2 + 27 = 29.
const InputPeqRoutine kInputPeqRoutines[] = {
    {"MicFreq", &CacheSenders::SendMicPeqFreq, SectionMic, 2, 77},
    {"MicQ", &CacheSenders::SendMicPeqQ, SectionMic, 3, 78},
    {"MicGain", &CacheSenders::SendMicPeqGain, SectionMic, 4, 79},
    {"MusicFreq", &CacheSenders::SendMusicPeqFreq, SectionMusic, 2, 0},
    {"MusicQ", &CacheSenders::SendMusicPeqQ, SectionMusic, 3, 1},
    {"MusicGain", &CacheSenders::SendMusicPeqGain, SectionMusic, 4, 2},
};

// Each call uses a distinct value 100 + b, so a write to the wrong band shows up.
TEST(CacheSendersInputPeq, ItemTablesOfAllSixRoutines) {
    for (const auto& r : kInputPeqRoutines) {
        SCOPED_TRACE(r.name);
        SenderRig rig;
        rig.cache.loadFromImage(rig.image);
        const bool music = r.section == SectionMusic;
        for (int b = 0; b < 10; ++b) {
            const int value = 100 + b;
            (rig.cacheSenders.*r.routine)(r.firstItem + 3 * b, value);
            // default band records: microphone frequency 8b, music 10(b + 1); Q 47, 0 dB
            BandGroup expected{0, 0, static_cast<std::uint8_t>(music ? 10 * (b + 1) : 8 * b), 47,
                               24};
            // Only the routine's own slot moves off the band's default record.
            expected[r.slot] = static_cast<std::uint8_t>(value);
            // Chooses the cache array that matches the row's section.
            EXPECT_EQ(music ? rig.cache.MusicPeq[b] : rig.cache.MicPeq[b], expected)
                << "band " << b;
            ASSERT_EQ(rig.writes().size(), static_cast<std::size_t>(b + 1));
            EXPECT_EQ(rig.writes().back(), bandFrame(r.section, b, expected));
        }
        // Tries every index from -1 to 130 that is not one of the routine's ten.
        for (int item = -1; item <= 130; ++item) {
            // Rejects an index that lies below firstItem, is not on a step of 3, or falls beyond
            // band 9. For microphone frequency, 107 gives rel 30, which is band 10.
            const int rel = item - r.firstItem;
            if (rel < 0 || rel % 3 != 0 || rel / 3 > 9) (rig.cacheSenders.*r.routine)(item, 5);
        }
        (rig.cacheSenders.*r.routine)(r.firstItem, -1);
        EXPECT_EQ(rig.writes().size(), 10u);
    }
}

// Index 29 is (29 - 2) / 3 = band 9. Its default music frequency is 10 × (9 + 1) = 100, and Q
// stays 47.
TEST(CacheSendersInputPeq, MusicGainItem29IsBand9) {
    SenderRig rig;
    rig.cache.loadFromImage(rig.image);
    rig.cacheSenders.SendMusicPeqGain(29, 30);
    EXPECT_EQ(rig.writes(), std::vector<Bytes>{frame(0x05, {2, 9, 0, 0, 100, 47, 30})});
}

// No loadFromImage here. Each channel's fine byte is set to 40 + n, so the test can see that a
// coarse edit keeps it.
TEST(CacheSendersDelay, CoarseDelayBoxesOfCh1ToCh5) {
    SenderRig rig;
    for (int n = 1; n <= 5; ++n) rig.cache.OutputDelay[n - 1][CacheSlot::kDelayFine] = 40 + n;
    // Boxes 34..38 are CH1..CH5. Each frame carries section 15 + n, then the coarse and fine
    // bytes.
    for (int item = 34; item <= 38; ++item) {
        const int n = item - 33;
        rig.cacheSenders.SendOutputDelayCoarse(item, 100 + n);
        EXPECT_EQ(rig.cache.OutputDelay[n - 1], (DelayGroup{static_cast<std::uint8_t>(100 + n),
                                                            static_cast<std::uint8_t>(40 + n)}));
        EXPECT_EQ(rig.writes().back(), frame(0x02, {15 + n, 0, 0, 0, 0, 100 + n, 40 + n}));
    }
    // 33 and 39 lie just outside the box range, and 256 does not fit a byte, so none of these
    // three calls sends a frame.
    rig.cacheSenders.SendOutputDelayCoarse(33, 10);
    rig.cacheSenders.SendOutputDelayCoarse(39, 10);
    rig.cacheSenders.SendOutputDelayCoarse(38, 256);
    EXPECT_EQ(rig.writes().size(), 5u);
    // The refused 256 leaves CH5's coarse byte at the 105 written in the loop.
    EXPECT_EQ(rig.cache.OutputDelay[4][CacheSlot::kDelayMs], 105);
}

}  // namespace
}  // namespace kp
