// The check that keeps foreign bytes from the device: every byte a parameter uses against the
// top of its parameter's range.
#include <gtest/gtest.h>

#include <map>

#include "link/param_image.h"
#include "params/param_table.h"
#include "params/range_check.h"

namespace kp {
namespace {

// The top of each encoding as the device's byte map gives it, written out by hand.
const std::map<Codec, int> kTopOfEncoding{
    {Codec::Level, 100},        {Codec::Switch, 1},         {Codec::Polarity, 1},
    {Codec::Freq, 120},         {Codec::Q, 197},            {Codec::Gain, 48},
    {Codec::GateThreshold, 26}, {Codec::Attack, 37},        {Codec::Release, 27},
    {Codec::Ratio, 6},          {Codec::DynThreshold, 30},  {Codec::LimiterThreshold, 30},
    {Codec::MicLoBoost, 23},    {Codec::MusicLoBoost, 27},  {Codec::EchoDelay, 68},
    {Codec::Percent, 100},      {Codec::Millis, 200},       {Codec::DelayCoarse, 110},
    {Codec::DelayFine, 47},     {Codec::MusicSource, 3},    {Codec::FeedbackType, 1},
    {Codec::KeyShiftKey, 24},   {Codec::OnOff, 1},          {Codec::SilenceTime, 12},
    {Codec::SilenceThreshold, 25},
};

// Slopes and filter types depend on where they stand: the microphone filters take codes 1 and
// 5, the output crossovers 1..8; Filter-1 is low shelf (1) or peaking, Filter-3 high shelf (2).
int topOf(const Param& p) {
    if (p.codec == Codec::Slope) return p.section == Section::Mic ? 5 : 8;
    if (p.codec == Codec::FilterType) return p.unit == 0 ? 1 : 2;
    return kTopOfEncoding.at(p.codec);
}

std::span<const std::uint8_t> all(const ParamImage::Bytes& b) { return {b.data(), b.size()}; }

TEST(RangeCheck, EveryRowEndsWhereTheByteMapSays) {
    const ParamTable table;
    for (const Param& p : table.rows()) {
        if (p.image < 0) continue;
        EXPECT_EQ(p.max, topOf(p)) << p.name;
    }
}

// Each row's top passes and one more is refused at that row's byte, wherever the window of
// bytes starts.
TEST(RangeCheck, OneAboveTheTopOfAnyRowIsFoundAtItsAddress) {
    const ParamTable table;
    for (const Param& p : table.rows()) {
        if (p.image < 0 || p.max == 255) continue;
        ParamImage::Bytes b = ParamImage::defaults();
        b[static_cast<std::size_t>(p.image)] = p.max;
        EXPECT_FALSE(FirstByteAboveRange(table, 0, all(b))) << p.name;
        b[static_cast<std::size_t>(p.image)] = static_cast<std::uint8_t>(p.max + 1);
        EXPECT_EQ(FirstByteAboveRange(table, 0, all(b)), p.image) << p.name;
        const std::uint8_t one[] = {static_cast<std::uint8_t>(p.max + 1)};
        EXPECT_EQ(FirstByteAboveRange(table, p.image, one), p.image) << p.name;
    }
}

TEST(RangeCheck, TheDefaultsPassAndBytesNoParameterUsesAreNotLookedAt) {
    const ParamTable table;
    EXPECT_FALSE(FirstByteAboveRange(table, 0, all(ParamImage::defaults())));

    ParamImage::Bytes b = ParamImage::defaults();
    for (int a = 0; a < ImageMap::kSize; ++a)
        if (!table.byImage(a)) b[static_cast<std::size_t>(a)] = 0xFF;
    EXPECT_FALSE(FirstByteAboveRange(table, 0, all(b)));
    // Slope code 0 is what never-written data holds; codes below a range are taken.
    for (const Param& p : table.rows())
        if (p.codec == Codec::Slope) b[static_cast<std::size_t>(p.image)] = 0;
    EXPECT_FALSE(FirstByteAboveRange(table, 0, all(b)));

    ParamImage::Bytes ff;
    ff.fill(0xFF);
    EXPECT_EQ(FirstByteAboveRange(table, 0, all(ff)), 0);
}

}  // namespace
}  // namespace kp
