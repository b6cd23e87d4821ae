#include "platform/event_pump.h"

#include <QCoreApplication>

namespace kp {

void QtEventPump::pump() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPump::pumpWindows() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::X11ExcludeTimers);
}

}  // namespace kp
