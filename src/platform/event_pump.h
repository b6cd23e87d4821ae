#pragma once

#include <QMetaObject>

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
    // Counts the times the event loop itself has come round to wait for events, so everything
    // pending has been painted; a wait that sees no change runs on from the paint before it.
    virtual unsigned loopRounds() const { return 0; }
};

// Runs Qt's pending events (the program's pump).
class QtEventPump final : public EventPump {
public:
    QtEventPump() = default;
    ~QtEventPump() override;
    QtEventPump(const QtEventPump&) = delete;
    QtEventPump& operator=(const QtEventPump&) = delete;

    void pump() override;
    void pumpWindows() override;
    unsigned loopRounds() const override;

private:
    mutable QMetaObject::Connection counter_;
    mutable unsigned rounds_ = 0;
};

}  // namespace kp
