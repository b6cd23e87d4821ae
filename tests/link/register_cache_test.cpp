/*
 * Checks that RegisterCache::loadFromImage copies each parameter group's bytes from the image
 * addresses the test lists, in group order. Group slots that no image byte feeds must stay 0. The
 * five output channels share one layout, repeated every 64 bytes.
 */
#include "link/register_cache.h"

#include <gtest/gtest.h>

#include "link/param_image.h"

namespace kp {
namespace {

// A negative sentinel rather than an address; expectGroup reads no image byte for it and expects
// the group byte to be 0.
constexpr int kUnloaded = -1;  // a group byte that no image byte feeds

// An image whose every byte differs from its neighbours, so a wrong address shows.
ParamImage patternImage() {
    // Adjacent bytes differ by 7, so reading a neighbouring address gives a different value and
    // fails.
    ParamImage image;
    for (int i = 0; i < 768; ++i)
        image.SetImageByte(i, static_cast<std::uint8_t>((i * 7 + 3) % 256));
    return image;
}

template <std::size_t N>
void expectGroup(const std::array<std::uint8_t, N>& group, const ParamImage& image,
                 const std::array<int, N>& addresses, int offset = 0) {
    for (std::size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(testing::Message() << "group byte " << i);
        // An offset is added to every listed address, so one address list serves each output
        // channel's copy of the layout.
        if (addresses[i] == kUnloaded)
            EXPECT_EQ(group[i], 0);
        else
            EXPECT_EQ(group[i], image.GetImageByte(addresses[i] + offset));
    }
}

// Every group mirrors the image bytes the byte map names, in group order.
TEST(RegisterCache, LoadsEveryGroupFromItsImageBytes) {
    const ParamImage image = patternImage();
    RegisterCache cache;
    cache.loadFromImage(image);

    for (int b = 0; b < 10; ++b) {
        SCOPED_TRACE(testing::Message() << "input band " << b);
        // Band b starts 5 bytes after band b − 1; for b = 2 the mic band reads 34, 36, 37, 38, and
        // its second group byte stays 0.
        const int m = 24 + 5 * b, u = 216 + 5 * b;
        expectGroup(cache.MicPeq[b], image, {m, kUnloaded, m + 2, m + 3, m + 4});
        expectGroup(cache.MusicPeq[b], image, {u, kUnloaded, u + 2, u + 3, u + 4});
    }
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(testing::Message() << "pre-EQ band " << b);
        const int e = 120 + 5 * b, r = 168 + 5 * b;
        expectGroup(cache.EchoPreEq[b], image, {e, kUnloaded, e + 2, e + 3, e + 4});
        expectGroup(cache.ReverbPreEq[b], image, {r, kUnloaded, r + 2, r + 3, r + 4});
    }
    expectGroup(cache.MicHighpass, image, {79, 77, 78});
    expectGroup(cache.MicLowpass, image, {83, 81, 82});
    expectGroup(cache.MicNoiseGate, image, {4, 7, 5, 6});
    expectGroup(cache.MusicNoiseGate, image, {196, 199, 197, 198});
    expectGroup(cache.MicExciter, image, {11, 16, 15, 12, 13, 14});
    expectGroup(cache.MusicExciter, image, {291, 296, 295, 292, 293, 294});
    // The compressor's last group byte has no image source.
    expectGroup(cache.MicCompressor, image, {84, 88, 87, 85, 86, 89, kUnloaded});
    expectGroup(cache.MusicCompressor, image, {208, 212, 211, 209, 210, 213, kUnloaded});
    expectGroup(cache.Feedback, image, {8, 9, 10});
    // Each mixer group takes one interleaved half of its addresses first and the other half after;
    // the Aux2 group leaves out 715 and 716.
    expectGroup(cache.Aux1Mixer, image, {693, 695, 697, 699, 694, 696, 698, 700});
    expectGroup(cache.Aux2Mixer, image, {709, 711, 713, 717, 710, 712, 714, 718});

    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(testing::Message() << "CH" << k + 1);
        // Channel k's block sits 64 × k bytes on, so CH3 (k = 2) reads its addresses shifted by
        // 128.
        const int o = 64 * k;
        for (int f = 0; f < 5; ++f) {
            SCOPED_TRACE(testing::Message() << "Filter-" << f + 1);
            const int a = 320 + 5 * f;
            // Only Filter-1 and Filter-3 load a type byte; for example CH2 Filter-2 reads 389,
            // then 0 for the type, then 391, 392 and 393.
            const int type = (f == 0 || f == 2) ? a + 1 : kUnloaded;
            expectGroup(cache.OutputFilter[k][f], image, {a, type, a + 2, a + 3, a + 4}, o);
        }
        expectGroup(cache.OutputHighpass[k], image, {307, 305, 306}, o);
        expectGroup(cache.OutputLowpass[k], image, {311, 309, 310}, o);
        expectGroup(cache.OutputLimiter[k], image, {316, 319, 317, 318}, o);
        expectGroup(cache.OutputMixer[k], image, {357, 359, 361, 363, 365, 358, 360, 362, 364, 366},
                    o);
        expectGroup(cache.OutputDelay[k], image, {355, 356}, o);
    }
}

}  // namespace
}  // namespace kp
