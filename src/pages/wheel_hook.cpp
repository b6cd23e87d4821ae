#include "pages/wheel_hook.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

namespace kp {

namespace {

// The events that end the pressed-thumb flash: the user's next move. Paint and update requests
// do not count, or the pressed picture would be gone before it was ever drawn.
bool endsFlash(QEvent::Type type) {
    switch (type) {
    case QEvent::Wheel:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
        return true;
    default:
        return false;
    }
}

}  // namespace

WheelHook::WheelHook(QWidget& window) : QObject(&window), window_(window) {}

void WheelHook::HookWheel() {
    if (hooked_) return;
    hooked_ = true;
    // A part notch left from another box is not this box's step.
    notches_.reset();
    QCoreApplication::instance()->installEventFilter(this);
}

void WheelHook::UnhookWheel() {
    if (!hooked_) return;
    hooked_ = false;
    notches_.reset();
    QCoreApplication::instance()->removeEventFilter(this);
    runPendingRestore();
}

void WheelHook::restoreAtNextEvent(std::function<void()> restore) {
    runPendingRestore();
    pendingRestore_ = std::move(restore);
}

void WheelHook::runPendingRestore() {
    if (!pendingRestore_) return;
    const auto restore = std::move(pendingRestore_);
    pendingRestore_ = nullptr;
    restore();
}

bool WheelHook::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_) return false;
    if (endsFlash(event->type())) runPendingRestore();
    if (event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta == 0) return false;  // horizontal scrolling and scroll phases pass on
        const int direction = notches_.take(delta);
        if (direction != 0 && onStep) onStep(direction);
        event->accept();
        return true;
    }
    if (watched == &window_ && onOtherEvent) onOtherEvent(event->type());
    return false;
}

}  // namespace kp
