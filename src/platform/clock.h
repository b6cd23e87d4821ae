#pragma once

#include <chrono>

namespace kp {

// Time as the link and the timers see it. The program uses SteadyClock; tests use a virtual
// clock, so a 9 s wait or a 6 s echo time-out costs nothing.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, with fractions.
    virtual double nowMs() const = 0;
    virtual void sleepMs(int ms) = 0;
};

class SteadyClock final : public Clock {
public:
    SteadyClock();
    double nowMs() const override;
    void sleepMs(int ms) override;
};

}  // namespace kp
