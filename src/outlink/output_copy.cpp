#include "outlink/output_copy.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <array>

#include "outlink/output_filters.h"
#include "params/editor_state.h"
#include "params/output_controls.h"
#include "params/param_table.h"
#include "params/road_rules.h"

namespace kp {

namespace {

constexpr int kChannels = 5;
constexpr int kFilters = 5;

// The type options of Filter-1 (peaking, low shelf) and Filter-3 (peaking, high shelf); the
// other filters have none.
struct TypeOptions {
    int filter;
    std::array<int, 2> codes;
};
constexpr std::array<TypeOptions, 2> kTypeOptions{{{0, {1, 0}}, {2, {2, 0}}}};

constexpr std::array<OutKind, 4> kActiveSwitches{OutKind::HpSwitch, OutKind::LpSwitch,
                                                 OutKind::PeqBlock, OutKind::LimiterSwitch};
constexpr std::array<OutKind, 3> kLimiterValues{OutKind::LimiterThreshold,
                                                OutKind::LimiterAttack, OutKind::LimiterRelease};

}  // namespace

int OutputCopy::sourceCode(int s, OutKind kind, int unit) const {
    return road_.code(road_.table().Out(s, kind, unit));
}

void OutputCopy::driveCode(int d, OutKind kind, int unit, int code) {
    const ParamId dst = road_.table().Out(d, kind, unit);
    if (dst == kNoParam) return;
    const Param& p = road_.table()[dst];
    // A damaged source byte still gives the destination a code its controls can show.
    code = std::clamp(code, static_cast<int>(p.min), static_cast<int>(p.max));
    road_.edit(dst, code, Origin::Copy);
}

void OutputCopy::drive(int s, int d, OutKind kind, int unit) {
    driveCode(d, kind, unit, sourceCode(s, kind, unit));
}

void OutputCopy::StoreCopiedFineDelay(int d, int fineCode) {
    const ParamId fine = road_.table().Out(d, OutKind::DelayFine);
    if (fine == kNoParam) return;
    const Param& p = road_.table()[fine];
    fineCode = std::clamp(fineCode, static_cast<int>(p.min), static_cast<int>(p.max));
    road_.present(fine, fineCode, Origin::Copy);
    road_.store(fine, fineCode);
}

void OutputCopy::copyMute(int s, int d) {
    // Muted or audible as the source's own setting, whatever the destination was.
    const int byte = sourceCode(s, OutKind::Mute) == 0 ? 0 : 1;
    if (road_.code(road_.table().MuteAll()) == 0) {
        RestoreChannelMute(road_, d, byte, Origin::Copy);
        return;
    }
    // Mute All holds: the channel shows it like every other channel (its toggle un-mutes on a
    // click). The device takes the setting with the image, as a lamp click under Mute All sends
    // its own, so a STORE on the device keeps what the editor holds; Mute All keeps it silent.
    const ParamId mute = road_.table().Out(d, OutKind::Mute);
    road_.state().ChannelActive.at(static_cast<std::size_t>(d)) = false;
    road_.present(mute, 1, Origin::Copy);
    road_.store(mute, byte);
    road_.send(mute, byte);
}

CopyResult OutputCopy::CopyOutputChannel(int s, int d) {
    if (s < 0 || s >= kChannels || d < 0 || d >= kChannels) return CopyResult::NoChannel;
    if (s == d) return CopyResult::SameChannel;
    if (demo_ && demo_()) return CopyResult::Demo;
    // Put back on every way out, so a copy that fails never leaves the links shut.
    const QScopedValueRollback copying(road_.state().CopyInProgress, true);

    // Crossover frequencies, high-pass then low-pass.
    drive(s, d, OutKind::HpFreq);
    drive(s, d, OutKind::LpFreq);
    // Slopes: the one lit option of each is clicked; a code outside 1..8 lights none.
    for (const OutKind slope : {OutKind::HpSlope, OutKind::LpSlope}) {
        const int code = sourceCode(s, slope);
        if (code >= 1 && code <= 8) driveCode(d, slope, -1, code);
    }
    // Filter-1 and Filter-3 types, likewise only when an option shows the source's type.
    for (const TypeOptions& t : kTypeOptions) {
        const int code = sourceCode(s, OutKind::FilterType, t.filter);
        if (std::find(t.codes.begin(), t.codes.end(), code) != t.codes.end())
            driveCode(d, OutKind::FilterType, t.filter, code);
    }
    for (int f = 0; f < kFilters; ++f) drive(s, d, OutKind::FilterFreq, f);
    for (int f = 0; f < kFilters; ++f) drive(s, d, OutKind::FilterQ, f);
    for (int f = 0; f < kFilters; ++f) drive(s, d, OutKind::FilterGain, f);
    for (int f = 0; f < kFilters; ++f) {
        drive(s, d, OutKind::FilterSwitch, f);
        // The band's curve once more, as the switch now stands.
        RefreshOutputPeqByBypassIndex(road_, OutputControls::FilterBandSwitch(d, f));
    }

    // The fine delay first, without a frame; the coarse delay's frame carries both parts.
    StoreCopiedFineDelay(d, sourceCode(s, OutKind::DelayFine));
    for (const OutKind kind : kLimiterValues) drive(s, d, kind);
    drive(s, d, OutKind::DelayCoarse);
    drive(s, d, OutKind::Gain);

    copyMute(s, d);
    for (const OutKind kind : kActiveSwitches) drive(s, d, kind);
    const int polarity = sourceCode(s, OutKind::Polarity);
    if (polarity == 0 || polarity == 1)
        driveCode(d, OutKind::Polarity, -1, polarity);
    return CopyResult::Copied;
}

}  // namespace kp
