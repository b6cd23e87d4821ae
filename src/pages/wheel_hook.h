#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

#include "input/wheel_notches.h"

class QWidget;

namespace kp {

// The wheel capture of the main window: while hooked, a wheel turn anywhere over the window is
// taken from the control under the pointer and handed on as steps, +1 up and -1 down; the
// focused value box keeps its focus. An event of a notch or more is one step; smaller deltas add
// up to a notch; a turn without a vertical part is passed on untouched. Hooking twice still
// hooks once, and one unhook gives the window its ordinary wheel back.
class WheelHook : public QObject {
    Q_OBJECT
public:
    explicit WheelHook(QWidget& window);

    void HookWheel();
    void UnhookWheel();
    bool hooked() const { return hooked_; }

    // The wheel routine: one call per step.
    std::function<void(int direction)> onStep;
    // Any other event of the window itself while hooked.
    std::function<void(QEvent::Type type)> onOtherEvent;

    // Runs `restore` once, at the next input event over the window (the next wheel turn
    // included, before its step) or when the hook is taken off, whichever comes first; a later
    // call first runs the one still pending. The wheel's pressed-thumb flash.
    void restoreAtNextEvent(std::function<void()> restore);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runPendingRestore();

    QWidget& window_;
    bool hooked_ = false;
    WheelNotches notches_;
    std::function<void()> pendingRestore_;
};

}  // namespace kp
