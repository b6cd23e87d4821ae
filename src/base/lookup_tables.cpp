/*
 * Builds every LookupTables member from small generators kept private to this file. The
 * constructor fills each table once in its initializer list, and nothing changes afterwards. The
 * tables start at index 0, except the day and month names, which start at 1. GraphPixelsPerDecade
 * is worked out before FreqToGraphX, because the map is built from it.
 */
#include "base/lookup_tables.h"

namespace kp {

namespace {

// An arithmetic run of count values. For example, steps(30, 10, 28) gives 30, 40, ..., 300, and
// steps(70, 10, 24) gives 70, 80, ..., 300.
std::vector<int> steps(int start, int step, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(start + step * i);
    return v;
}

// Third-octave centres with three near-equal whole-hertz steps between them. The list is the
// device's own; it is not a formula (31 at 8, 57 at 18, 1062 at 69).
std::vector<int> freqTable() {
    return {20,    21,    22,    23,    25,    26,    28,    30,    31,    33,    36,    38,
            40,    42,    45,    47,    50,    53,    57,    59,    63,    67,    71,    76,
            80,    85,    90,    95,    100,   106,   113,   119,   125,   134,   143,   151,
            160,   170,   180,   190,   200,   212,   225,   237,   250,   266,   283,   299,
            315,   336,   358,   379,   400,   425,   450,   475,   500,   532,   565,   597,
            630,   672,   715,   757,   800,   850,   900,   950,   1000,  1062,  1125,  1187,
            1250,  1337,  1425,  1512,  1600,  1700,  1800,  1900,  2000,  2125,  2250,  2375,
            2500,  2662,  2825,  2987,  3150,  3362,  3575,  3787,  4000,  4250,  4500,  4750,
            5000,  5325,  5650,  5975,  6300,  6725,  7150,  7575,  8000,  8500,  9000,  9500,
            10000, 10625, 11250, 11875, 12500, 13375, 14250, 15125, 16000, 17000, 18000, 19000,
            20000};
}

// Steps 0..46 are 0.021 apart, so step 46 is 0.966. The extra 0.979 makes 48 entries, indexed
// 0..47.
std::vector<double> delayFineTable() {
    std::vector<double> v;
    for (int i = 0; i <= 46; ++i) v.push_back(0.021 * i);
    v.push_back(0.979);  // the device's last fine step is shorter
    return v;
}

std::vector<QString> texts(std::initializer_list<const char*> items) {
    std::vector<QString> v;
    for (const char* s : items) v.push_back(QString::fromLatin1(s));
    return v;
}

// Twenty single-millisecond steps plus eighteen coarser ones make 38 entries, indexed 0..37.
std::vector<QString> attackTimeTable() {
    std::vector<QString> v;
    for (int ms = 1; ms <= 20; ++ms) v.push_back(QString::number(ms));
    for (int ms : {25, 30, 40, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200, 240, 300, 400, 480})
        v.push_back(QString::number(ms));
    return v;
}

// Entry i is (i + 1) / 10 written with one decimal, so index 0 is "0.1" and index 27 is "2.8".
std::vector<QString> releaseTimeTable() {
    std::vector<QString> v;
    for (int i = 0; i <= 27; ++i) v.push_back(QString::number((i + 1) / 10.0, 'f', 1));
    return v;
}

// Index 0 is the off text, blanks included. Index i from 1 to 26 is i - 91 with one decimal, from
// "-90.0" up to "-65.0".
std::vector<QString> gateThresholdTable() {
    std::vector<QString> v{QStringLiteral(" OFF ")};
    for (int i = 1; i <= 26; ++i) v.push_back(QString::number(i - 91, 'f', 1));
    return v;
}

// 576 pixels over log10(20000) - log10(20) = 3 decades gives 192 pixels per decade.
double graphPixelsPerDecade() {
    return LookupTables::kGraphWidthPixels / (Log10(20000) - Log10(20));
}

// The map is indexed directly by whole hertz, 0..20000. Entries 0..9 stay 0 and entries 10..19 are
// -1. From 20 Hz up, the pixel is log10(f / 20) * 192: 20 Hz gives 0, 200 Hz gives 192 and 20000
// Hz gives 576.
std::vector<double> freqToGraphX(double pixelsPerDecade) {
    std::vector<double> v(20001, 0.0);
    for (int f = 10; f <= 19; ++f) v[static_cast<std::size_t>(f)] = -1;
    for (int f = 20; f <= 20000; ++f)
        v[static_cast<std::size_t>(f)] = Log10(f / 20.0) * pixelsPerDecade;
    return v;
}

}  // namespace

// FreqToGraphX reads GraphPixelsPerDecade, so that member must stay declared before it. Members
// are initialized in declaration order, not in the order written here.
LookupTables::LookupTables()
    : MusicExciterFreqTable(0, steps(30, 10, 28)),
      MicExciterFreqTable(0, steps(70, 10, 24)),
      FreqTable(0, freqTable()),
      DelayFineTable(0, delayFineTable()),
      CompRatioTable(0, texts({"20", "16", "12", "8", "4", "2", "1"})),
      AttackTimeTable(0, attackTimeTable()),
      ReleaseTimeTable(0, releaseTimeTable()),
      GateThresholdTable(0, gateThresholdTable()),
      GraphPixelsPerDecade(graphPixelsPerDecade()),
      FreqToGraphX(0, freqToGraphX(GraphPixelsPerDecade)),
      DayNames(1, texts({"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                         "Saturday"})),
      MonthNames(1, texts({"January", "February", "March", "April", "May", "June", "July",
                           "August", "September", "October", "November", "December"})) {}

}  // namespace kp
