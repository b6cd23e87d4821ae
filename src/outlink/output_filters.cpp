#include "outlink/output_filters.h"

#include "params/edit_road.h"
#include "params/param_table.h"

namespace kp {

namespace {

constexpr int kChannelBoxes = 11;  // TxtOutput 11n .. 11n + 10 of CH n+1

// Filter f (0..4) of channel n (0..5): its gain box.
int gainBoxOf(int n, int f) { return f < 3 ? kChannelBoxes * n + 3 + 3 * f : 98 - 6 * n + 3 * (f - 3); }

// The filter (channel, filter) a TxtOutput box belongs to.
std::optional<OutputFilterRef> filterOfBox(int box) {
    if (box >= 0 && box < 6 * kChannelBoxes) {
        const int r = box % kChannelBoxes;
        if (r >= 1 && r <= 9) return OutputFilterRef{box / kChannelBoxes, (r - 1) / 3};
        return std::nullopt;
    }
    // Filter-4/5 boxes run downwards by channel: CH1 96..101, CH6 66..71.
    if (box >= 66 && box <= 101) {
        const int n = (101 - box) / 6;
        const int k = box - (96 - 6 * n);
        return OutputFilterRef{n, 3 + k / 3};
    }
    return std::nullopt;
}

void redrawOn(EditRoad& road, int channel, int gainBox) {
    const auto ref = FilterOfGainBox(channel, gainBox);
    if (!ref) return;
    const ParamId gain = road.table().Out(ref->channel, OutKind::FilterGain, ref->filter);
    if (gain != kNoParam) road.redraw(gain, road.code(gain), Origin::Refresh);
}

}  // namespace

int PeqBypassIndex(int n, int f) { return f < 3 ? 3 * n + f : 44 - 2 * n + (f - 3); }

int OutputBoxToPeqBypass(int box) {
    const auto ref = filterOfBox(box);
    return ref ? PeqBypassIndex(ref->channel, ref->filter) : 0;
}

int OutputBoxToGainBox(int box) {
    const auto ref = filterOfBox(box);
    return ref ? gainBoxOf(ref->channel, ref->filter) : 0;
}

std::optional<OutputFilterRef> FilterOfPeqBypass(int filter) {
    for (int n = 0; n < 5; ++n)
        for (int f = 0; f < 5; ++f)
            if (PeqBypassIndex(n, f) == filter) return OutputFilterRef{n, f};
    return std::nullopt;
}

int PeqBypassToGainBox(int filter) {
    const auto ref = FilterOfPeqBypass(filter);
    return ref ? gainBoxOf(ref->channel, ref->filter) : 0;
}

std::optional<OutputFilterRef> FilterOfGainBox(int channel, int gainBox) {
    if (channel < 0 || channel > 4) return std::nullopt;
    for (int f = 0; f < 5; ++f)
        if (gainBoxOf(channel, f) == gainBox) return OutputFilterRef{channel, f};
    return std::nullopt;
}

// The band switch argument only picks the routine's channel; the filter comes from the gain box.
void RedrawCh1FilterCurve(EditRoad& road, int, int gainBox) { redrawOn(road, 0, gainBox); }
void RedrawCh2FilterCurve(EditRoad& road, int, int gainBox) { redrawOn(road, 1, gainBox); }
void RedrawCh3FilterCurve(EditRoad& road, int, int gainBox) { redrawOn(road, 2, gainBox); }
void RedrawCh4FilterCurve(EditRoad& road, int, int gainBox) { redrawOn(road, 3, gainBox); }
void RedrawCh5FilterCurve(EditRoad& road, int, int gainBox) { redrawOn(road, 4, gainBox); }

void RefreshOutputPeqByBypassIndex(EditRoad& road, int filter) {
    const auto ref = FilterOfPeqBypass(filter);
    if (ref) redrawOn(road, ref->channel, PeqBypassToGainBox(filter));
}

}  // namespace kp
