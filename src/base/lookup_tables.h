#pragma once

#include <QString>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace kp {

// log10 as ln(x) / ln(10), the form every frequency-to-position mapping of the editor uses.
inline double Log10(double x) { return std::log(x) / std::log(10.0); }

// A read-only list indexed first()..last(). An index outside that range reads the nearest end,
// so a damaged byte from a file or the device can never reach past the list.
template <class T>
class IndexedTable {
public:
    IndexedTable(int first, std::vector<T> values) : first_(first), values_(std::move(values)) {
        assert(!values_.empty());
    }

    int first() const { return first_; }
    int last() const { return first_ + size() - 1; }
    int size() const { return static_cast<int>(values_.size()); }
    bool contains(int index) const { return index >= first() && index <= last(); }
    int clampIndex(int index) const { return std::clamp(index, first(), last()); }

    const T& operator()(int index) const {
        return values_[static_cast<std::size_t>(clampIndex(index) - first_)];
    }
    const std::vector<T>& values() const { return values_; }

private:
    int first_;
    std::vector<T> values_;
};

// The step-code lists of the editor and the frequency-to-pixel map of the EQ graphs. Built once
// at start-up, in the order the members are declared, and never changed afterwards.
class LookupTables {
public:
    LookupTables();

    IndexedTable<int> MusicExciterFreqTable;    // 0..27, Hz
    IndexedTable<int> MicExciterFreqTable;      // 0..23, Hz
    IndexedTable<int> FreqTable;                // 0..120 (FreqIndex), Hz
    IndexedTable<double> DelayFineTable;        // 0..47, ms
    IndexedTable<QString> CompRatioTable;       // 0..6, ratio x:1
    IndexedTable<QString> AttackTimeTable;      // 0..37, ms
    IndexedTable<QString> ReleaseTimeTable;     // 0..27, s
    IndexedTable<QString> GateThresholdTable;   // 0..26, dB; 0 is the gate off
    double GraphPixelsPerDecade;                // the graphs span 576 pixels over three decades
    IndexedTable<double> FreqToGraphX;          // whole Hz 0..20000 -> graph pixels
    IndexedTable<QString> DayNames;             // 1..7, Sunday = 1
    IndexedTable<QString> MonthNames;           // 1..12

    static constexpr int kGraphWidthPixels = 576;
};

}  // namespace kp
