#pragma once

#include <functional>

#include "platform/clock.h"
#include "platform/event_pump.h"

namespace kp {

// Time that advances only when slept on or told to, so a 9 s wait or a 6 s echo time-out costs
// nothing.
class VirtualClock final : public Clock {
public:
    double nowMs() const override { return now_; }
    void sleepMs(int ms) override {
        if (ms > 0) now_ += ms;
        ++sleeps_;
    }
    void advance(double ms) { now_ += ms; }
    int sleeps() const { return sleeps_; }

private:
    double now_ = 0;
    int sleeps_ = 0;
};

// Calls a function per pump, or nothing, and counts the pumps.
class CallbackEventPump final : public EventPump {
public:
    explicit CallbackEventPump(std::function<void()> onPump = {}) : onPump_(std::move(onPump)) {}
    void pump() override {
        ++count_;
        if (onPump_) onPump_();
    }
    int count() const { return count_; }

private:
    std::function<void()> onPump_;
    int count_ = 0;
};

}  // namespace kp
