#include <gtest/gtest.h>

#include <random>

#include "params/road_rules.h"
#include "support/frame_lines.h"
#include "tests/presets/refresh_rig.h"

namespace kp {
namespace {

using test::Bytes;
using test::frame;
using test::RefreshRig;

// An image unlike the defaults in every section, with every byte inside its range.
void nonDefaultImage(RefreshRig& rig) {
    for (int a : {0, 1, 19, 731, 3, 94, 721, 188, 190, 723, 195, 206, 725}) rig.set(a, 37);
    for (int c = 0; c < 5; ++c) {
        const int b = 304 + 64 * c;
        rig.set(b + 1, 10 + c), rig.set(b + 2, 3), rig.set(b + 3, 1);   // high-pass
        rig.set(b + 11, 60 + c), rig.set(b + 12, 1), rig.set(b + 13, 30);  // gain, limiter
        rig.set(b + 51, 100), rig.set(b + 52, 40);                         // delay
        rig.set(b + 18, 90), rig.set(b + 17, 1), rig.set(b + 47, 1);
    }
    for (int b = 0; b < 10; ++b) rig.set(24 + 5 * b, 1), rig.set(218 + 5 * b, 100);
    rig.set(22, 1), rig.set(192, 3), rig.set(8, 1), rig.set(735, 0), rig.set(431, 1);
}

// The refresh builds no frame at all, leaves the image as it found it, and puts sends and the
// output links back as they were.
TEST(RefreshScreenFromImage, SendsNothingAndKeepsTheImage) {
    RefreshRig rig;
    nonDefaultImage(rig);
    const ParamImage::Bytes before = rig.image.bytes();
    rig.core.state.OutputLinked = {false, true, false, true, false};
    std::vector<bool> suppressed, linked;
    struct Watch final : EditView {
        std::function<void()> seen;
        void showParam(ParamId, int, Origin) override { seen(); }
        void redrawGraph(ParamId, int, Origin) override {}
    } watch;
    watch.seen = [&] {
        suppressed.push_back(rig.link.SendsSuppressed);
        for (bool l : rig.core.state.OutputLinked) linked.push_back(l);
    };
    rig.core.road.addView(&watch);

    rig.refresh.RefreshScreenFromImage();

    EXPECT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.image.bytes(), before);
    EXPECT_FALSE(rig.link.SendsSuppressed);
    EXPECT_EQ(rig.core.state.OutputLinked, (std::array<bool, 5>{false, true, false, true, false}));
    EXPECT_EQ(rig.loadersDone, 2);
    ASSERT_FALSE(suppressed.empty());
    EXPECT_EQ(std::count(suppressed.begin(), suppressed.end(), false), 0);
    EXPECT_EQ(std::count(linked.begin(), linked.end(), true), 0) << "a link was set during it";
    for (const auto& s : rig.view.shown) EXPECT_EQ(s.origin, Origin::Refresh);
    // Every parameter the screen was given ends showing its image byte; the pink-noise level,
    // in no image, the level a switch-on sends.
    for (const auto& [id, code] : rig.view.last) {
        const int image = rig.core.table[id].image;
        EXPECT_EQ(code, image < 0 ? rig.core.road.code(id) : rig.byte(image))
            << rig.core.table[id].name;
    }
    EXPECT_EQ(rig.view.editsOf(rig.core.table.PinkNoiseLevel()), 1);
    EXPECT_GT(rig.view.last.size(), 400u);
}

// One parameter of each display rule at both ends of its range, as the boxes show it after a
// refresh; bytes past a table show the nearest entry and are kept as they are.
TEST(RefreshScreenFromImage, EveryControlShowsItsByte) {
    struct Row {
        int address, byte;
        const char* text;
    };
    const Row rows[] = {
        {27, 0, "0.3"},       {32, 197, "20.0"},    // Q
        {28, 0, "-12.0"},     {33, 48, "12.0"},     {38, 24, "0.0"},  // gain
        {26, 0, "20"},        {31, 120, "20000"},   {41, 69, "1062"},  // FreqTable
        {6, 0, "0.1"},        {198, 27, "2.8"},     // gate release
        {16, 0, "-30"},       {88, 30, "0"},        // exciter and compressor thresholds
        {87, 0, "20"},        {211, 6, "1"},        // ratio
        {319, 0, "-15"},      {383, 15, "0"},       {447, 30, "15"},  // limiter threshold
        {5, 0, "1"},          {85, 37, "480"},      // attack
        {7, 0, " OFF "},      {199, 26, "-65.0"},   // gate threshold
        {17, 0, "70"},        {297, 27, "300"},     // LoBoost tables
        {96, 19, "190"},      {145, 200, "200"},    // echo delay, pre-delay
        {0, 0, "0"},          {731, 100, "100"},    // levels
        {192, 3, "Coaxial"},  {9, 1, "Type B"},
        {46, 200, "20000"},   {209, 99, "480"},     // past the tables
    };
    RefreshRig rig;
    for (const Row& r : rows) rig.set(r.address, r.byte);
    rig.refresh.RefreshScreenFromImage();
    for (const Row& r : rows) {
        SCOPED_TRACE(rig.core.table[rig.at(r.address)].name);
        EXPECT_EQ(rig.view.textOf(rig.at(r.address)), QString::fromLatin1(r.text));
        EXPECT_EQ(rig.byte(r.address), r.byte);
    }
    EXPECT_EQ(rig.core.cache.MicPeq[4][2], 200) << "the byte past the table is kept";
}

TEST(RefreshScreenFromImage, DelayTexts) {
    RefreshRig rig;
    rig.set(355, 110), rig.set(356, 47);  // CH1
    rig.set(419, 0), rig.set(420, 0);     // CH2
    rig.set(483, 10), rig.set(484, 5);    // CH3
    rig.refresh.RefreshScreenFromImage();
    const LookupTables& t = rig.view.tables;
    auto ms = [&](int c) {
        return DelayMsText(rig.view.last.at(rig.at(355 + 64 * c)),
                           rig.view.last.at(rig.at(356 + 64 * c)), t);
    };
    auto metres = [&](int c) {
        return DelayMetresText(rig.view.last.at(rig.at(355 + 64 * c)),
                               rig.view.last.at(rig.at(356 + 64 * c)), t);
    };
    EXPECT_EQ(ms(0), "110.979");
    EXPECT_EQ(metres(0), "38.066");
    EXPECT_EQ(ms(1), "0.000");
    EXPECT_EQ(metres(1), "0.000");
    EXPECT_EQ(ms(2), "10.105");
    EXPECT_EQ(metres(2), "3.466");
}

// Mute all: muted, the channel bytes are not read; un-muted, each channel follows its byte
// (written back as 1 for any non-zero byte), applied twice; any other byte shows all muted, as
// 1 does, and is kept as it is.
TEST(RefreshScreenFromImage, MuteAllAndChannelMutes) {
    struct Case {
        int muteAll;
        std::array<int, 5> channels;
        std::array<bool, 5> active;
        std::array<int, 5> after;
        int channelEdits;
    };
    const Case cases[] = {
        {1, {0, 2, 1, 0, 5}, {false, false, false, false, false}, {0, 2, 1, 0, 5}, 0},
        {0, {0, 2, 1, 0, 5}, {true, false, false, true, false}, {0, 1, 1, 0, 1}, 2},
        {7, {0, 2, 1, 0, 5}, {false, false, false, false, false}, {0, 2, 1, 0, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.muteAll);
        RefreshRig rig;
        rig.set(735, c.muteAll);
        for (int k = 0; k < 5; ++k) rig.set(367 + 64 * k, c.channels[k]);
        rig.refresh.RefreshScreenFromImage();
        EXPECT_EQ(rig.core.state.ChannelActive, c.active);
        EXPECT_EQ(rig.view.editsOf(rig.at(735)), 1);
        EXPECT_EQ(rig.view.last[rig.at(735)], c.muteAll == 0 ? 0 : 1);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(rig.byte(367 + 64 * k), c.after[k]) << "CH" << k + 1;
            EXPECT_EQ(rig.view.editsOf(rig.at(367 + 64 * k)), c.channelEdits) << "CH" << k + 1;
        }
        EXPECT_EQ(rig.byte(735), c.muteAll);
    }
}

// Bytes that name no state or option show the nearest one on the controls, once, and stay as
// they are in the image; where the parameter rides in a group, the group takes the byte. A
// section apply sends nothing for them.
TEST(RefreshScreenFromImage, BytesOfNoOptionShowTheNearest) {
    RefreshRig rig;
    struct Case {
        int address, byte, shown;
    };
    const Case cases[] = {
        {321, 2, 1},    // CH1 Filter-1 type: high shelf, which Filter-1 does not offer; low shelf
        {331, 1, 0},    // CH1 Filter-3 type: low shelf; of peaking (0) and high shelf (2) the lower
        {78, 0, 1},     // microphone high-pass slope: "-12dB/oct Butterworth"
        {82, 4, 5},     // microphone low-pass slope: "-24dB/oct Butterworth"
        {24, 255, 1},   // microphone band 1 switch: off
        {358, 2, 1},    // CH1 mixer MIC polarity: inverted
        {370, 9, 8},    // CH2 high-pass slope
        {120, 255, 1},  // echo pre-EQ band 1 switch
        {192, 7, 3},    // music source: "Coaxial"
    };
    for (const Case& c : cases) rig.set(c.address, c.byte);
    rig.refresh.RefreshScreenFromImage();

    for (const Case& c : cases) {
        EXPECT_EQ(rig.view.editsOf(rig.at(c.address)), 1) << c.address;
        EXPECT_EQ(rig.view.last[rig.at(c.address)], c.shown) << c.address;
        EXPECT_EQ(rig.byte(c.address), c.byte) << c.address;
    }
    EXPECT_EQ(rig.core.cache.OutputFilter[0][0][1], 2);
    EXPECT_EQ(rig.core.cache.MicHighpass[2], 0);
    EXPECT_EQ(rig.core.cache.MicPeq[0][0], 255);
    EXPECT_EQ(rig.core.cache.OutputHighpass[1][2], 9);
    // In a section apply a byte that names a state is clicked and sent; one that names none is
    // only shown.
    for (int mute : {1, 255}) {
        RefreshRig apply;
        apply.set(95, mute);  // the microphone mute
        apply.refresh.ApplyMicSection();
        int muteFrames = 0;
        for (const Bytes& f : apply.writes()) muteFrames += f[2] == CmdMute;
        EXPECT_EQ(muteFrames, mute == 1 ? 1 : 0) << mute;
        EXPECT_EQ(apply.view.last[apply.at(95)], 1) << mute;
        EXPECT_EQ(apply.byte(95), mute);
    }
}

// After a refresh every group holds the image: one limiter threshold drag sends the image's
// bypass, attack and release, and one band edit carries the image's band type.
TEST(RefreshScreenFromImage, FillsTheRegisterCache) {
    RefreshRig rig;
    rig.set(444, 1), rig.set(445, 30), rig.set(446, 20), rig.set(447, 10);  // CH3 limiter
    rig.set(35, 2);  // microphone band 3 type
    rig.refresh.RefreshScreenFromImage();
    ASSERT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());

