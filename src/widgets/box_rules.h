#pragma once

namespace kp {

// What a value box is told by its family and answered by a typed commit. No widget here: the
// box families and the typed entry (core) fill these in.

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

enum class TypedResult {
    Committed,  // the value went down the edit road; the views rewrote the box
    Refused,    // the text is not a number: show "Incorrect Value!", change nothing
    NotTyped,   // the box takes no typed value (or shows no parameter): nothing happens
};

}  // namespace kp
