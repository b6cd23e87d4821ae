#pragma once

namespace kp {

// Lets pending window messages run inside a wait.
class EventPump {
public:
    virtual ~EventPump() = default;
    // Everything pending: input, paint, timers.
    virtual void pump() = 0;
    // Only what keeps the windows alive (paint, exposure, the window manager's ping): input
    // stays queued for after the wait, and no timer runs.
    virtual void pumpWindows() = 0;
};

// Runs Qt's pending events (the program's pump).
class QtEventPump final : public EventPump {
public:
    void pump() override;
    void pumpWindows() override;
};

}  // namespace kp
