#pragma once

#include <functional>
#include <optional>

#include "input/pair_limits.h"
#include "input/box_param.h"
#include "params/control_map.h"

namespace kp {

class EditRoad;
class ParamTable;

// The box that WheelIndex names in a family, when it shows a parameter the wheel steps: not a
// metres box, a box without a parameter, nor one whose row no frame carries.
std::optional<ControlKey> WheelBoxControl(const ControlMap& map, const ParamTable& table,
                                          int family, int index);

// The wheel's half that needs no widget: one step of the focused value box (EditorState's
// WheelFamily / WheelIndex) within that box's own range, the pair limits, and the value
// routine of each family, which hands the code to the edit road. The road shows, stores and
// sends it as a drag would, also when the code did not change at an end of the range.
class WheelStepper {
public:
    // portBusy: while it answers true (a transfer, the logo or the names hold the port), a
    // step is ignored.
    WheelStepper(EditRoad& road, const ControlMap& map, std::function<bool()> portBusy = {});

    // One step of the focused box, +1 up or -1 down. False when nothing was applied: no box
    // has the focus, the box has no value routine, or the port is busy.
    bool StepFocusedBox(int direction);

    // The value routines: a box (the microphone's as thumb = box + 77) and its new box code.
    void WheelMicParam(int thumb, int code);
    void WheelMusicParam(int box, int code);  // TxtPEQMus 0..35, TxtGEQ 36..47
    void WheelEffectParam(int box, int code);
    void WheelMixerLevel(int box, int level);
    void WheelVolumeParam(int index, int level);
    void WheelOutputEq(int box, int code);        // crossovers, filters of CH1..CH3
    void WheelOutputEqCh4Ch5(int box, int code);  // filters of CH4 and CH5
    void WheelOutputLimiterDelayGain(int box, int code);

private:
    std::optional<BoxParam> boxOf(int family, int index) const;
    int committedBoxCode(const BoxParam& box) const;
    int keepPairOrder(const BoxParam& box, int code) const;
    void apply(const BoxParam& box, int code);
    void routeToValueRoutine(int family, int index, int code);

    EditRoad& road_;
    const ControlMap& map_;
    std::function<bool()> portBusy_;
    PairLimits pairs_;
};

}  // namespace kp