    rig.core.road.edit(rig.at(447), 25, Origin::Drag);
    rig.core.road.edit(rig.at(38), 30, Origin::Drag);
    const std::vector<Bytes> expected{
        frame(0x0C, {18, 1, 0, 1, 30, 20, 25}),
        frame(0x05, {0, 2, rig.byte(34), 2, rig.byte(36), rig.byte(37), 30}),
    };
    EXPECT_EQ(rig.writes(), expected);
}

// Old committed output texts do not come back over the image's texts: the output caches are
// empty while the output pages are set, and hold the boxes' new texts afterwards, every slot
// from its own box.
TEST(RefreshScreenFromImage, TextSnapshots) {
    RefreshRig rig;
    SavedTexts& saved = rig.core.state.savedTexts;
    saved.SavedOutputFreqTexts.fill("old");
    saved.SavedOutputQTexts.fill("old");
    saved.SavedMicFreqTexts.fill("old");
    for (int box = 0; box <= 101; ++box)
        rig.boxes.texts[{Ctl::TxtOutput, box}] = QString::number(box);
    rig.boxes.texts[{Ctl::TxtPEQMIC, 30}] = "hp";
    rig.boxes.texts[{Ctl::TxtPEQMIC, 41}] = "lp";
    rig.boxes.texts[{Ctl::TxtEffect, 25}] = "rev";
    bool emptyDuringOutputs = true;
    struct Watch final : EditView {
        std::function<void(ParamId)> seen;
        void showParam(ParamId id, int, Origin) override { seen(id); }
        void redrawGraph(ParamId, int, Origin) override {}
    } watch;
    watch.seen = [&](ParamId id) {
        const Param& p = rig.core.table[id];
        if (p.out == OutKind::FilterSwitch)
            for (const QString& t : saved.SavedOutputFreqTexts)
                emptyDuringOutputs = emptyDuringOutputs && t.isEmpty();
        if (p.group == Group::MicHighpass)
            emptyDuringOutputs = emptyDuringOutputs && saved.SavedMicFreqTexts[10].isEmpty();
    };
    rig.core.road.addView(&watch);

    rig.refresh.RefreshScreenFromImage();

    EXPECT_TRUE(emptyDuringOutputs);
    // Slots: CHn Filter-1..3 at 3n..3n+2; Filter-4/5 of CH6 at 18/19 .. CH1 at 28/29;
    // crossovers of CHn at 30+2n and 31+2n.
    EXPECT_EQ(saved.SavedOutputFreqTexts[0], "1");
    EXPECT_EQ(saved.SavedOutputQTexts[4], "16");
    EXPECT_EQ(saved.SavedOutputGainTexts[17], "64");
    EXPECT_EQ(saved.SavedOutputFreqTexts[18], "66");
    EXPECT_EQ(saved.SavedOutputQTexts[28], "97");
    EXPECT_EQ(saved.SavedOutputGainTexts[29], "101");
    EXPECT_EQ(saved.SavedOutputFreqTexts[30], "0");
    EXPECT_EQ(saved.SavedOutputFreqTexts[31], "10");
    EXPECT_EQ(saved.SavedOutputFreqTexts[41], "65");
    for (const QString& t : saved.SavedOutputFreqTexts) EXPECT_NE(t, "old");
    for (const QString& t : saved.SavedOutputQTexts) EXPECT_NE(t, "old");
    EXPECT_EQ(saved.SavedMicFreqTexts[10], "hp");
    EXPECT_EQ(saved.SavedMicFreqTexts[11], "lp");
    EXPECT_EQ(saved.SavedEffectFreqTexts[3], "rev");
}

