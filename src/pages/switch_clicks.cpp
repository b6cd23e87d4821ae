/*
 * Handles clicks on block switches, ON/OFF switches and selector options. Each click finds the
 * control's binding, puts the bound parameter's saved box texts back with thumbs released, flips
 * the switch or picks the option, and passes the resulting code to the edit road as a Click edit.
 * Switches with no binding still flip their picture but send nothing. The pink-noise switch skips
 * the road and reports through the pinkNoise hook.
 */
#include "pages/switch_clicks.h"

#include "pages/main_controls.h"
#include "pages/saved_text_restore.h"
#include "params/control_map.h"
#include "params/edit_road.h"
#include "params/editor_state.h"
#include "params/param_table.h"
#include "params/saved_texts.h"

namespace kp {

SwitchClicks::SwitchClicks(MainControls& controls, const ControlMap& map, EditRoad& road,
                           BoxTexts& boxes)
    : controls_(controls), map_(map), road_(road), state_(road.state()), boxes_(boxes) {}

// The typed entry ends with the click: the boxes' thumbs lose their pressed look.
void SwitchClicks::restoreTexts(ParamId switchParam) {
    // Runs before the state flips and before the edit, so typing left in the boxes without Enter
    // is replaced by the saved text rather than carried into the new state.
    SavedTextRestore(controls_, map_, road_.table(), state_.savedTexts, boxes_)
        .putBack(switchParam, TypedThumbs::Release);
}

void SwitchClicks::ImgActive_Click(int index) {
    BlockSwitch* sw = controls_.ImgActive[index];
    if (!sw) return;
    const ControlBinding* binding = map_.find(Ctl::ImgActive, index);
    if (binding) restoreTexts(binding->param);
    sw->setState(sw->state() == BlockState::BlockActive ? BlockState::BlockBypassed
                                                         : BlockState::BlockActive);
    // The CH6 and spare switches only change their picture.
    if (!binding || sw->state() == BlockState::Neither) return;
    // Bypassed is sent as code 1 and active as code 0.
    road_.edit(binding->param, sw->state() == BlockState::BlockBypassed ? 1 : 0, Origin::Click);
}

void SwitchClicks::ImgCHPEQbypass_Click(int index) {
    constexpr int kPinkNoise = 46;
    // Index 46 is the pink-noise switch. It toggles itself and reports on or off through the hook,
    // with no binding lookup and no road edit. If the hook is unset, only the picture changes.
    if (index == kPinkNoise) {
        OnOffSwitch* sw = controls_.ImgCHPEQbypass[index];
        if (!sw) return;
        sw->setState(sw->state() == OnOffState::SwitchOn ? OnOffState::SwitchOff
                                                         : OnOffState::SwitchOn);
        if (pinkNoise) pinkNoise(sw->state() == OnOffState::SwitchOn);
        return;
    }
    clickOnOff(Ctl::ImgCHPEQbypass, index);
}

void SwitchClicks::clickOnOff(Ctl array, int index) {
    // The cast gives null both for a missing control and for one that is not an OnOffSwitch;
    // either case is ignored.
    auto* sw = dynamic_cast<OnOffSwitch*>(controls_.control(array, index));
    if (!sw) return;
    const ControlBinding* binding = map_.find(array, index);
    if (binding) restoreTexts(binding->param);
    sw->setState(sw->state() == OnOffState::SwitchOn ? OnOffState::SwitchOff
                                                     : OnOffState::SwitchOn);
    // The sixth channel's bands only change their picture.
    if (!binding) return;
    // Off is sent as code 1 and on as code 0, the reverse of the picture's sense.
    road_.edit(binding->param, sw->state() == OnOffState::SwitchOff ? 1 : 0, Origin::Click);
}

void SwitchClicks::clickOption(Ctl array, int index) {
    const ControlBinding* binding = map_.find(array, index);
    // Only bindings with the Option role act. The code sent is the option's own value, and no
    // switch state is toggled here.
    if (!binding || binding->role != Role::Option) return;
    restoreTexts(binding->param);
    road_.edit(binding->param, binding->option, Origin::Click);
}

}  // namespace kp
