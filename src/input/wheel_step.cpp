/*
 * One wheel step of the focused value box. StepFocusedBox finds the box from EditorState's
 * WheelFamily and WheelIndex and starts from the code the road now shows. It moves that code by
 * one inside the box's own range and lets PairLimits keep a partnered pair in order. The code then
 * goes to the family's value routine. Each routine looks the box up again by family and index,
 * clamps the code, converts it to a stored code and hands it to EditRoad::edit with Origin::Wheel,
 * so the routines also work when called directly.
 */
#include "input/wheel_step.h"

#include <utility>

#include "input/box_families.h"
#include "params/edit_road.h"
#include "params/editor_state.h"
#include "params/param_table.h"

namespace kp {

namespace {

// With 3 and 4 this picks out the filter rows that WheelOutputEqCh4Ch5 applies and WheelOutputEq
// skips; crossover rows are never OutputFilter, so they fail it.
bool isFilterOfChannels(const Param& row, int first, int last) {
    return row.group == Group::OutputFilter && row.channel >= first && row.channel <= last;
}

}  // namespace

std::optional<ControlKey> WheelBoxControl(const ControlMap& map, const ParamTable& table,
                                         int family, int index) {
    const auto key = BoxOfWheelIndex(family, index);
    // No box at this family and index, so there is nothing to step.
    if (!key) return std::nullopt;
    const auto box = FindBoxParam(map, table, key->array, key->index);
    // A row that only the image keeps (the hidden CH6 gain) has no value routine.
    if (!box || box->row->send == Send::None) return std::nullopt;
    return key;
}

WheelStepper::WheelStepper(EditRoad& road, const ControlMap& map, std::function<bool()> portBusy)
    : road_(road), map_(map), portBusy_(std::move(portBusy)), pairs_(road.table()) {}

std::optional<BoxParam> WheelStepper::boxOf(int family, int index) const {
    const auto key = WheelBoxControl(map_, road_.table(), family, index);
    if (!key) return std::nullopt;
    return FindBoxParam(map_, road_.table(), key->array, key->index);
}

int WheelStepper::committedBoxCode(const BoxParam& box) const {
    // The shown code is turned into a box code and clamped, so a shown value outside the box's
    // range starts the step from the nearest end.
    return box.clamp(box.boxCode(road_.shownCode(box.id)));
}

int WheelStepper::keepPairOrder(const BoxParam& box, int code) const {
    // Only a box that PairLimits gives a partner is bounded; the partner's code is read as shown
    // and clamped to the partner's own range.
    const auto partner = pairs_.partnerOf(box.id);
    if (!partner) return code;
    const BoxParam other{partner->other, &road_.table()[partner->other], Role::Value};
    return pairs_.keepOrder(box.id, code, committedBoxCode(other));
}

bool WheelStepper::StepFocusedBox(int direction) {
    // Only the sign of direction counts: +3 still steps up by one.
    if (direction == 0 || (portBusy_ && portBusy_())) return false;
    const int family = road_.state().WheelFamily, index = road_.state().WheelIndex;
    const auto box = boxOf(family, index);
    if (!box) return false;
    // The range is the focused box's own, also on the first step after a focus move.
    int code = committedBoxCode(*box);
    // At boxMax an up step leaves the code unchanged, but it is still routed and applied.
    if (direction > 0 && code < box->boxMax()) ++code;
    if (direction < 0 && code > box->boxMin()) --code;
    code = keepPairOrder(*box, code);
    routeToValueRoutine(family, index, code);
    return true;
}

void WheelStepper::routeToValueRoutine(int family, int index, int code) {
    switch (family) {
    // The mic routine takes the box as thumb = box + 77 and subtracts 77 again, so index 5 goes in
    // as 82 and comes back as box 5.
    case FamilyPeqMic: return WheelMicParam(index + 77, code);
    case FamilyEffect: return WheelEffectParam(index, code);
    case FamilyGeq:
    // Both families share one routine that picks the family again by index: 10 is looked up as a
    // music PEQ box, 40 as a GEQ box.
    case FamilyPeqMus: return WheelMusicParam(index, code);
    case FamilyMixer: return WheelMixerLevel(index, code);
    case FamilyLimiter: return WheelOutputLimiterDelayGain(index, code);
    case FamilyOutput:
        // Both routines are called. Each returns unless the row falls in its own set of channels,
        // so exactly one of them applies the code.
        WheelOutputEq(index, code);
        WheelOutputEqCh4Ch5(index, code);
        return;
    case FamilyVolume: return WheelVolumeParam(index, code);
    default: return;
    }
}

void WheelStepper::apply(const BoxParam& box, int code) {
    // The code is clamped again because a direct caller of a routine may pass any value.
    road_.edit(box.id, box.storedCode(box.clamp(code)), Origin::Wheel);
}

void WheelStepper::WheelMicParam(int thumb, int code) {
    if (const auto box = boxOf(FamilyPeqMic, thumb - 77)) apply(*box, code);
}

void WheelStepper::WheelMusicParam(int box, int code) {
    // One index space: the music PEQ and exciter boxes below 36, TxtGEQ from 36 on.
    if (const auto b = boxOf(box < 36 ? FamilyPeqMus : FamilyGeq, box)) apply(*b, code);
}

void WheelStepper::WheelEffectParam(int box, int code) {
    if (const auto b = boxOf(FamilyEffect, box)) apply(*b, code);
}

void WheelStepper::WheelMixerLevel(int box, int level) {
    if (const auto b = boxOf(FamilyMixer, box)) apply(*b, level);
}

void WheelStepper::WheelVolumeParam(int index, int level) {
    if (const auto b = boxOf(FamilyVolume, index)) apply(*b, level);
}

void WheelStepper::WheelOutputEq(int box, int code) {
    const auto b = boxOf(FamilyOutput, box);
    if (!b || isFilterOfChannels(*b->row, 3, 4)) return;
    apply(*b, code);
}

void WheelStepper::WheelOutputEqCh4Ch5(int box, int code) {
    const auto b = boxOf(FamilyOutput, box);
    if (!b || !isFilterOfChannels(*b->row, 3, 4)) return;
    apply(*b, code);
}

void WheelStepper::WheelOutputLimiterDelayGain(int box, int code) {
    const auto b = boxOf(FamilyLimiter, box);
    if (!b) return;
    apply(*b, code);
}

}  // namespace kp
