#pragma once

#include <memory>

#include "pages/keyshift/keyshift_frame.h"
#include "pages/rows/page_rows.h"

namespace kp {

// The "Pink Noise" frame of the System page: the switch ImgCHPEQbypass(46), the level thumb
// Image6(44) and its box TxtGEQ(47).
PageBlock PinkNoiseBlock();

void BuildSystemPage(RowServices& services);

// The "KeyShift" frame beside "Pink Noise"; its handlers are connected by the caller.
std::unique_ptr<KeyShiftFrame> BuildKeyShiftFrame(MainControls& controls);

}  // namespace kp
