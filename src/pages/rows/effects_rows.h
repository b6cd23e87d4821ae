#pragma once

#include "pages/rows/page_rows.h"

namespace kp {

// The Effects page (PicTap 1): in each of the "ECHO" and "REVERB" frames the IN and OUT gains
// with the OUT mute, the three-band pre-EQ and the effect's parameters; at the right the
// "Eff. Gain" frame with Eff. Gain, Start Gain, Max Gain and the effects mute.
void BuildEffectsPage(MainControls& controls, RowServices& services);

}  // namespace kp
