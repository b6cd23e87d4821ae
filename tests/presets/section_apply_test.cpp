#include <gtest/gtest.h>

#include "support/frame_lines.h"
#include "tests/presets/refresh_rig.h"

namespace kp {
namespace {

using test::Bytes;
using test::frame;
using test::RefreshRig;

// Commands and sections as the device protocol numbers them.
constexpr int kLevel = 0x01, kDelay = 0x02, kPhase = 0x03, kCrossover = 0x04, kPeqBand = 0x05,
              kPeqActive = 0x06, kCompressor = 0x07, kMute = 0x09, kDynamics = 0x0C,
              kEffectParam = 0x20, kMusicSetting = 0x30, kMicSetting = 0x40,
              kStartGain = 0x4F;
constexpr int kMic = 0, kEffect = 1, kMusic = 2;

void setAll(RefreshRig& rig, std::initializer_list<std::pair<int, int>> bytes) {
    for (const auto& [address, value] : bytes) rig.set(address, value);
}

void expectFrames(const std::vector<Bytes>& sent, const std::vector<Bytes>& expected) {
    ASSERT_EQ(sent.size(), expected.size()) << test::FrameDiff(sent, expected);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sent[i], expected[i]) << "frame " << i + 1;
}

// The microphone section of a recalled slot, applied over a register cache that held zeros:
// every frame of the apply in order, each carrying its block as it stands at that moment.
TEST(ApplyMicSection, SendsTheEightyThreeFramesInOrder) {
    RefreshRig rig;
    setAll(rig, {{22, 1}, {0, 11}, {1, 12}, {19, 13}, {8, 1}, {9, 1}, {10, 55}, {95, 1}, {74, 0},
                 {77, 40}, {78, 5}, {79, 0}, {81, 100}, {82, 1}, {83, 1},
                 {4, 0}, {7, 9}, {5, 21}, {6, 22},
                 {11, 1}, {16, 25}, {15, 15}, {12, 60}, {17, 7}, {13, 70}, {14, 80},
                 {84, 0}, {88, 28}, {87, 2}, {85, 33}, {86, 17}, {89, 44},
                 {3, 90}, {721, 85}, {94, 60}});  // a gain above the maximum gain is kept
    for (int b = 0; b < 10; ++b)
        setAll(rig, {{24 + 5 * b, b % 2}, {25 + 5 * b, b % 3}, {26 + 5 * b, 10 + b},
                     {27 + 5 * b, 20 + b}, {28 + 5 * b, 30 + b}});

    rig.refresh.ApplyMicSection();

    std::vector<Bytes> e{
        frame(kPhase, {kMic, 0, 0, 0, 0, 0, 1}),
        frame(kMicSetting, {2, 0, 0, 0, 0, 0, 11}),
        frame(kMicSetting, {3, 0, 0, 0, 0, 0, 12}),
        frame(kMicSetting, {4, 0, 0, 0, 0, 0, 13}),
        // feedback: bypass, then type, then intensity join the group
        frame(kMicSetting, {0, 0, 0, 0, 1, 0, 0}),
        frame(kMicSetting, {0, 0, 0, 0, 1, 1, 0}),
        frame(kMicSetting, {0, 0, 0, 0, 1, 1, 55}),
        frame(kMute, {kMic, 0, 0, 0, 0, 0, 1}),
        frame(kPeqActive, {kMic, 0, 0, 0, 0, 0, 0}),
    };
    // Band switches first, with the previous type, frequency, Q and gain.
    for (int b = 0; b < 10; ++b) e.push_back(frame(kPeqBand, {kMic, b, b % 2, 0, 0, 0, 0}));
    // Then frequency, Q, gain one by one, the type still the previous one.
    for (int b = 0; b < 10; ++b) {
        e.push_back(frame(kPeqBand, {kMic, b, b % 2, 0, 10 + b, 0, 0}));
        e.push_back(frame(kPeqBand, {kMic, b, b % 2, 0, 10 + b, 20 + b, 0}));
        e.push_back(frame(kPeqBand, {kMic, b, b % 2, 0, 10 + b, 20 + b, 30 + b}));
    }
    // High-pass and low-pass four times each: frequency, slope, switch, once more.
    for (const Bytes& f : {frame(kCrossover, {kMic, 0, 0, 0, 0, 40, 0}),
                           frame(kCrossover, {kMic, 0, 0, 0, 0, 40, 5}),
                           frame(kCrossover, {kMic, 0, 0, 0, 0, 40, 5}),
                           frame(kCrossover, {kMic, 0, 0, 0, 0, 40, 5}),
                           frame(kCrossover, {kMic, 1, 0, 0, 0, 100, 0}),
                           frame(kCrossover, {kMic, 1, 0, 0, 0, 100, 1}),
                           frame(kCrossover, {kMic, 1, 1, 0, 0, 100, 1}),
                           frame(kCrossover, {kMic, 1, 1, 0, 0, 100, 1}),
                           // gate: b6 bypass, b7 attack, b8 release, b9 threshold
                           frame(kDynamics, {kMic, 0, 0, 0, 0, 0, 0}),
                           frame(kDynamics, {kMic, 0, 0, 0, 0, 0, 9}),
                           frame(kDynamics, {kMic, 0, 0, 0, 21, 0, 9}),
                           frame(kDynamics, {kMic, 0, 0, 0, 21, 22, 9}),
                           // exciter: b4 Hi Thre., b5 Lo Thre., b6 Hi Enh., b7 split,
                           // b8 bypass, b9 Lo Enh.; the LoBoost between split and Lo Enh.
                           frame(kMicSetting, {1, 0, 0, 0, 0, 1, 0}),
                           frame(kMicSetting, {1, 25, 0, 0, 0, 1, 0}),
                           frame(kMicSetting, {1, 25, 15, 0, 0, 1, 0}),
                           frame(kMicSetting, {1, 25, 15, 0, 60, 1, 0}),
                           frame(kMicSetting, {5, 0, 0, 0, 0, 0, 7}),
                           frame(kMicSetting, {1, 25, 15, 0, 60, 1, 70}),
                           frame(kMicSetting, {1, 25, 15, 80, 60, 1, 70}),
                           // compressor, two frames a value: b6 bypass, b8 ratio, b9 threshold;
                           // then b7 attack, b8 release, b9 knee
                           frame(kCompressor, {kMic, 0, 0, 0, 0, 0, 0}),
                           frame(kCompressor, {kMic, 1, 0, 0, 0, 0, 0}),
                           frame(kCompressor, {kMic, 0, 0, 0, 0, 0, 28}),
                           frame(kCompressor, {kMic, 1, 0, 0, 0, 0, 0}),
                           frame(kCompressor, {kMic, 0, 0, 0, 0, 2, 28}),
                           frame(kCompressor, {kMic, 1, 0, 0, 0, 0, 0}),
                           frame(kCompressor, {kMic, 0, 0, 0, 0, 2, 28}),
                           frame(kCompressor, {kMic, 1, 0, 0, 33, 0, 0}),
                           frame(kCompressor, {kMic, 0, 0, 0, 0, 2, 28}),
                           frame(kCompressor, {kMic, 1, 0, 0, 33, 17, 0}),
                           frame(kCompressor, {kMic, 0, 0, 0, 0, 2, 28}),
                           frame(kCompressor, {kMic, 1, 0, 0, 33, 17, 44}),
                           frame(kLevel, {kMic, 0, 0, 0, 0, 0, 90}),
                           frame(kStartGain, {kMic, 0, 0, 0, 0, 0, 85}),
                           frame(kLevel, {kMic, 1, 0, 0, 0, 0, 60})})
        e.push_back(f);
    ASSERT_EQ(e.size(), 83u);
    expectFrames(rig.writes(), e);

    // The image's band types entered the groups after the band's frames.
    for (int b = 0; b < 10; ++b) EXPECT_EQ(rig.core.cache.MicPeq[b][1], b % 3) << "band " << b;
}

// A band bypass byte that names no state: its switch shows the nearest state (off) but is not
// clicked and sends nothing, yet the byte rides in the band's three value frames.
TEST(ApplyMicSection, BandBypassOfNoStateSendsNoSwitchFrame) {
    RefreshRig rig;
    rig.set(24 + 5 * 3, 255);
    rig.refresh.ApplyMicSection();

    EXPECT_EQ(rig.writes().size(), 82u) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.view.editsOf(rig.at(24 + 5 * 3)), 1);
    EXPECT_EQ(rig.view.last[rig.at(24 + 5 * 3)], 1);
    int band3 = 0;
    for (const Bytes& f : rig.writes())
        if (f[2] == kPeqBand && f[3] == kMic && f[4] == 3) {
            ++band3;
            EXPECT_EQ(f[5], 255);
        }
    EXPECT_EQ(band3, 3);
}

