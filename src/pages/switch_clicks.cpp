#include "pages/switch_clicks.h"

#include <array>
#include <vector>

#include "link/command_codes.h"
#include "link/register_cache.h"
#include "pages/main_controls.h"
#include "params/control_map.h"
#include "params/edit_road.h"
#include "params/editor_state.h"
#include "params/param_table.h"
#include "params/saved_texts.h"

namespace kp {

namespace {

constexpr std::array<OutKind, 3> kBandFields{OutKind::FilterFreq, OutKind::FilterQ,
                                             OutKind::FilterGain};
constexpr std::array<int, 3> kBandSlots{CacheSlot::kBandFreq, CacheSlot::kBandQ,
                                        CacheSlot::kBandGain};

// The rows whose boxes a switch puts back: its band's frequency, Q and gain, every band of a
// PEQ block, or the corner frequency of a high-pass or low-pass.
std::vector<ParamId> textRowsOf(const ParamTable& t, const Param& p) {
    std::vector<ParamId> rows;
    auto bandOf = [&](Group group, int index) {
        for (int slot : kBandSlots) rows.push_back(t.InGroup(group, index, slot));
    };
    switch (p.group) {
    case Group::OutputFilter:
    case Group::EchoPreEq:
    case Group::ReverbPreEq:
    case Group::MicPeq:
    case Group::MusicPeq:
        bandOf(p.group, p.groupIndex);
        return rows;
    case Group::MicHighpass:
    case Group::MicLowpass:
    case Group::OutputHighpass:
    case Group::OutputLowpass:
        rows.push_back(t.InGroup(p.group, p.groupIndex, CacheSlot::kPassFreq));
        return rows;
    default:
        break;
    }
    if (p.send != Send::PeqActive) return rows;
    if (p.arg == SectionMic || p.arg == SectionMusic) {
        for (int b = 0; b < 10; ++b) bandOf(p.arg == SectionMic ? Group::MicPeq : Group::MusicPeq, b);
    } else if (p.arg == SectionEffect) {
        for (int b = 0; b < 3; ++b) bandOf(p.arg2 ? Group::ReverbPreEq : Group::EchoPreEq, b);
    } else if (p.channel >= 0) {
        for (int f = 0; f < 5; ++f)
            for (OutKind field : kBandFields) rows.push_back(t.Out(p.channel, field, f));
    }
    return rows;
}

}  // namespace

SwitchClicks::SwitchClicks(MainControls& controls, const ControlMap& map, EditRoad& road,
                           BoxTexts& boxes)
    : controls_(controls), map_(map), road_(road), state_(road.state()), boxes_(boxes) {}

void SwitchClicks::restoreTexts(ParamId switchParam) {
    const ParamTable& t = road_.table();
    for (ParamId row : textRowsOf(t, t[switchParam])) {
        if (row == kNoParam) continue;
        for (const auto& [key, binding] : map_.controlsOf(row)) {
            const QString* saved = state_.savedTexts.savedFor(key.array, key.index);
            if (saved && !saved->isEmpty()) boxes_.setBoxText(key.array, key.index, *saved);
        }
    }
}

void SwitchClicks::ImgActive_Click(int index) {
    BlockSwitch* sw = controls_.ImgActive[index];
    if (!sw) return;
    const ControlBinding* binding = map_.find(QStringLiteral("ImgActive"), index);
    if (binding) restoreTexts(binding->param);
    if (state_.KeepActivePicture) {
        state_.KeepActivePicture = false;  // the copy has set the picture already
    } else {
        sw->setState(sw->state() == BlockState::BlockActive ? BlockState::BlockBypassed
                                                             : BlockState::BlockActive);
    }
    // The CH6 and spare switches only change their picture.
    if (!binding || sw->state() == BlockState::Neither) return;
    road_.edit(binding->param, sw->state() == BlockState::BlockBypassed ? 1 : 0, Origin::Click);
}

void SwitchClicks::ImgCHPEQbypass_Click(int index) {
    constexpr int kPinkNoise = 46;
    if (index == kPinkNoise) {
        OnOffSwitch* sw = controls_.ImgCHPEQbypass[index];
        if (!sw) return;
        sw->setState(sw->state() == OnOffState::SwitchOn ? OnOffState::SwitchOff
                                                         : OnOffState::SwitchOn);
        if (pinkNoise) pinkNoise(sw->state() == OnOffState::SwitchOn);
        return;
    }
    clickOnOff(QStringLiteral("ImgCHPEQbypass"), index, true);
}

void SwitchClicks::clickOnOff(const QString& array, int index, bool keepOnce) {
    auto* sw = dynamic_cast<OnOffSwitch*>(controls_.control(array, index));
    if (!sw) return;
    const ControlBinding* binding = map_.find(array, index);
    if (binding) restoreTexts(binding->param);
    if (keepOnce && state_.KeepBandPicture) {
        state_.KeepBandPicture = false;
    } else {
        sw->setState(sw->state() == OnOffState::SwitchOn ? OnOffState::SwitchOff
                                                         : OnOffState::SwitchOn);
    }
    // The sixth channel's bands only change their picture.
    if (!binding) return;
    road_.edit(binding->param, sw->state() == OnOffState::SwitchOff ? 1 : 0, Origin::Click);
}

void SwitchClicks::clickOption(const QString& array, int index) {
    const ControlBinding* binding = map_.find(array, index);
    if (!binding || binding->role != Role::Option) return;
    restoreTexts(binding->param);
    road_.edit(binding->param, binding->option, Origin::Click);
}

}  // namespace kp
