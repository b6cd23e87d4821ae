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

// Calls a function per pump, or nothing, and counts the pumps; counts apart the pumps that let
// only the windows paint, and calls onWindowPump for each.
class CallbackEventPump final : public EventPump {
public:
    explicit CallbackEventPump(std::function<void()> onPumpFn = {}) : onPump(std::move(onPumpFn)) {}
    void pump() override {
        ++count_;
        if (onPump) onPump();
    }
    void pumpWindows() override {
        ++windowCount_;
        if (onWindowPump) onWindowPump();
    }
    // A test says the event loop came round (everything painted) by counting up `rounds`.
    unsigned loopRounds() const override { return rounds; }
    int count() const { return count_; }
    unsigned rounds = 0;
    int windowCount() const { return windowCount_; }
    std::function<void()> onPump;
    std::function<void()> onWindowPump;

private:
    int count_ = 0;
    int windowCount_ = 0;
};

}  // namespace kp
