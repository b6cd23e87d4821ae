#pragma once

namespace kp {

// Turns wheel deltas (eighths of a degree, 120 a notch) into steps. An event of at least a
// notch is one step however many notches it carries; smaller deltas (high-resolution wheels,
// touchpads) add up until they make a notch; a delta of 0 (horizontal scrolling, scroll
// phases) steps nothing and should be passed on.
class WheelNotches {
public:
    static constexpr int kNotch = 120;

    // +1 one step up, -1 one step down, 0 none.
    int take(int delta);
    // Forget a part notch, e.g. when the focus moves to another box.
    void reset() { pending_ = 0; }

private:
    int pending_ = 0;
};

}  // namespace kp