TEST(ApplyEffectsSection, SendsTheFortyEightFramesInOrder) {
    RefreshRig rig;
    setAll(rig, {{117, 40}, {118, 41}, {119, 1}, {165, 42}, {166, 43}, {167, 0},
                 {188, 90}, {723, 80}, {190, 70},  // a gain above the maximum gain is kept
                 {96, 19}, {97, 50}, {108, 30}, {109, 100}, {135, 0},
                 {144, 11}, {145, 150}, {146, 33}, {151, 44}, {149, 100}, {150, 10},
                 {147, 90}, {148, 20}, {183, 1}, {191, 1}});
    constexpr int kBypass[6] = {0, 1, 0, 1, 0, 1};
    for (int b = 0; b < 3; ++b) {
        const int echo = 120 + 5 * b, reverb = 168 + 5 * b;
        setAll(rig, {{echo, kBypass[b]}, {echo + 1, 1 + b % 2}, {echo + 2, 50 + b},
                     {echo + 3, 60 + b}, {echo + 4, 20 + b}});
        setAll(rig, {{reverb, kBypass[3 + b]}, {reverb + 1, 2}, {reverb + 2, 73 + b},
                     {reverb + 3, 83 + b}, {reverb + 4, 43 + b}});
    }

    rig.refresh.ApplyEffectsSection();

    auto echo = [](int p, int v) { return frame(kEffectParam, {0, p, 0, 0, 0, 0, v}); };
    auto reverb = [](int p, int v) { return frame(kEffectParam, {1, p, 0, 0, 0, 0, v}); };
    std::vector<Bytes> e{
        echo(21, 40), echo(22, 41), echo(23, 1), reverb(21, 42), reverb(22, 43), reverb(23, 0),
        frame(kLevel, {kEffect, 0, 0, 0, 0, 0, 90}),
        frame(kStartGain, {kEffect, 0, 0, 0, 0, 0, 80}),
        frame(kLevel, {kEffect, 1, 0, 0, 0, 0, 70}),
        echo(0, 19), echo(1, 50), echo(12, 30), echo(13, 100),
        frame(kPeqActive, {kEffect, 0, 0, 0, 0, 0, 0}),
    };
    // Pre-EQ bands: the switch frame with the previous values, then one value at a time; the
    // type byte always 0.
    auto bands = [&e](int first, int freq, int q, int gain, const int* bypass) {
        for (int b = first; b < first + 3; ++b)
            e.push_back(frame(kPeqBand, {kEffect, b, bypass[b], 0, 0, 0, 0}));
        for (int b = first; b < first + 3; ++b) {
            const int k = b - first;
            e.push_back(frame(kPeqBand, {kEffect, b, bypass[b], 0, freq + k, 0, 0}));
            e.push_back(frame(kPeqBand, {kEffect, b, bypass[b], 0, freq + k, q + k, 0}));
            e.push_back(frame(kPeqBand, {kEffect, b, bypass[b], 0, freq + k, q + k, gain + k}));
        }
    };
    bands(0, 50, 60, 20, kBypass);
    for (const Bytes& f : {reverb(0, 11), reverb(1, 150), reverb(2, 33), reverb(7, 44),
                           reverb(5, 100), reverb(6, 10), reverb(3, 90), reverb(4, 20),
                           frame(kPeqActive, {kEffect, 1, 0, 0, 0, 0, 1})})
        e.push_back(f);
    bands(3, 73, 83, 43, kBypass);
    e.push_back(frame(kMute, {kEffect, 0, 0, 0, 0, 0, 1}));
    ASSERT_EQ(e.size(), 48u);
    expectFrames(rig.writes(), e);
}

