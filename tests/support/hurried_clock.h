#pragma once

#include "platform/clock.h"

namespace kp::test {

// Real time, in which the program's own pauses (its pumped waits, the failure's pause) can be
// made to pass kFactor times faster; the port's waits and the device's answers keep real time.
class HurriedClock final : public Clock {
public:
    static constexpr int kFactor = 10;

    double nowMs() const override { return real_.nowMs() + skippedMs_; }
    void sleepMs(int ms) override {
        real_.sleepMs(ms);
        if (hurried) skippedMs_ += (kFactor - 1) * ms;
    }
    bool hurried = false;

private:
    SteadyClock real_;
    double skippedMs_ = 0;
};

}  // namespace kp::test
