#pragma once

#include "widgets/control_array.h"

class QCheckBox;

namespace kp {

struct EditorState;

// The "Output Linked" boxes OutLink(0..5) and the flags they set. A whole-image load turns the
// links off so that one channel's refresh is not carried into the others, and back on after.

// Disables the boxes and clears every OutputLinked flag; the ticks stay.
void DisableOutputLinks(const ControlArray<QCheckBox>& boxes, EditorState& state);
// Enables the boxes and sets the flag of every ticked box CH1..CH5 (the others stay as they are).
void EnableOutputLinks(const ControlArray<QCheckBox>& boxes, EditorState& state);

}  // namespace kp