TEST(ApplyMusicSection, SendsTheSixtyNineFramesInOrder) {
    RefreshRig rig;
    setAll(rig, {{192, 2}, {207, 0}, {303, 0},
                 {291, 0}, {296, 30}, {295, 0}, {292, 90}, {297, 27}, {293, 100}, {294, 1},
                 {196, 1}, {199, 26}, {197, 37}, {198, 27},
                 {208, 1}, {212, 30}, {211, 6}, {209, 37}, {210, 27}, {213, 100},
                 {195, 100}, {725, 0}, {206, 50}});
    for (int b = 0; b < 10; ++b)
        setAll(rig, {{216 + 5 * b, (b + 1) % 2}, {217 + 5 * b, b % 3}, {218 + 5 * b, 5 + b},
                     {219 + 5 * b, 100 + b}, {220 + 5 * b, b}});
    // Mixer bytes of the music recall are never applied.
    rig.set(357, 33);
    rig.set(358, 1);

    rig.refresh.ApplyMusicSection();

    std::vector<Bytes> e{
        frame(kMusicSetting, {2, 0, 0, 0, 0, 0, 2}),
        frame(kMute, {kMusic, 0, 0, 0, 0, 0, 0}),
        frame(kPeqActive, {kMusic, 0, 0, 0, 0, 0, 0}),
    };
    for (int b = 0; b < 10; ++b)
        e.push_back(frame(kPeqBand, {kMusic, b, (b + 1) % 2, 0, 0, 0, 0}));
    for (int b = 0; b < 10; ++b) {
        const int bypass = (b + 1) % 2;
        e.push_back(frame(kPeqBand, {kMusic, b, bypass, 0, 5 + b, 0, 0}));
        e.push_back(frame(kPeqBand, {kMusic, b, bypass, 0, 5 + b, 100 + b, 0}));
        e.push_back(frame(kPeqBand, {kMusic, b, bypass, 0, 5 + b, 100 + b, b}));
    }
    for (const Bytes& f : {
             // exciter in the microphone exciter's byte order, LoBoost between split and Lo Enh.
             frame(kMusicSetting, {3, 0, 0, 0, 0, 0, 0}),
             frame(kMusicSetting, {3, 30, 0, 0, 0, 0, 0}),
             frame(kMusicSetting, {3, 30, 0, 0, 0, 0, 0}),
             frame(kMusicSetting, {3, 30, 0, 0, 90, 0, 0}),
             frame(kMusicSetting, {4, 0, 0, 0, 0, 0, 27}),
             frame(kMusicSetting, {3, 30, 0, 0, 90, 0, 100}),
             frame(kMusicSetting, {3, 30, 0, 1, 90, 0, 100}),
             frame(kDynamics, {kMusic, 0, 0, 1, 0, 0, 0}),
             frame(kDynamics, {kMusic, 0, 0, 1, 0, 0, 26}),
             frame(kDynamics, {kMusic, 0, 0, 1, 37, 0, 26}),
             frame(kDynamics, {kMusic, 0, 0, 1, 37, 27, 26}),
             frame(kCompressor, {kMusic, 0, 0, 1, 0, 0, 0}),
             frame(kCompressor, {kMusic, 1, 0, 0, 0, 0, 0}),
             frame(kCompressor, {kMusic, 0, 0, 1, 0, 0, 30}),
             frame(kCompressor, {kMusic, 1, 0, 0, 0, 0, 0}),
             frame(kCompressor, {kMusic, 0, 0, 1, 0, 6, 30}),
             frame(kCompressor, {kMusic, 1, 0, 0, 0, 0, 0}),
             frame(kCompressor, {kMusic, 0, 0, 1, 0, 6, 30}),
             frame(kCompressor, {kMusic, 1, 0, 0, 37, 0, 0}),
             frame(kCompressor, {kMusic, 0, 0, 1, 0, 6, 30}),
             frame(kCompressor, {kMusic, 1, 0, 0, 37, 27, 0}),
             frame(kCompressor, {kMusic, 0, 0, 1, 0, 6, 30}),
             frame(kCompressor, {kMusic, 1, 0, 0, 37, 27, 100}),
             frame(kLevel, {kMusic, 0, 0, 0, 0, 0, 100}),
             frame(kStartGain, {kMusic, 0, 0, 0, 0, 0, 0}),
             frame(kLevel, {kMusic, 1, 0, 0, 0, 0, 50})})
        e.push_back(f);
    ASSERT_EQ(e.size(), 69u);
    expectFrames(rig.writes(), e);
    EXPECT_EQ(rig.core.cache.OutputMixer[0][0], 0) << "a mixer level reached the cache";
}

