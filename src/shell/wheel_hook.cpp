/*
 * While hooked, an application-wide event filter takes each wheel event aimed at a widget of the
 * window and turns the summed vertical angle into notches for onStep. Other events of the window
 * itself go to onOtherEvent.
 */
#include "shell/wheel_hook.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

namespace kp {

namespace {
constexpr int kNotch = 120;  // angle of one wheel notch, in eighths of a degree
}

WheelHook::WheelHook(QWidget& window) : QObject(&window), window_(window) {}

void WheelHook::HookWheel() {
    if (hooked_) return;
    hooked_ = true;
    pendingAngle_ = 0;
    QCoreApplication::instance()->installEventFilter(this);
}

void WheelHook::UnhookWheel() {
    if (!hooked_) return;
    hooked_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WheelHook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &window_) return false;
        pendingAngle_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        // Partial deltas add up: 60 then 200 make 260, which gives two forward steps and keeps 20.
        while (pendingAngle_ >= kNotch || pendingAngle_ <= -kNotch) {
            const int direction = pendingAngle_ > 0 ? 1 : -1;
            pendingAngle_ -= direction * kNotch;
            if (onStep) onStep(direction);
        }
        event->accept();
        return true;
    }
    if (watched == &window_ && onOtherEvent) onOtherEvent(event->type());
    return false;
}

}  // namespace kp
