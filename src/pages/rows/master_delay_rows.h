#pragma once

#include "pages/rows/page_rows.h"

namespace kp {

// The master volume on the strip above the pages: the thumb Image7(58) and its box
// TxtMasterVoume, in window coordinates; the fill bar Image9 belongs to the window's frame.
PageBlock MasterVolumeBlock();
// Where the fill bar starts, in the frame of the master volume thumb's Left.
float MasterBarStart();

// The delay of output channel c (0..4) on its sub-page PicPost(c): its coarse and fine thumbs
// and its millisecond and metre boxes (their indices in params/output_controls.h).
PageBlock OutputDelayBlock(int channel);

// Builds both into the window: the master volume on the strip, the delays on CH1..CH5.
void BuildMasterAndDelays(QWidget& window, RowServices& services);

}  // namespace kp
