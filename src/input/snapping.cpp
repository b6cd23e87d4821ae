#include "input/snapping.h"

#include <cmath>

#include "base/lookup_tables.h"

namespace kp {

namespace {

// The walk of both snaps: the first entry not below x wins when it is nearer than the entry
// before it; a tie goes to the lower one. Above the last entry: the last.
template <class Entry>
int snapAscending(double x, int count, Entry entry) {
    int lo = 0;
    for (int i = 0; i < count; ++i) {
        const double e = entry(i);
        if (x > e) {
            lo = i;
            continue;
        }
        if (x == e) return i;
        return e - x < x - entry(lo) ? i : lo;
    }
    return count - 1;
}

constexpr int kFreqMax = 120, kQMax = 197, kGainMax = 48;

}  // namespace

int SnapFreqToTable(double x, const LookupTables& tables) {
    return snapAscending(x, kFreqMax + 1, [&](int i) { return double(tables.FreqTable(i)); });
}

int SnapGainToStep(double x) {
    return snapAscending(x, kGainMax + 1, [](int k) { return k / 2.0 - 12.0; });
}

int FreqIndexOfValue(double hz, const LookupTables& tables) {
    if (hz < 20) return 0;
    if (hz > 20000) return kFreqMax;
    return SnapFreqToTable(hz, tables);
}

int QCodeOfValue(double q) {
    if (q < 0.3) return 0;
    if (q > 20) return kQMax;
    const double difference = q - 0.3;
    const double steps = difference / 0.1;
    return static_cast<int>(std::nearbyint(steps));
}

int GainCodeOfValue(double db) {
    if (db < -12) return 0;
    if (db > 12) return kGainMax;
    return SnapGainToStep(db);
}

}  // namespace kp
