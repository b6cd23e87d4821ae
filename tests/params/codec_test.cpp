/*
 * Checks CodecText, which turns a stored code into the text a page shows for each display rule,
 * reading the rule's values from a LookupTables. Codes past a table's end must show that end's
 * text. DelayMsText and DelayMetresText must join a coarse millisecond byte and a fine step into
 * one value, with the metres taken from the milliseconds.
 */
#include <gtest/gtest.h>

#include "base/lookup_tables.h"
#include "params/codec.h"

namespace kp {
namespace {

// Builds the tables once, on first use, as a function-local static, and shares them across all
// tests in this file.
const LookupTables& tables() {
    static const LookupTables t;
    return t;
}

struct CodecCase {
    Codec codec;
    int code;
    const char* text;
};

// Both ends and an inner value of every display rule, as the pages show them.
TEST(CodecTest, TextsOfTheDisplayRules) {
    // The cases show each rule's shape. Gain moves 0.5 dB per code around 24, so 17 gives (17 -
    // 24) × 0.5 = -3.5. Ratio runs backwards, from 20 at code 0 to 1 at code 6. LimiterThreshold
    // is DynThreshold's text plus 15. GateThreshold code 0 shows the padded " OFF ".
    const CodecCase cases[] = {
        {Codec::Level, 0, "0"},
        {Codec::Level, 100, "100"},
        {Codec::Gain, 48, "12.0"},
        {Codec::Gain, 0, "-12.0"},
        {Codec::Gain, 24, "0.0"},
        {Codec::Gain, 17, "-3.5"},
        {Codec::Gain, 25, "0.5"},
        {Codec::Q, 0, "0.3"},
        {Codec::Q, 197, "20.0"},
        {Codec::Q, 27, "3.0"},
        {Codec::Freq, 0, "20"},
        {Codec::Freq, 120, "20000"},
        {Codec::Freq, 69, "1062"},
        {Codec::Freq, 101, "6725"},
        {Codec::GateThreshold, 0, " OFF "},
        {Codec::GateThreshold, 1, "-90.0"},
        {Codec::GateThreshold, 26, "-65.0"},
        {Codec::Attack, 0, "1"},
        {Codec::Attack, 20, "25"},
        {Codec::Attack, 37, "480"},
        {Codec::Release, 0, "0.1"},
        {Codec::Release, 9, "1.0"},
        {Codec::Release, 27, "2.8"},
        {Codec::Ratio, 0, "20"},
        {Codec::Ratio, 3, "8"},
        {Codec::Ratio, 6, "1"},
        {Codec::DynThreshold, 30, "0"},
        {Codec::DynThreshold, 15, "-15"},
        {Codec::DynThreshold, 0, "-30"},
        {Codec::LimiterThreshold, 30, "15"},
        {Codec::LimiterThreshold, 15, "0"},
        {Codec::LimiterThreshold, 0, "-15"},
        {Codec::MicLoBoost, 0, "70"},
        {Codec::MicLoBoost, 23, "300"},
        {Codec::MusicLoBoost, 0, "30"},
        {Codec::MusicLoBoost, 10, "130"},
        {Codec::MusicLoBoost, 27, "300"},
        {Codec::EchoDelay, 0, "0"},
        {Codec::EchoDelay, 19, "190"},
        {Codec::EchoDelay, 68, "680"},
        {Codec::Millis, 200, "200"},
        {Codec::DelayFine, 0, "0.000"},
        {Codec::DelayFine, 46, "0.966"},
        {Codec::DelayFine, 47, "0.979"},
        {Codec::MusicSource, 0, "IN_A"},
        {Codec::MusicSource, 2, "Optical"},
        {Codec::MusicSource, 3, "Coaxial"},
        {Codec::FeedbackType, 0, "Type A"},
        {Codec::FeedbackType, 1, "Type B"},
        {Codec::KeyShiftKey, 0, "-12"},
        {Codec::KeyShiftKey, 12, "0"},
        {Codec::KeyShiftKey, 24, "12"},
        {Codec::OnOff, 0, "Off"},
        {Codec::OnOff, 1, "On"},
        {Codec::SilenceTime, 0, "0.10"},
        {Codec::SilenceTime, 9, "1.00"},
        {Codec::SilenceTime, 12, "4.00"},
        {Codec::SilenceThreshold, 0, "-90.0"},
        {Codec::SilenceThreshold, 1, "-89.0"},
        {Codec::SilenceThreshold, 25, "-65.0"},
    };
    // The codec is printed as its integer, so a failure names the rule and the code.
    for (const auto& c : cases)
        EXPECT_EQ(CodecText(c.codec, c.code, tables()), QString::fromLatin1(c.text))
            << "codec " << static_cast<int>(c.codec) << " code " << c.code;
}

// A damaged byte from a file or the device shows the nearest end of its table.
TEST(CodecTest, CodesOutsideTheTableShowTheNearestEnd) {
    // Each out-of-range code shows the text of its table's last code: gate 99 shows code 26's
    // "-65.0", ratio 7 shows code 6's "1" and fine step 60 shows step 47's "0.979".
    const CodecCase cases[] = {
        {Codec::Freq, 255, "20000"},  {Codec::Gain, 200, "12.0"},
        {Codec::Q, 250, "20.0"},      {Codec::GateThreshold, 99, "-65.0"},
        {Codec::Ratio, 7, "1"},       {Codec::MusicSource, 9, "Coaxial"},
        {Codec::DelayFine, 60, "0.979"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodecText(c.codec, c.code, tables()), QString::fromLatin1(c.text))
            << "codec " << static_cast<int>(c.codec) << " code " << c.code;
}

TEST(CodecTest, DelayTextsJoinCoarseAndFine) {
    // Coarse 110 plus fine step 47 (0.979) gives 110.979 ms.
    EXPECT_EQ(DelayMsText(110, 47, tables()), "110.979");
    // 110.979 ms × 0.343 = 38.065797 m, shown to three decimals.
    EXPECT_EQ(DelayMetresText(110, 47, tables()), "38.066");
    // Zero in both bytes gives zero in both units.
    EXPECT_EQ(DelayMsText(0, 0, tables()), "0.000");
    EXPECT_EQ(DelayMetresText(0, 0, tables()), "0.000");
    // 10.021 ms x 0.343 = 3.437203 m
    EXPECT_EQ(DelayMsText(10, 1, tables()), "10.021");
    EXPECT_EQ(DelayMetresText(10, 1, tables()), "3.437");
}

}  // namespace
}  // namespace kp
