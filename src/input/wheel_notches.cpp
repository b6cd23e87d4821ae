/*
 * Turns each wheel delta into at most one step, carrying part notches across calls in pending_.
 */
#include "input/wheel_notches.h"

namespace kp {

int WheelNotches::take(int delta) {
    if (delta == 0) return 0;
    // A full-notch event drops any carried part, so 40 then 240 gives 0, then +1 with nothing
    // left.
    if (delta >= kNotch || delta <= -kNotch) {
        pending_ = 0;
        return delta > 0 ? 1 : -1;
    }
    pending_ += delta;
    if (pending_ >= kNotch) {
        pending_ -= kNotch;
        return 1;
    }
    if (pending_ <= -kNotch) {
        pending_ += kNotch;
        return -1;
    }
    return 0;
}

}  // namespace kp
