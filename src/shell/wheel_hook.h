#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

class QWidget;

namespace kp {

// The wheel capture of the main window: while hooked, a wheel turn anywhere over the window is
// taken from the control under the pointer and handed on as steps, +1 per notch forward and -1
// per notch back; the focused value box keeps its focus. Hooking twice still hooks once, and one
// unhook gives the window its ordinary wheel back.
class WheelHook : public QObject {
    Q_OBJECT
public:
    explicit WheelHook(QWidget& window);

    void HookWheel();
    void UnhookWheel();
    bool hooked() const { return hooked_; }

    // The wheel routine: one call per notch.
    std::function<void(int direction)> onStep;
    // Any other event of the window itself while hooked.
    std::function<void(QEvent::Type type)> onOtherEvent;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool hooked_ = false;
    int pendingAngle_ = 0;  // eighths of a degree not yet making a notch
};

}  // namespace kp
