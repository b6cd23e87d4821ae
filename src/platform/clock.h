#pragma once

#include <chrono>

namespace kp {

// Time as the link and the timers see it. The program uses SteadyClock; tests use VirtualClock,
// so a 9 s wait or a 6 s echo time-out costs nothing.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, with fractions.
    virtual double nowMs() const = 0;
    virtual void sleepMs(int ms) = 0;
    // Whether a high-resolution counter exists (it always does here; tests may say otherwise).
    virtual bool hasHighResCounter() const { return true; }
};

class SteadyClock final : public Clock {
public:
    SteadyClock();
    double nowMs() const override;
    void sleepMs(int ms) override;
};

// Advances only when slept on or told to.
class VirtualClock final : public Clock {
public:
    double nowMs() const override { return now_; }
    void sleepMs(int ms) override {
        if (ms > 0) now_ += ms;
        ++sleeps_;
    }
    void advance(double ms) { now_ += ms; }
    bool hasHighResCounter() const override { return highRes_; }
    void setHighResCounter(bool on) { highRes_ = on; }
    int sleeps() const { return sleeps_; }

private:
    double now_ = 0;
    int sleeps_ = 0;
    bool highRes_ = true;
};

}  // namespace kp
