#include "outlink/output_copy.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <array>

#include "base/output_channels.h"
#include "outlink/output_filters.h"
#include "params/editor_state.h"
#include "params/output_controls.h"
#include "params/param_table.h"
#include "params/road_rules.h"

namespace kp {

namespace {

// How the destination takes one setting of the source.
enum class Take : std::uint8_t {
    Drive,      // over the road: shown, stored, sent
    Option,     // the option showing the source's code is clicked; a code no option shows, none
    Band,       // driven, then the band's curve once more as its switch now stands
    FineDelay,  // stored without a frame: the coarse delay's frame carries both parts
    Mute,       // muted or audible as the source, whatever the destination was
};

struct Step {
    OutKind kind;
    Take take;
};

// The copy's order. A kind runs every row the channel has of it (the filters from Filter-1, the
// types of the filters that have one). The mixer levels and polarities are not copied.
constexpr auto kSteps = std::to_array<Step>({
    {OutKind::HpFreq, Take::Drive},           {OutKind::LpFreq, Take::Drive},
    {OutKind::HpSlope, Take::Option},         {OutKind::LpSlope, Take::Option},
    {OutKind::FilterType, Take::Option},      {OutKind::FilterFreq, Take::Drive},
    {OutKind::FilterQ, Take::Drive},          {OutKind::FilterGain, Take::Drive},
    {OutKind::FilterSwitch, Take::Band},      {OutKind::DelayFine, Take::FineDelay},
    {OutKind::LimiterThreshold, Take::Drive}, {OutKind::LimiterAttack, Take::Drive},
    {OutKind::LimiterRelease, Take::Drive},   {OutKind::DelayCoarse, Take::Drive},
    {OutKind::Gain, Take::Drive},             {OutKind::Mute, Take::Mute},
    {OutKind::HpSwitch, Take::Drive},         {OutKind::LpSwitch, Take::Drive},
    {OutKind::PeqBlock, Take::Drive},         {OutKind::LimiterSwitch, Take::Drive},
    {OutKind::Polarity, Take::Option},
});

// The destination takes a code over the road: shown, stored and sent.
void driveCode(EditRoad& road, ParamId dst, int code) {
    const Param& p = road.table()[dst];
    // A damaged source byte still gives the destination a code its controls can show.
    code = std::clamp(code, static_cast<int>(p.min), static_cast<int>(p.max));
    road.edit(dst, code, Origin::Copy);
}

// The fine delay into its image byte and cache group without a frame, shown with the coarse part
// the channel has.
void storeFineDelay(EditRoad& road, ParamId fine, int fineCode) {
    const Param& p = road.table()[fine];
    fineCode = std::clamp(fineCode, static_cast<int>(p.min), static_cast<int>(p.max));
    road.present(fine, fineCode, Origin::Copy);
    road.store(fine, fineCode);
}

void copyMute(EditRoad& road, int sourceCode, ParamId mute) {
    const int d = road.table()[mute].channel;
    // Muted or audible as the source's own setting, whatever the destination was.
    const int byte = sourceCode == 0 ? 0 : 1;
    if (road.code(road.table().MuteAll()) == 0) {
        RestoreChannelMute(road, d, byte, Origin::Copy);
        return;
    }
    // Mute All holds: the channel shows it like every other channel (its toggle un-mutes on a
    // click). The device takes the setting with the image, as a lamp click under Mute All sends
    // its own, so a STORE on the device keeps what the editor holds; Mute All keeps it silent.
    road.state().ChannelActive.at(static_cast<std::size_t>(d)) = false;
    road.present(mute, 1, Origin::Copy);
    road.store(mute, byte);
    road.send(mute, byte);
}

// The destination row takes the source row's setting in the step's way.
void take(EditRoad& road, Take how, ParamId src, ParamId dst) {
    const int code = road.code(src);
    const Param& p = road.table()[dst];
    switch (how) {
    case Take::Drive: driveCode(road, dst, code); break;
    case Take::Option:
        if (NamesOption(p, code)) driveCode(road, dst, code);
        break;
    case Take::Band:
        driveCode(road, dst, code);
        RefreshOutputPeqByBypassIndex(road, OutputControls::FilterBandSwitch(p.channel, p.unit));
        break;
    case Take::FineDelay: storeFineDelay(road, dst, code); break;
    case Take::Mute: copyMute(road, code, dst); break;
    }
}

}  // namespace

CopyResult OutputCopy::CopyOutputChannel(int s, int d) {
    if (s < 0 || s >= kOutputChannels || d < 0 || d >= kOutputChannels)
        return CopyResult::NoChannel;
    if (s == d) return CopyResult::SameChannel;
    if (demo_ && demo_()) return CopyResult::Demo;
    // Put back on every way out, so a copy that fails never leaves the links shut.
    const QScopedValueRollback copying(road_.state().CopyInProgress, true);
    const ParamTable& table = road_.table();
    for (const Step& step : kSteps) {
        for (ParamId src = 0; src < table.size(); ++src) {
            if (table[src].channel != s || table[src].out != step.kind) continue;
            const ParamId dst = table.sameOnChannel(src, d);
            if (dst != kNoParam) take(road_, step.take, src, dst);
        }
    }
    return CopyResult::Copied;
}

}  // namespace kp
