#pragma once

#include <array>
#include <cstddef>

#include "base/lookup_tables.h"

namespace kp {

// The frequencies, in whole Hz, at which every curve is computed and drawn: 10..799 by 1, then
// from 820 by 21 while below 20000, then 20000.
inline constexpr std::size_t kCurvePoints = 1705;
using CurveFreqs = std::array<int, kCurvePoints>;
const CurveFreqs& CurveFreqGrid();

// A response in dB at every grid point.
using Curve = std::array<double, kCurvePoints>;

// PeqFilterType of a shelf and CrossoverKind of a crossover, as the pages pass them.
enum ShelfType : int { PeqLowShelf = 1, PeqHighShelf = 2 };
enum CrossoverKind : int { CrossoverHighPass = 4, CrossoverLowPass = 5 };

// SlopeCode 0..8: 0 is the bypassed filter.
enum SlopeCode : int {
    SlopeOff = 0,
    SlopeBw12 = 1,
    SlopeLr12 = 2,
    SlopeBessel12 = 3,
    SlopeBw18 = 4,
    SlopeBw24 = 5,
    SlopeLr24 = 6,
    SlopeLr36 = 7,
    SlopeLr48 = 8,
};
inline constexpr int kSlopeCodeCount = 9;

// The corner constant of the second-order Bessel curve.
inline constexpr double kBesselCorner = 0.7532;

// Every curve is flat for a corner or centre frequency of 0 or below, which no page passes.

// A bell, formed in dB directly: gainDb at f0, half of it where Q x |f0/f - f/f0| = 1.
double BellDb(double f, double f0, double q, double gainDb);

// The analogue low-shelf (type 1) and high-shelf (type 2) prototypes at s = jw; a Q of 0 is
// taken as 1. Any other type gives 0 dB.
double ShelfResponseDb(int type, double f, double f0, double q, int gainDb);

// A high-pass (kind 4) or low-pass (kind 5) of SlopeCode slope with corner fc, in dB at f; at
// most 0. Slope 0 and unknown codes are flat.
double CrossoverDb(int slope, int kind, double f, double fc);

// Element curves over the whole grid.
void FillBellCurve(Curve& out, double f0, double q, int gainDb);
void FillShelfCurve(Curve& out, int type, double f0, double q, int gainDb);
void FillCrossoverCurve(Curve& out, int slope, int kind, double fc);

// Codes of a band as the image holds them, to the values the curves take. A FreqIndex or QCode
// outside its table reads the nearest entry.
inline constexpr int kQCodeMax = 197;
inline constexpr int kFreqIndexMax = 120;
inline constexpr int kGainCodeFlat = 24;
double QFromCode(int qCode);
// A GainCode in half dB to whole dB, halves to even.
int GainDbFromCode(int gainCode);

// A band's codes as the curve routines take them.
struct BandValues {
    int f0;    // Hz
    double q;
    int gain;  // whole dB
};
BandValues BandValuesFromCodes(const LookupTables& tables, int freqIndex, int qCode, int gainCode);

}  // namespace kp
