#pragma once

#include "pages/page_rows.h"

namespace kp {

// The "Pink Noise" frame of the System page: the switch ImgCHPEQbypass(46), the level thumb
// Image6(44) and its box TxtGEQ(47).
PageBlock PinkNoiseBlock();

void BuildSystemPage(RowServices& services);

}  // namespace kp
