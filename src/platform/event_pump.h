#pragma once

#include <functional>

namespace kp {

// Lets pending window messages (input, paint, timers) run inside a wait.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void pump() = 0;
};

// Runs Qt's pending events (the program's pump).
class QtEventPump final : public EventPump {
public:
    void pump() override;
};

// Calls a function per pump, or nothing; for tests.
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
