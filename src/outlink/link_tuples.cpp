/*
 * Builds the link table. Each linked output control gets one row holding its five channel indexes,
 * the parameter kind and filter it drives, the code an option sets, and the routine a dispatcher
 * calls. Regular layouts come from small formulas over the channel k, and irregular ones are
 * written out. The table is built once, on first use, so the row pointers that lookups return stay
 * valid. Lookups scan rows in table order and return the first match, by family and by either one
 * index or the whole tuple.
 */
#include "outlink/link_tuples.h"

#include <algorithm>

#include "outlink/link_routines.h"

namespace kp {

namespace {

using F = LinkFamily;
using K = OutKind;
using R = LinkRoutines;

// A tuple from a rule over the channel k = 0..4.
template <typename Rule>
LinkTuple byChannel(Rule rule) {
    LinkTuple t{};
    for (int k = 0; k < 5; ++k) t[static_cast<std::size_t>(k)] = rule(k);
    return t;
}

// Filter-1..3 run down each channel; Filter-4 and -5 are numbered from CH5 upwards.
LinkTuple filterBoxes(int filter, int field) {
    return byChannel([&](int k) {
        // Each channel has 11 boxes: HP at 11k, LP at 11k + 10, and Filter-1..3 in between; filter
        // 0 field 0 gives {1, 12, 23, 34, 45}. Filter-4/5 take six boxes per channel: filter 3
        // field 0 gives {96, 90, 84, 78, 72}.
        return filter < 3 ? 11 * k + 1 + 3 * filter + field : 96 + 3 * (filter - 3) + field - 6 * k;
    });
}

LinkTuple gainFaders(int filter) {
    return byChannel([&](int k) {
        // Filter 0 gives {218, 227, 236, 245, 254}. Filter 3 gives {32, 26, 20, 14, 8}, and filter
        // 4 starts at 35.
        return filter < 3 ? 218 + 9 * k + 3 * filter : (filter == 3 ? 32 : 35) - 6 * k;
    });
}

// Filter-1..3 nodes are 21 + 10k + j; the Filter-4/5 nodes were placed where room was left.
LinkTuple filterNodes(int filter) {
    if (filter == 3) return {58, 49, 46, 38, 36};
    if (filter == 4) return {59, 54, 47, 39, 37};
    return byChannel([&](int k) { return 21 + 10 * k + filter; });
}

LinkTuple bandSwitches(int filter) {
    return byChannel(
        [&](int k) { return filter < 3 ? 3 * k + filter : 44 + (filter - 3) - 2 * k; });
}

// Slope options of code 1..6 count down from the top of each list; 7 and 8 were added below.
LinkTuple slopeOptions(bool lowpass, int code) {
    return byChannel([&](int k) {
        // HP code 1 gives {87, 71, 55, 39, 23}, and the LP lists sit 8 higher. CH1's HP codes 7
        // and 8 are 104 and 105, its LP ones 106 and 107, and each channel adds 4.
        if (code <= 6) return (lowpass ? 96 : 88) - 16 * k - code;
        return 104 + 4 * k + (lowpass ? 2 : 0) + (code - 7);
    });
}

std::vector<LinkTupleRow> buildRows() {
    std::vector<LinkTupleRow> rows;
    // unit and code are narrowed to int8; every value passed here lies in -1..8.
    auto add = [&](const char* array, LinkTuple tuple, F family, K kind, int unit, int code,
                   DispatchedRoutine routine) {
        rows.push_back({array, tuple, family, kind, static_cast<std::int8_t>(unit),
                        static_cast<std::int8_t>(code), routine});
    };
    add("Image7", {1, 3, 5, 7, 9}, F::XoverSlider, K::HpFreq, -1, -1, &R::LinkHpFreqSlider);
    add("Image7", {2, 4, 6, 8, 10}, F::XoverSlider, K::LpFreq, -1, -1, &R::LinkLpFreqSlider);
    // Box rows carry no routine: LinkHpFreqValue and LinkLpFreqValue rebuild these exact tuples
    // and take the typed value.
    add("TxtOutput", {0, 11, 22, 33, 44}, F::HpLpBox, K::HpFreq, -1, -1, nullptr);
    add("TxtOutput", {10, 21, 32, 43, 54}, F::HpLpBox, K::LpFreq, -1, -1, nullptr);
    for (int f = 0; f < 5; ++f) {
        add("TxtOutput", filterBoxes(f, 0), F::PeqFreqBox, K::FilterFreq, f, -1, nullptr);
        add("TxtOutput", filterBoxes(f, 1), F::PeqQBox, K::FilterQ, f, -1, nullptr);
        add("TxtOutput", filterBoxes(f, 2), F::PeqGainBox, K::FilterGain, f, -1, nullptr);
    }
    constexpr DispatchedRoutine kNone = nullptr;
    for (int f = 0; f < 5; ++f)
        add("Image6", gainFaders(f), F::PeqGainFader, K::FilterGain, f, -1, kNone);
    for (int f = 0; f < 5; ++f)
        add("Image3", filterNodes(f), F::GraphNode, K::FilterGain, f, -1,
            f < 3 ? &R::LinkPeqNode123 : &R::LinkPeqNode45);
    add("Image3", {24, 30, 40, 50, 60}, F::GraphNode, K::HpFreq, -1, -1, &R::LinkHpNode);
    add("Image3", {25, 35, 45, 55, 65}, F::GraphNode, K::LpFreq, -1, -1, &R::LinkLpNode);
    for (int code = 1; code <= 8; ++code) {
        add("LblOutputHp", slopeOptions(false, code), F::HpSlope, K::HpSlope, -1, code,
            &R::LinkHpSlope);
        add("LblOutputHp", slopeOptions(true, code), F::LpSlope, K::LpSlope, -1, code,
            &R::LinkLpSlope);
    }
    // CH1's shelf option has the lower index, the other channels' the higher.
    add("LblOutputHp", {6, 17, 33, 49, 65}, F::FilterType, K::FilterType, 0, 1, &R::LinkFilterType);
    add("LblOutputHp", {7, 16, 32, 48, 64}, F::FilterType, K::FilterType, 0, 0, &R::LinkFilterType);
    add("LblOutputHp", {8, 25, 41, 57, 73}, F::FilterType, K::FilterType, 2, 2, &R::LinkFilterType);
    add("LblOutputHp", {9, 24, 40, 56, 72}, F::FilterType, K::FilterType, 2, 0, &R::LinkFilterType);
    // CH1's limiter switch is 14; CH2..CH5 use 0..3.
    add("ImgActive", {14, 0, 1, 2, 3}, F::ActiveSwitch, K::LimiterSwitch, -1, -1,
        &R::LinkLimiterActive);
    add("ImgActive", {6, 7, 8, 9, 13}, F::ActiveSwitch, K::PeqBlock, -1, -1, &R::LinkPeqActive);
    add("ImgActive", {22, 24, 26, 28, 30}, F::ActiveSwitch, K::HpSwitch, -1, -1, &R::LinkHpActive);
    add("ImgActive", {23, 25, 27, 29, 31}, F::ActiveSwitch, K::LpSwitch, -1, -1, &R::LinkLpActive);
    for (int f = 0; f < 5; ++f)
        add("ImgCHPEQbypass", bandSwitches(f), F::BandSwitch, K::FilterSwitch, f, -1,
            &R::LinkBypass);
    add("ImgPhase", {0, 2, 4, 6, 8}, F::Phase, K::Polarity, -1, 0, &R::LinkPhase);
    add("ImgPhase", {1, 3, 5, 7, 9}, F::Phase, K::Polarity, -1, 1, &R::LinkPhase);
    add("Image6", {192, 193, 194, 195, 196}, F::GainFader, K::Gain, -1, -1, kNone);
    add("Image6", {186, 187, 188, 189, 190}, F::DelayCoarseFader, K::DelayCoarse, -1, -1, kNone);
    add("Image6", {38, 39, 40, 41, 42}, F::DelayFineFader, K::DelayFine, -1, -1, kNone);
    add("TxtLimiter", {34, 35, 36, 37, 38}, F::DelayBox, K::DelayCoarse, -1, -1, kNone);
    add("TxtLimiter", {52, 53, 54, 55, 56}, F::GainBox, K::Gain, -1, -1, kNone);
    struct Limiter {
        K kind;
        DispatchedRoutine routine;
    };
    const Limiter limiter[] = {{K::LimiterThreshold, &R::LinkLimiterThresholdFader},
                               {K::LimiterAttack, &R::LinkLimiterAttackFader},
                               {K::LimiterRelease, &R::LinkLimiterReleaseFader}};
    // s picks threshold, attack or release: CH2's attack thumb is 198 + 3 + 1 = 202, and its box
    // is 3 + 1 = 4.
    for (int s = 0; s < 3; ++s) {
        add("ImgLimiter", byChannel([&](int k) { return 198 + 3 * k + s; }), F::LimiterFader,
            limiter[s].kind, -1, -1, limiter[s].routine);
        add("TxtLimiter", byChannel([&](int k) { return 3 * k + s; }), F::LimiterBox,
            limiter[s].kind, -1, -1, kNone);
    }
    return rows;
}

}  // namespace

const std::vector<LinkTupleRow>& LinkTuples() {
    // The language makes this initialisation run once, even with concurrent first calls.
    static const std::vector<LinkTupleRow> rows = buildRows();
    return rows;
}

int LinkColumn(const LinkTuple& tuple, int index) {
    const auto it = std::find(tuple.begin(), tuple.end(), index);
    return it == tuple.end() ? -1 : static_cast<int>(it - tuple.begin());
}

const LinkTupleRow* FindLinkRow(LinkFamily family, int index) {
    for (const LinkTupleRow& row : LinkTuples())
        if (row.family == family && LinkColumn(row.tuple, index) >= 0) return &row;
    return nullptr;
}

const LinkTupleRow* FindLinkRow(LinkFamily family, const LinkTuple& tuple) {
    // Compares all five columns, so a tuple that differs in any channel matches no row.
    for (const LinkTupleRow& row : LinkTuples())
        if (row.family == family && row.tuple == tuple) return &row;
    return nullptr;
}

}  // namespace kp
