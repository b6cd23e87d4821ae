#pragma once

namespace kp {

class EditRoad;

// The band switch ImgCHPEQbypass of filter f (0..4) of channel n (0..5): 3n .. 3n+2 for
// Filter-1..3, 44 - 2n and 45 - 2n for Filter-4 and -5.
int PeqBypassIndex(int n, int f);

// The curve of the filter behind a CH1..CH5 band switch brought up to date from the model, on
// its own channel's graph while the channel's PEQ block draws; any other switch draws nothing.
void RefreshOutputPeqByBypassIndex(EditRoad& road, int filter);

}  // namespace kp