// A speaker slot with different values on every channel, applied over a cache that held zeros.
struct SpeakerSlot {
    static int block(int c) { return 304 + 64 * c; }
    static int filterType(int f) { return f == 0 ? 1 : f == 2 ? 2 : 0; }
    static int freq(int c, int f) { return 40 + 10 * f + c; }
    static int q(int f) { return 50 + f; }
    static int gain(int c, int f) { return 24 + f + c; }
    static int bandBypass(int c, int f) { return (f + c) % 2; }
    static int peqBlock(int c) { return c == 2 ? 1 : 0; }

    static void fill(RefreshRig& rig, int muteAll) {
        for (int c = 0; c < 5; ++c) {
            const int b = block(c);
            setAll(rig, {{b + 15, 10 + c}, {b + 13, 20 + c}, {b + 14, 5 + c}, {b + 9, c % 2},
                         {b + 12, 1}, {b + 3, 1}, {b + 1, 30 + c}, {b + 2, 2 + c},
                         {b + 7, 0}, {b + 5, 100 + c}, {b + 6, 8 - c}, {b + 47, peqBlock(c)},
                         {b + 11, 70 + c}, {b + 51, 10 * c + 1}, {b + 52, c + 3},
                         {b + 63, c % 2}});
            for (int f = 0; f < 5; ++f)
                setAll(rig, {{b + 16 + 5 * f, bandBypass(c, f)}, {b + 17 + 5 * f, filterType(f)},
                             {b + 18 + 5 * f, freq(c, f)}, {b + 19 + 5 * f, q(f)},
                             {b + 20 + 5 * f, gain(c, f)}});
            // Filter-2, -4 and -5 type bytes are neither shown nor sent.
            setAll(rig, {{b + 22, 1}, {b + 32, 1}, {b + 37, 1}});
            // Mixer bytes stay with the whole-screen refresh.
            setAll(rig, {{b + 53, 44}, {b + 54, 1}});
        }
        setAll(rig, {{624, 9}, {625, 1}, {731, 80}, {735, muteAll}});
    }

