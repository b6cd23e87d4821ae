#pragma once

#include <QString>

#include "base/control_names.h"
#include "params/param.h"

namespace kp {

class BoxTexts;
class ControlMap;
class EditRoad;
struct EditorState;
struct MainControls;

// The click handlers of every block switch, ON/OFF switch and selector option. A click puts
// the block's or band's saved texts back, toggles the switch (or keeps its picture
// once, for the output copy), and sends the byte the picture stands for through the edit road,
// which redraws, stores, sends and links. The same handlers are the setters of the refresh and
// the copy.
class SwitchClicks {
public:
    SwitchClicks(MainControls& controls, const ControlMap& map, EditRoad& road,
                 BoxTexts& boxes);

    void ImgActive_Click(int index);
    void ImgCHPEQbypass_Click(int index);
    void ImgPEQbypass_Click(int band) { clickOnOff(Ctl::ImgPEQbypass, band); }
    void ImgPEQbypassX_Click(int band) { clickOnOff(Ctl::ImgPEQbypassX, band); }
    // One option of a selector (its lamp or its caption): the code the option names.
    void clickOption(Ctl array, int index);

    // The pink-noise switch: its frames come from its own sender, so it has a hook.
    std::function<void(bool on)> pinkNoise;

private:
    void clickOnOff(Ctl array, int index);
    void restoreTexts(ParamId switchParam);

    MainControls& controls_;
    const ControlMap& map_;
    EditRoad& road_;
    EditorState& state_;
    BoxTexts& boxes_;
};

}  // namespace kp
