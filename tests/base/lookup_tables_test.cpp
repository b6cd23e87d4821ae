/*
 * Checks the tables held by one shared LookupTables: the 121-step frequency list, the text and
 * number tables that controls show, and the frequency-to-graph-x map. It also checks what a table
 * reads for an index past either end, which is the nearest end's entry. The clock line built from
 * the day and month names is covered too, along with the system time text with its zone dropped
 * and the mapping from the stored transparency record to a window alpha and opacity. Tables are
 * read with call syntax and also answer size(), values() and contains().
 */
#include <gtest/gtest.h>

#include "base/clock_text.h"
#include "base/lookup_tables.h"
#include "base/settings_file.h"

namespace kp {
namespace {

class LookupTablesTest : public ::testing::Test {
protected:
    // A function-local static builds the tables on the first call, and every test of the fixture
    // then reads that one const instance.
    static const LookupTables& tables() {
        static const LookupTables t;
        return t;
    }
};

TEST_F(LookupTablesTest, FreqTableIsTheDeviceListAndRisesStrictly) {
    const auto& f = tables().FreqTable;
    // The table has 121 entries, indexes 0 to 120; the loop below checks every neighbouring pair,
    // so no frequency repeats.
    ASSERT_EQ(f.size(), 121);
    struct Row { int index; int hz; };
    for (const Row& r : {Row{0, 20}, Row{8, 31}, Row{18, 57}, Row{19, 59}, Row{20, 63},
                         Row{40, 200}, Row{49, 336}, Row{69, 1062}, Row{73, 1337}, Row{85, 2662},
                         Row{89, 3362}, Row{101, 6725}, Row{109, 10625}, Row{113, 13375},
                         Row{119, 19000}, Row{120, 20000}})
        EXPECT_EQ(f(r.index), r.hz) << "index " << r.index;
    for (int i = 1; i <= 120; ++i) EXPECT_LT(f(i - 1), f(i)) << "index " << i;
    // Every fourth entry is a third-octave centre.
    const int centres[] = {20, 25, 31, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630,
                           800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000,
                           12500, 16000, 20000};
    // k runs 0 to 30, so index 4*k ends at 120, the last entry; for example, k 5 is index 20 at 63
    // Hz, which the row list above also checks.
    for (int k = 0; k <= 30; ++k) EXPECT_EQ(f(4 * k), centres[k]) << "centre " << k;
}

TEST_F(LookupTablesTest, TextTablesHoldTheShownTexts) {
    const auto& t = tables();
    // Index 0 is the off text; indexes 1 to 26 run from -90.0 up to -65.0.
    EXPECT_EQ(t.GateThresholdTable.size(), 27);
    EXPECT_EQ(t.GateThresholdTable(0), " OFF ");
    EXPECT_EQ(t.GateThresholdTable(1), "-90.0");
    EXPECT_EQ(t.GateThresholdTable(26), "-65.0");

    ASSERT_EQ(t.AttackTimeTable.size(), 38);
    EXPECT_EQ(t.AttackTimeTable(0), "1");
    EXPECT_EQ(t.AttackTimeTable(19), "20");
    // The attack steps widen past index 19, which reads 20, since index 20 reads 25.
    EXPECT_EQ(t.AttackTimeTable(20), "25");
    EXPECT_EQ(t.AttackTimeTable(28), "100");
    EXPECT_EQ(t.AttackTimeTable(37), "480");

    ASSERT_EQ(t.ReleaseTimeTable.size(), 28);
    EXPECT_EQ(t.ReleaseTimeTable(0), "0.1");
    EXPECT_EQ(t.ReleaseTimeTable(9), "1.0");
    EXPECT_EQ(t.ReleaseTimeTable(27), "2.8");

    // Unlike the other tables, the ratios fall from 20 down to 1.
    EXPECT_EQ(t.CompRatioTable.values(),
              (std::vector<QString>{"20", "16", "12", "8", "4", "2", "1"}));
    // Day and month names count from 1, Sunday and January; index 0 is outside them (see the
    // contains check below).
    EXPECT_EQ(t.DayNames(1), "Sunday");
    EXPECT_EQ(t.DayNames(7), "Saturday");
    EXPECT_EQ(t.MonthNames(1), "January");
    EXPECT_EQ(t.MonthNames(12), "December");
}

TEST_F(LookupTablesTest, NumberTables) {
    const auto& t = tables();
    ASSERT_EQ(t.MusicExciterFreqTable.size(), 28);
    EXPECT_EQ(t.MusicExciterFreqTable(0), 30);
    EXPECT_EQ(t.MusicExciterFreqTable(27), 300);
    ASSERT_EQ(t.MicExciterFreqTable.size(), 24);
    EXPECT_EQ(t.MicExciterFreqTable(0), 70);
    EXPECT_EQ(t.MicExciterFreqTable(23), 300);

    ASSERT_EQ(t.DelayFineTable.size(), 48);
    // These are doubles, so the checks use a tolerance rather than exact equality, except for the
    // exact 0.0.
    EXPECT_DOUBLE_EQ(t.DelayFineTable(0), 0.0);
    EXPECT_NEAR(t.DelayFineTable(1), 0.021, 1e-12);
    EXPECT_NEAR(t.DelayFineTable(46), 0.966, 1e-12);
    EXPECT_NEAR(t.DelayFineTable(47), 0.979, 1e-12);
}

TEST_F(LookupTablesTest, FreqToGraphX) {
    const auto& t = tables();
    // At 192 pixels per decade, 20 Hz sits at x 0, 200 Hz at 192, 2000 Hz at 384 and 20000 Hz at
    // 576, the full width of a GraphCanvas.
    EXPECT_NEAR(t.GraphPixelsPerDecade, 192.0, 1e-9);
    // There is one entry per whole hertz from 0 to 20000; below 20 Hz the checks find 0 at 0 and 9
    // Hz and -1 at 10 and 19 Hz.
    ASSERT_EQ(t.FreqToGraphX.size(), 20001);
    EXPECT_EQ(t.FreqToGraphX(0), 0);
    EXPECT_EQ(t.FreqToGraphX(9), 0);
    EXPECT_EQ(t.FreqToGraphX(10), -1);
    EXPECT_EQ(t.FreqToGraphX(19), -1);
    EXPECT_NEAR(t.FreqToGraphX(20), 0, 1e-9);
    EXPECT_NEAR(t.FreqToGraphX(200), 192, 1e-9);
    EXPECT_NEAR(t.FreqToGraphX(2000), 384, 1e-9);
    EXPECT_NEAR(t.FreqToGraphX(20000), 576, 1e-9);
}

// A read past either end gives the nearest end's entry, yet contains() still says the index is
// outside the table, so a caller that must tell a real entry from a clamped one asks contains().
TEST_F(LookupTablesTest, OutOfRangeIndexesReadTheNearestEnd) {
    const auto& t = tables();
    EXPECT_EQ(t.FreqTable(-1), 20);
    EXPECT_EQ(t.FreqTable(121), 20000);
    EXPECT_EQ(t.FreqTable(255), 20000);
    EXPECT_EQ(t.GateThresholdTable(200), "-65.0");
    EXPECT_EQ(t.DayNames(0), "Sunday");
    EXPECT_EQ(t.MonthNames(13), "December");
    EXPECT_EQ(t.FreqToGraphX(30000), t.FreqToGraphX(20000));
    EXPECT_FALSE(t.FreqTable.contains(121));
    EXPECT_TRUE(t.MonthNames.contains(12));
    EXPECT_FALSE(t.MonthNames.contains(0));
}

// ClockText keeps the time text as given and joins the day name, the day with "th" (even 1th, 2th,
// 3th, 22th, 31th), the month name and the year with two spaces between each.
TEST_F(LookupTablesTest, ClockTextUsesThSuffixForEveryDay) {
    struct Case { QDate date; const char* text; };
    const Case cases[] = {
        {QDate(2020, 12, 12), "14:05:09  Saturday  12th  December  2020"},
        {QDate(2024, 9, 1), "14:05:09  Sunday  1th  September  2024"},
        {QDate(2024, 9, 2), "14:05:09  Monday  2th  September  2024"},
        {QDate(2024, 9, 3), "14:05:09  Tuesday  3th  September  2024"},
        {QDate(2024, 8, 22), "14:05:09  Thursday  22th  August  2024"},
        {QDate(2024, 1, 31), "14:05:09  Wednesday  31th  January  2024"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockText(QStringLiteral("14:05:09"), c.date, tables()), c.text);
}

TEST(ClockTimeTextTest, SystemTimeKeepsSecondsAndDropsTheZone) {
    // The "t" zone field and the space that joins it are removed, whether they stand at the end or
    // at the start.
    EXPECT_EQ(TimeFormatWithoutZone("h:mm:ss AP t"), "h:mm:ss AP");
    EXPECT_EQ(TimeFormatWithoutZone("HH:mm:ss t"), "HH:mm:ss");
    EXPECT_EQ(TimeFormatWithoutZone("t HH:mm:ss"), "HH:mm:ss");
    EXPECT_EQ(TimeFormatWithoutZone("HH:mm:ss"), "HH:mm:ss");
    EXPECT_EQ(SystemTimeText(QTime(14, 5, 9), QLocale(QLocale::German)), "14:05:09");
    // The US text is 12-hour with PM; only its two ends are checked, not the separator between
    // them.
    const QString us =
        SystemTimeText(QTime(14, 5, 9), QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(us.startsWith("2:05:09")) << us.toStdString();
    EXPECT_TRUE(us.endsWith("PM")) << us.toStdString();
}

TEST(WindowAlphaTest, TransparencyRecordMapsToAlphaAndOpacity) {
    // Alpha is the record plus 155, so 0 gives 155 and 100 gives 255; 101 is not clamped and gives
    // 256. OpacityForAlpha divides by 255 within 0 to 255 and is negative outside that range.
    EXPECT_EQ(WindowAlphaFromTransparency(0), 155);
    EXPECT_EQ(WindowAlphaFromTransparency(100), 255);
    EXPECT_EQ(WindowAlphaFromTransparency(101), 256);
    EXPECT_DOUBLE_EQ(OpacityForAlpha(155), 155 / 255.0);
    EXPECT_DOUBLE_EQ(OpacityForAlpha(255), 1.0);
    EXPECT_DOUBLE_EQ(OpacityForAlpha(0), 0.0);
    EXPECT_LT(OpacityForAlpha(256), 0);
    EXPECT_LT(OpacityForAlpha(-1), 0);
}

}  // namespace
}  // namespace kp
