#pragma once

#include "pages/rows/page_rows.h"

namespace kp {

// The Microphone page (PicTap 0): the ten PEQ bands under the graph of the "PEQ" frame, and
// beside it the noise gate, the gains with the mute, the exciter, the compressor and the
// high-pass and low-pass.
void BuildMicrophonePage(MainControls& controls, RowServices& services);

}  // namespace kp
