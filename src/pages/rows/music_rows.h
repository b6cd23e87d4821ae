#pragma once

#include "pages/rows/page_rows.h"

namespace kp {

// The Music page (PicTap 2): the ten PEQ bands under the graph of the "PEQ" frame, and beside
// it the noise gate, the gains with the mute, the exciter and the compressor.
void BuildMusicPage(MainControls& controls, RowServices& services);

}  // namespace kp
