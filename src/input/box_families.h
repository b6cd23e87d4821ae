#pragma once

#include <QString>

namespace kp {

// The wheel families of the value boxes; 6..9 are not used.
enum WheelFamilyId : int {
    FamilyPeqMic = 0,
    FamilyEffect = 1,
    FamilyGeq = 2,
    FamilyMixer = 3,
    FamilyLimiter = 4,
    FamilyOutput = 5,
    FamilyVolume = 10,
    FamilyPeqMus = 11,
};

// What a value box of a family does with the keyboard and the focus.
struct BoxRules {
    int wheelFamily = -1;  // -1: not a value box
    long wheelIndex = 0;   // WheelIndex while it has the focus
    bool takesWheel = false;
    bool typedEntry = false;  // accepts typed values committed with Enter
    // A refused "-" or "." still shows the thumb pressed (the PEQ pages); the effects page only
    // shows it for an accepted one.
    bool pressedOnRefusedSign = false;
};

// The rules of box `index` of the family `array` ("TxtPEQMIC", ..., "TxtMasterVoume"; -1 for a
// single box).
BoxRules RulesOfBox(const QString& array, int index);

}  // namespace kp