    // The frames the apply sends, in order: each carries its group as it stands at that step.
    static std::vector<Bytes> frames(int muteAll) {
        std::vector<Bytes> e;
        for (int c = 0; c < 5; ++c) {
            const int s = 16 + c;
            // limiter: b4 = 1, b6..b9 = bypass, attack, release, threshold
            e.push_back(frame(kDynamics, {s, 1, 0, 0, 0, 0, 10 + c}));
            e.push_back(frame(kDynamics, {s, 1, 0, 0, 20 + c, 0, 10 + c}));
            e.push_back(frame(kDynamics, {s, 1, 0, 0, 20 + c, 5 + c, 10 + c}));
            e.push_back(frame(kPhase, {s, 0, 0, 0, 0, 0, c % 2}));
            e.push_back(frame(kDynamics, {s, 1, 0, 1, 20 + c, 5 + c, 10 + c}));
            // crossovers: b5 bypass, b8 frequency, b9 slope
            e.push_back(frame(kCrossover, {s, 0, 1, 0, 0, 0, 0}));
            e.push_back(frame(kCrossover, {s, 0, 1, 0, 0, 30 + c, 0}));
            e.push_back(frame(kCrossover, {s, 0, 1, 0, 0, 30 + c, 2 + c}));
            e.push_back(frame(kCrossover, {s, 1, 0, 0, 0, 0, 0}));
            e.push_back(frame(kCrossover, {s, 1, 0, 0, 0, 100 + c, 0}));
            e.push_back(frame(kCrossover, {s, 1, 0, 0, 0, 100 + c, 8 - c}));
            e.push_back(frame(kPeqActive, {s, 0, 0, 0, 0, 0, peqBlock(c)}));
            // filter types with the earlier band bypass, then frequency, Q, gain one by one
            e.push_back(frame(kPeqBand, {s, 0, 0, 1, 0, 0, 0}));
            e.push_back(frame(kPeqBand, {s, 2, 0, 2, 0, 0, 0}));
            for (int f = 0; f < 5; ++f) {
                const int t = filterType(f);
                e.push_back(frame(kPeqBand, {s, f, 0, t, freq(c, f), 0, 0}));
                e.push_back(frame(kPeqBand, {s, f, 0, t, freq(c, f), q(f), 0}));
                e.push_back(frame(kPeqBand, {s, f, 0, t, freq(c, f), q(f), gain(c, f)}));
            }
        }
        for (int c = 0; c < 5; ++c) e.push_back(frame(kLevel, {16 + c, 0, 0, 0, 0, 0, 70 + c}));
        auto band = [&e](int c, int f) {
            e.push_back(frame(kPeqBand, {16 + c, f, bandBypass(c, f), filterType(f), freq(c, f),
                                         q(f), gain(c, f)}));
        };
        for (int k = 0; k < 15; ++k) band(k / 3, k % 3);
        for (int c = 4; c >= 0; --c) {
            band(c, 3);
            band(c, 4);
        }
        // delay: b8 coarse, b9 fine, one frame a channel
        for (int c = 0; c < 5; ++c)
            e.push_back(frame(kDelay, {16 + c, 0, 0, 0, 0, 10 * c + 1, c + 3}));
        e.push_back(frame(kLevel, {255, 0, 0, 0, 0, 0, 80}));
        e.push_back(frame(kMute, {255, 0, 0, 0, 0, 0, muteAll}));
        if (muteAll == 0)
            for (int twice = 0; twice < 2; ++twice)
                for (int c = 0; c < 5; ++c)
                    e.push_back(frame(kMute, {16 + c, 0, 0, 0, 0, 0, c % 2}));
        return e;
    }
};

