/*
 * Computes filter responses in dB on one fixed frequency grid, for drawing. CurveFreqGrid builds
 * the grid once. BellDb, ShelfResponseDb and CrossoverDb each give the dB value at a single
 * frequency, and the Fill functions sweep them over every grid point. A crossover's SlopeCode
 * picks a family and order from kSlopes. Band codes become drawable values through QFromCode,
 * GainDbFromCode and the frequency lookup table.
 */
#include "curves/response.h"

#include <algorithm>
#include <cmath>

namespace kp {

namespace {

CurveFreqs makeGrid() {
    CurveFreqs grid{};
    std::size_t n = 0;
    // One walk: above 799 each value first jumps by 20 (so steps of 21), capped at 20000.
    for (int f = 10; f <= 20000; ++f) {
        // At f=800 the value jumps to 820, and the loop's ++ makes the next one 841. The last
        // stepped value is 19993; then 19994 is capped to 20000 and the loop ends. That gives 790
        // + 914 + 1 = 1705 entries, which fills the array exactly.
        if (f > 799 && f < 20000) f = std::min(f + 20, 20000);
        grid[n++] = f;
    }
    return grid;
}

double db(double magnitude) { return 20.0 * Log10(magnitude); }

double ipow(double x, int k) {
    double r = 1;
    for (int i = 0; i < k; ++i) r *= x;
    return r;
}

// Butterworth magnitude of order k.
double butterworth(int k, bool highPass, double f, double fc) {
    const double fk = ipow(f, k), fck = ipow(fc, k);
    // At f = fc the two powers are equal, so the magnitude is 1/sqrt(2), about -3 dB. A low-pass
    // puts fc^k in the numerator and a high-pass puts f^k there.
    return (highPass ? fk : fck) / std::sqrt(fk * fk + fck * fck);
}

double bessel(bool highPass, double f, double fc) {
    // The high-pass mirrors the low-pass by inverting the normalised frequency.
    const double w = highPass ? (fc / kBesselCorner) / f : f / (fc * kBesselCorner);
    const double re = w * w - 3, im = 3 * w;
    // At w=0 this is 3/3 = 1 (0 dB). For large w it falls roughly as 3/w².
    return 3 / std::sqrt(re * re + im * im);
}

// Each code: the family and order; a Linkwitz-Riley curve is a Butterworth of half its order,
// squared.
struct SlopeRow {
    enum Family { Flat, Butterworth, LinkwitzRiley, Bessel } family;
    int order;
};
constexpr SlopeRow kSlopes[kSlopeCodeCount] = {
    {SlopeRow::Flat, 0},          {SlopeRow::Butterworth, 2},   {SlopeRow::LinkwitzRiley, 1},
    {SlopeRow::Bessel, 2},        {SlopeRow::Butterworth, 3},   {SlopeRow::Butterworth, 4},
    {SlopeRow::LinkwitzRiley, 2}, {SlopeRow::LinkwitzRiley, 3}, {SlopeRow::LinkwitzRiley, 4},
};

}  // namespace

const CurveFreqs& CurveFreqGrid() {
    // Function-local static: built on the first call and shared by every Fill call after it.
    static const CurveFreqs grid = makeGrid();
    return grid;
}

double BellDb(double f, double f0, double q, double gainDb) {
    if (gainDb == 0 || f0 <= 0) return 0;  // no band, and no division by a missing frequency
    // At f=f0, d is 0 and the full gain results. For example, with q=1 and f=2·f0, d=-1.5, so the
    // result is gainDb/3.25.
    const double d = f0 / f - f / f0;
    return gainDb / (1 + q * q * d * d);
}

double ShelfResponseDb(int type, double f, double f0, double q, int gainDb) {
    if ((type != PeqLowShelf && type != PeqHighShelf) || f0 <= 0) return 0;
    if (q == 0) q = 1;
    // a is the square root of the linear gain. The low shelf at w=0 gives a ratio of a² =
    // 10^(gain/20), the full gain, and tends to 0 dB as w grows. The high shelf does the reverse.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w = f / f0;
    const double im = std::sqrt(a) * w / q;
    const double nRe = type == PeqLowShelf ? a * (a - w * w) : a * (1 - a * w * w);
    const double dRe = type == PeqLowShelf ? 1 - a * w * w : a - w * w;
    return db(std::hypot(nRe, a * im) / std::hypot(dRe, im));
}

double CrossoverDb(int slope, int kind, double f, double fc) {
    // SlopeOff, codes past the table and a non-positive corner all draw flat.
    if (slope <= SlopeOff || slope >= kSlopeCodeCount || fc <= 0) return 0;
    const bool hp = kind == CrossoverHighPass;
    if (!hp && kind != CrossoverLowPass) return 0;
    const SlopeRow row = kSlopes[slope];
    switch (row.family) {
        case SlopeRow::Butterworth: return db(butterworth(row.order, hp, f, fc));
        // Doubling the dB squares the Butterworth magnitude, so at fc a Linkwitz-Riley curve sits
        // near -6 dB.
        case SlopeRow::LinkwitzRiley: return 2 * db(butterworth(row.order, hp, f, fc));
        case SlopeRow::Bessel: return db(bessel(hp, f, fc));
        case SlopeRow::Flat: break;
    }
    return 0;
}

void FillBellCurve(Curve& out, double f0, double q, int gainDb) {
    const CurveFreqs& grid = CurveFreqGrid();
    for (std::size_t i = 0; i < kCurvePoints; ++i) out[i] = BellDb(grid[i], f0, q, gainDb);
}

void FillShelfCurve(Curve& out, int type, double f0, double q, int gainDb) {
    const CurveFreqs& grid = CurveFreqGrid();
    for (std::size_t i = 0; i < kCurvePoints; ++i)
        out[i] = ShelfResponseDb(type, grid[i], f0, q, gainDb);
}

void FillCrossoverCurve(Curve& out, int slope, int kind, double fc) {
    const CurveFreqs& grid = CurveFreqGrid();
    for (std::size_t i = 0; i < kCurvePoints; ++i) out[i] = CrossoverDb(slope, kind, grid[i], fc);
}

// Code 0 gives Q 0.3 and code 197 gives Q 20.0; codes outside that range are clamped first.
double QFromCode(int qCode) { return (std::clamp(qCode, 0, kQCodeMax) + 3) / 10.0; }

int GainDbFromCode(int gainCode) {
    // Code 24 is 0 dB. Under the default rounding mode, code 25 (0.5) gives 0 and code 27 (1.5)
    // gives 2.
    return static_cast<int>(std::nearbyint((gainCode - kGainCodeFlat) / 2.0));
}

BandValues BandValuesFromCodes(const LookupTables& tables, int freqIndex, int qCode, int gainCode) {
    return {tables.FreqTable(freqIndex), QFromCode(qCode), GainDbFromCode(gainCode)};
}

}  // namespace kp