// Random images, every byte 0..255: the refresh and the three applies read no table past its
// end (the sanitizers watch every lookup the screen makes), always run to their last step,
// and the refresh sends nothing and hands the window back.
TEST(RefreshScreenFromImage, RandomImagesRunToTheEnd) {
    RefreshRig rig;
    std::mt19937 random(20);
    std::uniform_int_distribution<int> byte(0, 255);
    int loaders = 0;
    for (int round = 0; round < 60; ++round) {
        for (int a = 0; a < 768; ++a) rig.set(a, byte(random));
        const ParamImage::Bytes image = rig.image.bytes();
        const std::size_t framesBefore = rig.writes().size();
        rig.refresh.RefreshScreenFromImage();
        loaders += 2;
        ASSERT_EQ(rig.writes().size(), framesBefore)
            << "round " << round << test::FrameLines(rig.writes(), framesBefore);
        ASSERT_EQ(rig.loadersDone, loaders);
        ASSERT_FALSE(rig.link.SendsSuppressed);
        // Only the channel mutes are written back normalised.
        for (int a = 0; a < 768; ++a) {
            if (a >= 367 && a <= 623 && (a - 367) % 64 == 0) continue;
            ASSERT_EQ(rig.byte(a), image[a]) << "byte " << a << ", round " << round;
        }

        rig.refresh.ApplyMicSection();
        rig.refresh.ApplyEffectsSection();
        rig.refresh.ApplyMusicSection();
    }
    EXPECT_EQ(rig.refresh.failedSteps(), 0);
    EXPECT_FALSE(rig.link.LinkDown);
    EXPECT_GT(rig.writes().size(), 0u) << test::FrameLines(rig.writes());
}

}  // namespace
}  // namespace kp