TEST(ApplyOutputSection, SendsTheFramesOfEveryChannelThenGainsSwitchesDelaysAndMutes) {
    for (int muteAll : {0, 1}) {
        SCOPED_TRACE(muteAll ? "mute all on" : "mute all off");
        RefreshRig rig;
        SpeakerSlot::fill(rig, muteAll);
        rig.refresh.ApplyOutputSection();

        const std::vector<Bytes> e = SpeakerSlot::frames(muteAll);
        ASSERT_EQ(e.size(), muteAll ? 182u : 192u);
        expectFrames(rig.writes(), e);
        // Bytes the apply leaves alone stay as the recall wrote them.
        EXPECT_EQ(rig.byte(304 + 53), 44);
        EXPECT_EQ(rig.byte(624), 9);
        EXPECT_EQ(rig.core.cache.OutputMixer[0][0], 0) << "a mixer level reached the cache";
    }
}

// Bytes that name no state: no switch or option is clicked (each shows its nearest state), the
// raw byte rides in the group's later frames of the apply. No later frame of its crossover
// follows a slope, so a slope of no option goes out at its own step.
TEST(ApplyOutputSection, BytesOfNoStateClickNothingAndRideInTheGroup) {
    RefreshRig rig;
    SpeakerSlot::fill(rig, 0);
    rig.set(304 + 3, 7);    // CH1 high-pass bypass
    rig.set(304 + 6, 0);    // CH1 low-pass slope
    rig.set(304 + 17, 5);   // CH1 Filter-1 type
    rig.set(304 + 9, 9);    // CH1 polarity
    rig.set(735, 3);        // mute all
    rig.core.cache.OutputLowpass[0][CacheSlot::kPassSlope] = 4;  // the device's earlier slope
    rig.refresh.ApplyOutputSection();

    const auto& w = rig.writes();
    // 192 less the high-pass switch, the Filter-1 type, the polarity and the eleven mutes.
    EXPECT_EQ(w.size(), 192u - 3 - 11) << test::FrameLines(w);
    EXPECT_EQ(rig.view.editsOf(rig.at(304 + 9)), 1);
    EXPECT_EQ(rig.view.last[rig.at(304 + 9)], 1);
    EXPECT_EQ(rig.view.last[rig.at(304 + 6)], 1) << "the nearest slope shown";
    std::vector<int> lpSlopes;
    int hp = 0, filter1 = 0;
    for (const Bytes& f : w) {
        if (f[2] == kCrossover && f[3] == 16 && f[4] == 1) lpSlopes.push_back(f[9]);
        if (f[2] == kCrossover && f[3] == 16 && f[4] == 0) {
            ++hp;
            EXPECT_EQ(f[5], 7);
        }
        if (f[2] == kPeqBand && f[3] == 16 && f[4] == 0) {
            ++filter1;
            EXPECT_EQ(f[6], 5);
        }
        EXPECT_NE(f[2], kMute);
    }
    EXPECT_EQ(hp, 2) << "frequency and slope";
    EXPECT_EQ(lpSlopes, (std::vector<int>{4, 4, 0})) << "switch, frequency, then the slope";
    EXPECT_EQ(filter1, 4) << "frequency, Q, gain and band switch";
}

// A device that stops answering half way: the apply still puts every parameter on the screen
// and sends nothing after the failure.
TEST(ApplyMusicSection, LinkFailureStopsTheFramesNotTheScreen) {
    RefreshRig rig{test::echoFirst(5)};
    rig.refresh.ApplyMusicSection();

    EXPECT_TRUE(rig.link.LinkDown);
    // Five echoed, the sixth unanswered; then only the failure's release frame.
    ASSERT_EQ(rig.writes().size(), 7u) << test::FrameLines(rig.writes());
    EXPECT_EQ(rig.writes().back()[2], 0x0F);
    EXPECT_EQ(rig.view.editsOf(rig.at(206)), 1) << "max gain, the last step, was not shown";
    EXPECT_EQ(rig.refresh.failedSteps(), 0);
}

}  // namespace
}  // namespace kp
