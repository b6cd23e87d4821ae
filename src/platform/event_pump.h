#pragma once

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

}  // namespace kp
