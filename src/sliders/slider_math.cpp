/*
 * Pure conversions between a thumb's place in twips, its step and its code, plus the clamp a drag
 * applies.
 */
#include "sliders/slider_math.h"

#include <cmath>

namespace kp {

int RoundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

int SliderStep(float pos, float min, float max, int n) {
    // An empty or reversed range, or no steps, gives step 0 instead of dividing by zero.
    if (!(max > min) || n <= 0) return 0;
    const float quotient = (pos - min) / (max - min);
    const float scaled = static_cast<float>(n) * quotient;
    // Example: 492.5 on the range 0..985 with n 100 gives quotient 0.5 and step 50.
    return static_cast<int>(std::nearbyintf(scaled));
}

int CodeForStep(Axis axis, int step, int n) { return axis == Axis::Vertical ? n - step : step; }

float ThumbPlace(const SliderTrack& track, int code, int n) {
    if (n <= 0) return track.minPos();
    const float travel = track.maxPos() - track.minPos();
    const int fromStart = track.axis == Axis::Vertical ? n - code : code;
    return track.minPos() + travel * static_cast<float>(fromStart) / static_cast<float>(n);
}

float DragTo(float pos, float delta, float min, float max) {
    float moved = pos + delta;
    if (moved > max) moved = max;
    if (moved < min) moved = min;
    return moved;
}

}  // namespace kp
