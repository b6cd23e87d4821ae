#pragma once

#include <optional>

namespace kp {

class EditRoad;

// The numberings of the output filters (CH1..CH6, Filter-1..5) beside the TxtOutput boxes:
// the band switch ImgCHPEQbypass of a filter (3n .. 3n+2 for Filter-1..3, 44 - 2n and 45 - 2n
// for Filter-4 and -5) and the filter's gain box (its frequency box is two before it, its Q box
// one before). 0 when the argument names no filter.
int OutputBoxToPeqBypass(int box);
// The band switch of filter f (0..4) of channel n (0..5).
int PeqBypassIndex(int n, int f);
int OutputBoxToGainBox(int box);
// CH1..CH5 only.
int PeqBypassToGainBox(int filter);

struct OutputFilterRef {
    int channel;  // 0..4
    int filter;   // 0..4 = Filter-1..5
};
// The filter of a CH1..CH5 band switch.
std::optional<OutputFilterRef> FilterOfPeqBypass(int filter);
// The filter whose gain box this is, on channel `channel` (0..4).
std::optional<OutputFilterRef> FilterOfGainBox(int channel, int gainBox);

// One filter's curve on its channel's graph brought up to date from the model, while the
// channel's PEQ block draws: filter = the band switch's number, gainBox = the filter's gain box;
// a gain box of another channel or no filter draws nothing.
void RedrawCh1FilterCurve(EditRoad& road, int filter, int gainBox);
void RedrawCh2FilterCurve(EditRoad& road, int filter, int gainBox);
void RedrawCh3FilterCurve(EditRoad& road, int filter, int gainBox);
void RedrawCh4FilterCurve(EditRoad& road, int filter, int gainBox);
void RedrawCh5FilterCurve(EditRoad& road, int filter, int gainBox);
// The curve of the filter behind a band switch, on its own channel.
void RefreshOutputPeqByBypassIndex(EditRoad& road, int filter);

}  // namespace kp
