// The output copy over the road on a fake port: the frames of one copy in order, what reaches
// the destination's image, what is left alone, and the refusals.
#include <gtest/gtest.h>

#include "link/param_image.h"
#include "outlink/copy_by_rows.h"
#include "outlink/link_rig.h"
#include "outlink/output_copy.h"
#include "support/frame_lines.h"

namespace kp::test {
namespace {

constexpr int kCh1 = 304, kCh2 = 368;
constexpr int kSectionCh2 = 17;

// CH1 made unlike the rig's other channels in every copied setting, with a hidden high-pass
// slope, both shelf types, one band off, the PEQ and high-pass blocks bypassed, muted,
// inverted; its mixer bytes and Filter-2 type byte must not travel.
struct CopyRig : LinkRig {
    CopyRig() {
        auto set = [&](int offset, int value) {
            image.SetImageByte(kCh1 + offset, static_cast<std::uint8_t>(value));
        };
        set(1, 12), set(2, 7), set(3, 1);   // high-pass 12, slope 7, bypassed
        set(5, 90), set(6, 3), set(7, 0);   // low-pass
        set(9, 1);                          // polarity inverted
        set(11, 70);                        // gain
        set(12, 1), set(13, 9), set(14, 7), set(15, 20);  // limiter bypassed
        for (int f = 0; f < 5; ++f) {
            set(16 + 5 * f, f == 1 ? 1 : 0);
            set(18 + 5 * f, 50 + f);
            set(19 + 5 * f, 30 + f);
            set(20 + 5 * f, 10 + 2 * f);
        }
        set(17, 1);  // Filter-1 low shelf
        set(22, 1);  // Filter-2's type byte: not a setting of the channel
        set(27, 2);  // Filter-3 high shelf
        set(47, 1);  // PEQ block bypassed
        set(51, 33), set(52, 30);  // delay 33 ms + fine step 30
        for (int m = 53; m <= 62; ++m) set(m, 77);
        set(63, 1);  // muted
        cache.loadFromImage(image);
    }
    OutputCopy copy{road};
};

TEST(OutputCopy, ChannelOneOntoTwoSendsEachSettingOnceInTheCopysOrder) {
    CopyRig rig;
    rig.linkChannels({2, 3});  // the destination's link partner stays as it is
    const auto before = rig.image.bytes();
    ASSERT_EQ(rig.copy.CopyOutputChannel(0, 1), CopyResult::Copied);

    const int s = kSectionCh2;
    const int type[5] = {1, 0, 2, 0, 0};
    std::vector<Bytes> expected{
        crossover(s, 0, 0, 12, 2), crossover(s, 1, 0, 90, 2),  // frequencies
        crossover(s, 0, 0, 12, 7), crossover(s, 1, 0, 90, 3),  // slopes
        peqBand(s, 0, 0, 1, 41, 21, 24), peqBand(s, 2, 0, 2, 41, 21, 24),  // shelf types
    };
    for (int f = 0; f < 5; ++f) expected.push_back(peqBand(s, f, 0, type[f], 50 + f, 21, 24));
    for (int f = 0; f < 5; ++f) expected.push_back(peqBand(s, f, 0, type[f], 50 + f, 30 + f, 24));
    for (int f = 0; f < 5; ++f)
        expected.push_back(peqBand(s, f, 0, type[f], 50 + f, 30 + f, 10 + 2 * f));
    for (int f = 0; f < 5; ++f)
        expected.push_back(peqBand(s, f, f == 1 ? 1 : 0, type[f], 50 + f, 30 + f, 10 + 2 * f));
    const std::vector<Bytes> tail{
        limiter(s, 0, 6, 4, 20), limiter(s, 0, 9, 4, 20), limiter(s, 0, 9, 7, 20),
        delay(s, 33, 30),  // the fine part rides with the coarse one
        level(s, 70),
        frame(0x09, {s, 0, 0, 0, 0, 0, 1}),  // mute
        crossover(s, 0, 1, 12, 7), crossover(s, 1, 0, 90, 3), peqActive(s, 1),
        limiter(s, 1, 9, 7, 20),
        phase(s, 1),
    };
    expected.insert(expected.end(), tail.begin(), tail.end());
    ASSERT_EQ(expected.size(), 37u);
    EXPECT_EQ(rig.writes(), expected);

    EXPECT_EQ(CopyMisses(rig.table, before, before, rig.image.bytes(), 0, 1),
              std::vector<std::string>{});
    EXPECT_FALSE(rig.outputLink.CopyInProgress);
}

// Every setting the channel's rows hold reaches the destination, each one unlike it before.
TEST(OutputCopy, EveryRowOfTheChannelReachesTheDestination) {
    for (const auto& [s, d] : {std::pair{0, 1}, std::pair{4, 2}}) {
        CopyRig rig;
        MakeUnlike(rig.table, rig.image, s, d);
        rig.cache.loadFromImage(rig.image);
        const auto before = rig.image.bytes();
        ASSERT_EQ(rig.copy.CopyOutputChannel(s, d), CopyResult::Copied);
        EXPECT_EQ(CopyMisses(rig.table, before, before, rig.image.bytes(), s, d),
                  std::vector<std::string>{})
            << s << " onto " << d;
    }
}

TEST(OutputCopy, TheDestinationTakesTheSourcesMuteWhateverItWas) {
    for (int sourceMuted : {0, 1}) {
        for (int destMuted : {0, 1}) {
            CopyRig rig;
            rig.image.SetImageByte(kCh1 + ImageMap::kOutMute, static_cast<std::uint8_t>(sourceMuted));
            rig.image.SetImageByte(kCh2 + ImageMap::kOutMute, static_cast<std::uint8_t>(destMuted));
            rig.copy.CopyOutputChannel(0, 1);
            EXPECT_EQ(rig.image.GetImageByte(kCh2 + ImageMap::kOutMute), sourceMuted)
                << sourceMuted << destMuted;
            EXPECT_EQ(rig.outputLink.ChannelActive[1], sourceMuted == 0);
        }
    }
}

TEST(OutputCopy, SlopesTypesAndPolaritiesThatNoOptionShowsAreNotClicked) {
    CopyRig rig;
    rig.image.SetImageByte(kCh1 + 2, 0);   // no high-pass slope option lit
    rig.image.SetImageByte(kCh1 + 17, 2);  // Filter-1 offers no high shelf
    rig.image.SetImageByte(kCh1 + 9, 5);   // neither polarity button lit
    rig.copy.CopyOutputChannel(0, 1);
    EXPECT_EQ(rig.image.GetImageByte(kCh2 + 2), 2);   // the destination's own slope
    EXPECT_EQ(rig.image.GetImageByte(kCh2 + 17), 0);  // its own Filter-1 type
    EXPECT_EQ(rig.image.GetImageByte(kCh2 + 9), 0);   // and its own polarity
    CopyRig plain;
    plain.copy.CopyOutputChannel(0, 1);
    // No slope, Filter-1 type or polarity frame; every other setting still goes out.
    EXPECT_EQ(rig.writes().size() + 3, plain.writes().size())
        << test::FrameDiff(rig.writes(), plain.writes());
}

TEST(OutputCopy, SameChannelOutsideChannelsAndDemoAreRefused) {
    struct Case {
        int s, d;
        bool demo;
        CopyResult result;
    };
    const Case cases[] = {
        {2, 2, false, CopyResult::SameChannel}, {0, 5, false, CopyResult::NoChannel},
        {-1, 1, false, CopyResult::NoChannel},  {0, 1, true, CopyResult::Demo},
    };
    for (const Case& c : cases) {
        CopyRig rig;
        OutputCopy copy{rig.road, [&c] { return c.demo; }};
        const auto before = rig.image.bytes();
        EXPECT_EQ(copy.CopyOutputChannel(c.s, c.d), c.result) << c.s << " " << c.d;
        EXPECT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());
        EXPECT_EQ(rig.image.bytes(), before);
    }
}

}  // namespace
}  // namespace kp::test
