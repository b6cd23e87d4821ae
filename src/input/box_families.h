#pragma once

#include <QString>

#include "params/editor_state.h"

namespace kp {

// What a value box of a family does with the keyboard and the focus.
struct BoxRules {
    int wheelFamily = -1;  // -1: not a value box
    long wheelIndex = 0;   // WheelIndex while it has the focus
    bool takesWheel = false;
    bool typedEntry = false;  // accepts typed values committed with Enter
    // A refused "-" or "." still shows the thumb pressed (the PEQ pages and the outputs); the
    // effects page only shows it for an accepted one.
    bool pressedOnRefusedSign = false;
};

// The rules of box `index` of the family `array` ("TxtPEQMIC", ..., "TxtMasterVoume"; -1 for a
// single box).
BoxRules RulesOfBox(const QString& array, int index);

}  // namespace kp
