#pragma once

#include "sliders/slider_track.h"

namespace kp {

// The whole number nearest to x, an exact half going to the even neighbour.
int RoundHalfEven(double x);

// The step of a thumb at `pos` on the range min..max: the nearest whole number to
// n x ((pos - min) / (max - min)), quotient first, both in single precision; 0 at the top
// (left) end, n at the bottom (right) end.
int SliderStep(float pos, float min, float max, int n);

// The code a step means: a vertical thumb has its largest value at the top (n - step), a
// horizontal one its smallest at the left (step).
int CodeForStep(Axis axis, int step, int n);

// Where a thumb stands for a code: vertical Top = Y1 + (Y2 - H - Y1) x (n - code) / n,
// horizontal Left = X1 + (X2 - W - X1) x code / n.
float ThumbPlace(const SliderTrack& track, int code, int n);

// One move of the drag rule: pos + delta, then held at most at max, then at least at min.
float DragTo(float pos, float delta, float min, float max);

}  // namespace kp
