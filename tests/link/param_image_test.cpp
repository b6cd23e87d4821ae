/*
 * Checks that a fresh ParamImage holds the whole 768-byte start-up image, compared byte for byte
 * against a copy written out here. It also checks that addresses named directly or computed from
 * ImageMap offsets hold their expected defaults, and that a stored byte reads back under any file
 * name. It then checks that fillDefaults restores the defaults and that out-of-range indexes leave
 * the image as it was.
 */
#include <gtest/gtest.h>

#include "link/param_image.h"

namespace kp {
namespace {

// The start-up image written out independently of the builder, as runs of (first byte, values).
std::vector<int> expectedDefaults() {
    std::vector<int> v;
    // put appends a literal run of values and rep appends n copies of one value; the image is
    // built as a sequence of these runs.
    auto put = [&](std::initializer_list<int> l) { v.insert(v.end(), l); };
    auto rep = [&](int value, int n) { v.insert(v.end(), n, value); };
    put({100, 100, 0, 60, 0, 0, 19, 11, 0, 1, 70, 0, 80, 75, 65, 30, 30, 0, 0, 100, 0, 0, 0, 0});
    // Ten five-byte groups whose third byte steps by 8, from 0 to 72.
    for (int b = 0; b < 10; ++b) put({0, 0, 8 * b, 47, 24});
    put({0, 0, 0, 0, 1, 1, 0, 120, 1, 1, 0, 1, 1, 3, 15, 0, 0, 0, 0, 0, 100, 0});
    put({19, 50, 100, 0, 20, 45, 30, 30, 23, 40, 0, 100, 0, 120, 0, 0});
    rep(255, 5);
    put({60, 100, 0});
    for (int b = 0; b < 3; ++b) put({0, 0, 68, 20, 24});
    put({0});
    rep(255, 8);
    put({72, 30, 40, 12, 116, 118, 12, 10});
    rep(0, 8);
    rep(255, 5);
    put({50, 70, 0});
    for (int b = 0; b < 3; ++b) put({0, 0, 68, 20, 24});
    put({0, 255, 255, 255, 0, 50, 0, 100, 0});
    put({0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0, 100, 0, 0, 1, 1, 6, 30, 0, 255, 255});
    // Ten five-byte groups whose third byte steps by 10, from 10 to 100.
    for (int b = 0; b < 10; ++b) put({0, 0, 10 * (b + 1), 47, 24});
    rep(255, 20);
    put({0, 0, 0, 0, 0, 1, 80, 75, 65, 30, 30, 0, 0, 0, 0, 0, 0, 0});
    // Each pass adds 16 + 6 × 5 + 18 = 64 bytes, so the six passes lay down six blocks of
    // identical layout.
    for (int ch = 0; ch < 6; ++ch) {
        put({0, 0, 1, 1, 0, 120, 1, 1, 0, 0, 0, 60, 0, 1, 6, 30});
        for (int f = 0; f < 6; ++f) put({0, 0, 68, 27, 24});
        put({0, 0, 255, 255, 0, 0, 0, 10, 0, 20, 0, 30, 0, 40, 0, 50, 0, 0});
    }
    rep(255, 5);
    put({11, 0, 22, 0, 33, 0, 44, 0, 55, 0, 0});
    rep(255, 5);
    put({12, 0, 34, 0, 56, 0, 78, 0, 99, 0, 0});
    put({0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 100, 255, 255, 255, 0});
    // Sixteen consecutive character codes, from '0' through '?'.
    for (int c = '0'; c <= '?'; ++c) v.push_back(c);
    rep(0, 16);
    return v;
}

TEST(ParamImageTest, StartsWithTheWholeDefaultImage) {
    const auto expected = expectedDefaults();
    // The size assertion stops the test before the loop could index past a short vector.
    ASSERT_EQ(expected.size(), 768u);
    ParamImage image;
    // The streamed index names every mismatching byte.
    for (int i = 0; i < 768; ++i) EXPECT_EQ(image.GetImageByte(i), expected[i]) << "byte " << i;
}

TEST(ParamImageTest, NamedDefaultsAndKeyShiftBytes) {
    ParamImage image;
    // Literal addresses are mixed with ones computed from ImageMap block offsets, so a shifted
    // offset fails here even when the full-image test passes.
    struct Case { int index; int value; } cases[] = {
        {0, 100}, {95, 0}, {731, 100}, {736, 48},
        {624, 0}, {625, 0}, {626, 1}, {627, 1},
        {ImageMap::outputBlock(5) + ImageMap::kOutMixer0 + 8, 50},
        {ImageMap::kAux2Mixer0 + 6, 78},
    };
    for (const auto& c : cases) EXPECT_EQ(image.GetImageByte(c.index), c.value) << c.index;
}

TEST(ParamImageTest, StoresBytesAndIgnoresTheFileName) {
    ParamImage image;
    image.SetImageByte(500, 0xAB);
    EXPECT_EQ(image.GetImageByte(500), 0xAB);
    // The file-name overload returns the same stored byte whatever name it is given.
    EXPECT_EQ(image.GetImageByte(ParamImage::ImageFileName, 500), 0xAB);
    EXPECT_EQ(image.GetImageByte(QStringLiteral("other.bin"), 500), 0xAB);
    // fillDefaults must undo the earlier SetImageByte and bring back the whole default image.
    image.fillDefaults();
    EXPECT_EQ(image.bytes(), ParamImage::defaults());
}

TEST(ParamImageDeathTest, OutOfRangeIndexNeverTouchesMemory) {
    ParamImage image;
    const auto before = image.bytes();
    // Debug builds stop at the assertion; release builds ignore the call.
    EXPECT_DEBUG_DEATH(image.SetImageByte(768, 1), "out of range");
    EXPECT_DEBUG_DEATH(image.SetImageByte(-1, 1), "out of range");
    EXPECT_DEBUG_DEATH((void)image.GetImageByte(100000), "out of range");
    // In debug builds the dying calls run in a death-test child process, and in release builds
    // they return without effect, so the image is unchanged either way.
    EXPECT_EQ(image.bytes(), before);
}

}  // namespace
}  // namespace kp
