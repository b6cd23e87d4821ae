/*
 * Turns main-window box and fader edits into device sends. Each routine maps an item to its band
 * or channel with the static item maps and writes one byte into the register cache group. It then
 * sends the whole group through Senders. A fader gain edit also hands the step to the output
 * link's dispatch when the channel is linked.
 */
#include "params/cache_senders.h"

#include "link/command_codes.h"
#include "link/senders.h"
#include "params/editor_state.h"

namespace kp {

namespace {

constexpr int kFilters = 5;
constexpr int kInputBands = 10;
constexpr int kDelayBoxCh1 = 34;  // TxtLimiter delay boxes 34..38 are CH1..CH5

// Each cache slot holds one byte, so codes outside 0..255 are dropped.
constexpr bool fitsByte(int value) { return value >= 0 && value <= 255; }

// The band record byte that a field sets.
constexpr int bandSlot(CacheSenders::Field field) { return CacheSlot::kBandFreq + field; }

}  // namespace

// Filter-1..3 boxes run down each channel's tab; Filter-4 and -5 boxes come after all of them,
// CH6 first.
int CacheSenders::outputFilterBox(int channel, int filter, Field field) {
    // For example, CH2 Filter-2 Q gives 11 * 1 + 1 + 3 * 1 + 1 = 16, and CH5 Filter-4 Freq gives
    // 66 + 6 * 1 + 0 + 0 = 72.
    if (filter < 3) return 11 * (channel - 1) + 1 + 3 * filter + field;
    return 66 + 6 * (6 - channel) + 3 * (filter - 3) + field;
}

int CacheSenders::outputGainFader(int channel, int filter) {
    // For example, CH2 Filter-3 gives 218 + 9 + 6 = 233, CH1 Filter-4 gives 32, and CH5 Filter-5
    // gives 35 - 24 = 11.
    if (filter < 3) return 218 + 9 * (channel - 1) + 3 * filter;
    return (filter == 3 ? 32 : 35) - 6 * (channel - 1);
}

void CacheSenders::filterField(int channel, Field field, int item, int value) {
    if (!fitsByte(value)) return;
    // The item is tested against each of the channel's five filters; the first match is written
    // and sent, and no match sends nothing.
    for (int f = 0; f < kFilters; ++f) {
        if (outputFilterBox(channel, f, field) != item) continue;
        BandGroup& group = cache_.OutputFilter[channel - 1][f];
        group[bandSlot(field)] = static_cast<std::uint8_t>(value);
        senders_.SendOutputPeqFilter(outputSection(channel), f, group);
        return;
    }
}

void CacheSenders::filterGainFader(int channel, int fader, int step, int gainBox) {
    if (step < 0 || step > 48) return;
    for (int f = 0; f < kFilters; ++f) {
        if (outputGainFader(channel, f) != fader) continue;
        BandGroup& group = cache_.OutputFilter[channel - 1][f];
        // The stored byte counts from the bottom, so step 0 (top) stores 48 and step 24 stores 24.
        group[CacheSlot::kBandGain] = static_cast<std::uint8_t>(48 - step);
        senders_.SendOutputPeqFilter(outputSection(channel), f, group);
        // The source's own frame is out; the linked channels follow.
        if (outputLink_.isLinked(channel) && outputLink_.DispatchPeqGainFaderLink)
            outputLink_.DispatchPeqGainFaderLink(fader, gainBox, step);
        return;
    }
}

void CacheSenders::inputPeqField(bool music, Field field, int item, int value) {
    if (!fitsByte(value)) return;
    for (int b = 0; b < kInputBands; ++b) {
        if ((music ? musicPeqItem(b, field) : micPeqItem(b, field)) != item) continue;
        BandGroup& group = music ? cache_.MusicPeq[b] : cache_.MicPeq[b];
        group[bandSlot(field)] = static_cast<std::uint8_t>(value);
        senders_.SendInputPeqBand(music ? SectionMusic : SectionMic, b, group);
        return;
    }
}

void CacheSenders::SendOutputDelayCoarse(int item, int value) {
    // Box 34 is CH1 and box 38 is CH5. Only the coarse byte changes; the fine byte is sent as the
    // cache holds it.
    const int channel = item - kDelayBoxCh1 + 1;
    if (channel < 1 || channel > 5 || !fitsByte(value)) return;
    DelayGroup& group = cache_.OutputDelay[channel - 1];
    group[CacheSlot::kDelayMs] = static_cast<std::uint8_t>(value);
    senders_.SendOutputDelay(outputSection(channel), group[CacheSlot::kDelayMs],
                             group[CacheSlot::kDelayFine]);
}

}  // namespace kp
