#pragma once

#include <QString>

namespace kp {

struct MainControls;

// The second line of a corner's value label by SlopeCode 1..8; empty for any other code.
QString SlopeLabelText(int slope);

// The output corners' value labels for the two slopes the slope lists keep hidden (7 and 8):
// "Fc:" + the corner's box text + "Hz", a line break and the slope text. Any other code, or a
// node that is not a high-pass corner of CH2..CH5 (30, 40, 50, 60) or a low-pass corner of
// CH1..CH5 (25, 35, 45, 55, 65), leaves the label as it is.
void ShowHighpassSlopeLabel(MainControls& controls, int slope, int node);
void ShowLowpassSlopeLabel(MainControls& controls, int slope, int node);

}  // namespace kp
