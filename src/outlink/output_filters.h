#pragma once

namespace kp {

class EditRoad;

// The curve of the filter behind a CH1..CH5 band switch brought up to date from the model, on
// its own channel's graph while the channel's PEQ block draws; any other switch draws nothing.
void RefreshOutputPeqByBypassIndex(EditRoad& road, int filter);

}  // namespace kp
