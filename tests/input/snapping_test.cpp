/*
 * Checks how typed text is read as a number and how numbers are snapped to the codes the boxes
 * hold. ReadNumberText has a lenient mode and a strict mode, and it also caps text length.
 * Frequencies snap to the nearest table index with ties going down, Q snaps to tenths with halves
 * to even, and gain snaps to half decibels with ties going down. All three clamp at the ends of
 * their ranges.
 */
#include <gtest/gtest.h>

#include <QString>

#include "base/lookup_tables.h"
#include "base/number_text.h"
#include "input/snapping.h"

namespace kp {
namespace {

TEST(NumberText, ReadsOnlyWhatTheBoxesTakeFromTheKeyboard) {
    struct Case {
        const char* text;
        std::optional<double> lenient, strict;
    };
    // Lenient reading takes the partial texts "", "-", "." and "-." as 0, which strict reading
    // refuses. Neither mode accepts exponents, hex, a leading plus, spaces, commas or a second
    // sign or point.
    const Case cases[] = {
        {"105", 105, 105},        {"-3.3", -3.3, -3.3},   {"0.45", 0.45, 0.45},
        {"12.", 12, 12},          {".5", 0.5, 0.5},       {"-0", 0, 0},
        {"", 0, std::nullopt},    {"-", 0, std::nullopt}, {".", 0, std::nullopt},
        {"-.", 0, std::nullopt},
        // Never a number, however read.
        {"nan", {}, {}},          {"inf", {}, {}},        {"1e5", {}, {}},
        {"0x10", {}, {}},         {"+5", {}, {}},         {" 12", {}, {}},
        {"12abc", {}, {}},        {"1.2.3", {}, {}},      {"1-2", {}, {}},
        {"--1", {}, {}},          {"1,5", {}, {}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(ReadNumberText(text, NumberReading::Lenient), c.lenient) << c.text;
        EXPECT_EQ(ReadNumberText(text, NumberReading::Strict), c.strict) << c.text;
    }
}

TEST(NumberText, RefusesTextsLongerThanAnyValueABoxHolds) {
    // A text of exactly kMaxNumberTextLength digits is still read; one more digit makes it refused
    // in either mode.
    const QString longest(kMaxNumberTextLength, u'1');
    EXPECT_TRUE(ReadNumberText(longest, NumberReading::Strict).has_value());
    EXPECT_FALSE(ReadNumberText(longest + u'1', NumberReading::Lenient).has_value());
    EXPECT_FALSE(ReadNumberText(QString(400, u'9'), NumberReading::Lenient).has_value());
}

TEST(Snapping, FrequenciesGoToTheNearestTableEntryTiesDown) {
    const LookupTables tables;
    struct Case {
        double hz;
        int index;
        int shownHz;
    };
    // 103 lies midway between 100 and 106 and goes down to 100, while 105 is nearer 106. Likewise
    // 1031 goes down to 1000 and 1032 goes up to 1062. Values below 20 Hz, including 0 and
    // negative ones, clamp to index 0.
    const Case cases[] = {
        {105, 29, 106},     {103, 28, 100},     {1031, 68, 1000},  {1032, 69, 1062},
        {20.5, 0, 20},      {19, 0, 20},        {0, 0, 20},        {-50, 0, 20},
        {99.5, 28, 100},    {20000, 120, 20000}, {20001, 120, 20000}, {1e9, 120, 20000},
        {15, 0, 20},        {2500, 84, 2500},
    };
    for (const Case& c : cases) {
        const int index = FreqIndexOfValue(c.hz, tables);
        EXPECT_EQ(index, c.index) << c.hz;
        EXPECT_EQ(tables.FreqTable(index), c.shownHz) << c.hz;
    }
    // Above the table the snap itself saturates instead of falling back to 20 Hz.
    EXPECT_EQ(SnapFreqToTable(25000, tables), 120);
}

TEST(Snapping, QGoesToTenthsWithHalvesToEven) {
    struct Case {
        double q;
        int code;
    };
    // 0.45 lies halfway between codes 1 and 2 and takes the even code 2; 0.75, halfway between 4
    // and 5, takes 4. Values past the range clamp to 0 and 197.
    const Case cases[] = {{1, 7},   {0.45, 2}, {0.75, 4},  {2.55, 22},  {0.29, 0},
                          {0.2, 0}, {0.3, 0},  {20, 197},  {25, 197},   {-4, 0}};
    for (const Case& c : cases) EXPECT_EQ(QCodeOfValue(c.q), c.code) << c.q;
}

TEST(Snapping, GainGoesToHalfDecibelsTiesDown) {
    struct Case {
        double db;
        int code;
    };
    // The code counts half decibels from −12 dB, code = 2 × (dB + 12). So 0.25 gives 24.5, and the
    // tie goes down to 24; −3.3 gives 17.4 and rounds to 17. The results clamp to 0 to 48.
    const Case cases[] = {{0.25, 24},  {-0.25, 23}, {0.3, 25},  {11.75, 47}, {13, 48},
                          {-20, 0},    {-12, 0},    {12, 48},   {-3.3, 17},  {7.7, 39},
                          {8.8, 42},   {-15, 0}};
    for (const Case& c : cases) EXPECT_EQ(GainCodeOfValue(c.db), c.code) << c.db;
    EXPECT_EQ(SnapGainToStep(30), 48);  // saturates above the range
}

}  // namespace
}  // namespace kp
